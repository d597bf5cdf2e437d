// The desktop's wait for another program's lock: short unless KELVASK_LOCK_WAIT_MS says
// otherwise, and a wrong value is not taken as some other number.

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/StartUp.h"

namespace kelvask {
namespace {

TEST(DesktopHistoryOptions, TheLockWaitIsShortAndKelvaskLockWaitMsChangesIt) {
  const std::pair<const char*, long> cases[] = {
      {nullptr, 300}, {"", 300}, {"0", 0}, {"1500", 1500}, {"60000", 60000},
      {"60001", 300}, {"-5", 300}, {"1e3", 300}, {" 20", 300}, {"20ms", 300},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value ? value : "(unset)");
    if (value) setenv("KELVASK_LOCK_WAIT_MS", value, 1);
    else unsetenv("KELVASK_LOCK_WAIT_MS");
    EXPECT_EQ(DesktopHistoryOptions().LockWait.count(), expected);
  }
  unsetenv("KELVASK_LOCK_WAIT_MS");
}

}  // namespace
}  // namespace kelvask
