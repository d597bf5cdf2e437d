// The style that makes a menu bar's overflow icon only when it is used: the icon and a menu
// bar that overflows look exactly as under the style it wraps.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "platform/OverflowIconStyle.h"
#include "tests/qt/Settle.h"

namespace kelvask {
namespace {

[[nodiscard]] QStyle* PlainStyle() { return QStyleFactory::create(QApplication::style()->name()); }

TEST(OverflowIconStyle, TheOverflowIconIsTheWrappedStylesAtEverySizeAndRatio) {
  const std::unique_ptr<QStyle> plain(PlainStyle());
  OverflowIconStyle style(PlainStyle());
  for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    SCOPED_TRACE(which);
    const QIcon expected = plain->standardIcon(which);
    const QIcon icon = style.standardIcon(which);
    ASSERT_FALSE(expected.isNull());
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
    for (const int extent : {8, 16, 24, 32, 48}) {
      const QSize size(extent, extent);
      EXPECT_EQ(icon.actualSize(size), expected.actualSize(size)) << extent;
      for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
        for (const qreal ratio : {1.0, 2.0, 3.0}) {
          const QPixmap got = icon.pixmap(size, ratio, mode);
          const QPixmap want = expected.pixmap(size, ratio, mode);
          EXPECT_EQ(got.devicePixelRatio(), want.devicePixelRatio()) << extent << " at " << ratio;
          EXPECT_EQ(got.toImage(), want.toImage()) << extent << " at " << ratio << " mode " << mode;
        }
    }
    // A copy made before the icon was first used is the same icon.
    const QIcon copy = style.standardIcon(which);
    const QIcon copied = copy;
    EXPECT_EQ(copied.pixmap(16).toImage(), expected.pixmap(16).toImage());
  }
  // Other icons are the wrapped style's own, made at once.
  EXPECT_EQ(style.standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32).toImage(),
            plain->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32).toImage());
}

// A window whose menu bar is too narrow for its menus, as the application's style draws it.
[[nodiscard]] QImage OverflowingMenuBar(bool& overflowShown) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QMenuBar(&window);
  bar->setNativeMenuBar(false);
  for (const char* title : {"Frequency", "Regression", "Conjunction", "Patterns", "Help"}) bar->addMenu(title);
  layout->setMenuBar(bar);
  window.setFixedSize(120, 60);
  window.show();
  Settle();
  const auto* overflow = bar->findChild<QToolButton*>();
  overflowShown = overflow != nullptr && overflow->isVisible();
  return window.grab().toImage();
}

TEST(OverflowIconStyle, AMenuBarThatOverflowsIsDrawnAsUnderTheWrappedStyle) {
  bool plainShown = false, deferredShown = false;
  QApplication::setStyle(PlainStyle());
  const QImage plain = OverflowingMenuBar(plainShown);
  QApplication::setStyle(new OverflowIconStyle(PlainStyle()));
  const QImage deferred = OverflowingMenuBar(deferredShown);
  QApplication::setStyle(PlainStyle());
  EXPECT_TRUE(plainShown);
  EXPECT_TRUE(deferredShown);
  ASSERT_FALSE(plain.isNull());
  EXPECT_EQ(deferred, plain);
}

}  // namespace
}  // namespace kelvask
