#include "platform/OverflowIconStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>
#include <optional>

namespace kelvask {
namespace {

// A style's standard icon, asked of the style the first time the icon is used and given
// from then on exactly as the style made it.
class DeferredStandardIcon final : public QIconEngine {
 public:
  DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
      : style_(style), which_(which), widget_(const_cast<QWidget*>(widget)) {}  // only watched, never changed

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // QIcon::paint has fitted `rect` to the icon already; fitting it again changes nothing.
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, 1.0, mode, state);
  }
  // `size` is in device pixels here, as QIcon::pixmap hands it on.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    const QSize logical(qRound(size.width() / scale), qRound(size.height() / scale));
    return Icon().pixmap(logical, scale, mode, state);
  }
  void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
    Icon().addPixmap(pixmap, mode, state);
  }
  void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    Icon().addFile(fileName, size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QString iconName() override { return Icon().name(); }
  bool isNull() override { return Icon().isNull(); }
  QString key() const override { return QStringLiteral("kelvask-deferred-standard-icon"); }
  QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

 private:
  DeferredStandardIcon(const DeferredStandardIcon&) = default;

  QIcon& Icon() {
    if (!icon_) {
      // The application's style stands in for one that has been replaced since.
      QStyle* style = style_ ? style_.data() : QApplication::style();
      icon_ = style->standardIcon(which_, nullptr, widget_.data());
    }
    return *icon_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  QPointer<QWidget> widget_;  // the widget the icon was asked for, while it lives
  std::optional<QIcon> icon_;
};

}  // namespace

OverflowIconStyle::OverflowIconStyle(QStyle* base) : QProxyStyle(base) {}

QIcon OverflowIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
  const bool overflow = which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton;
  // An option is kept by nobody past this call: an icon asked for with one is made now.
  if (!overflow || option != nullptr) return QProxyStyle::standardIcon(which, option, widget);
  return QIcon(new DeferredStandardIcon(baseStyle(), which, widget));
}

void UseOverflowIconStyle() {
  // The style the application has chosen, made again under the proxy (the chosen one is
  // deleted when it is replaced).
  QStyle* base = QStyleFactory::create(QApplication::style()->name());
  if (base == nullptr) return;
  QApplication::setStyle(new OverflowIconStyle(base));
}

}  // namespace kelvask
