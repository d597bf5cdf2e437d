#pragma once
// A gate that holds a simulation cache's worker inside a job, so the requests after it queue
// up (or a paint finds its figure not ready) until the test opens it. Destroying the gate
// opens it, so a failed check never leaves the worker held.

#include <condition_variable>
#include <mutex>

namespace kelvask {

class WorkerGate {
 public:
  WorkerGate() = default;
  WorkerGate(const WorkerGate&) = delete;
  WorkerGate& operator=(const WorkerGate&) = delete;
  ~WorkerGate() { Open(); }

  // Called inside a job: waits there until Open.
  void Hold() {
    std::unique_lock lock(mutex_);
    held_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }
  void WaitUntilHeld() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return held_; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false, open_ = false;
};

}  // namespace kelvask
