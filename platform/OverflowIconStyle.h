#pragma once
// The application's style with one difference in timing, none in looks: the icon of a menu
// bar's overflow button is made when it is first drawn or measured, not when the menu bar is
// built. A menu bar asks for that icon in its constructor, although the button shows only
// when the menus do not fit (never in Kelvask's fixed windows), and making the icon has Qt's
// image reader ask every image-format plugin about the icon's file before its own PNG
// reader: the plugins (and the JPEG library) are loaded then, half a millisecond of each
// start before the main window's first picture.

#include <QProxyStyle>

namespace kelvask {

class OverflowIconStyle final : public QProxyStyle {
 public:
  // Draws as `base` does (taken over, as by QProxyStyle).
  explicit OverflowIconStyle(QStyle* base);

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Puts the style over the one the application would use (the desktop's, or the one named by
// -style or QT_STYLE_OVERRIDE); call once the application object exists, before any widget.
void UseOverflowIconStyle();

}  // namespace kelvask
