// A bare Qt window as large as a Kelvask window (a menu bar over a 640 x 440 client) that
// ends after its first paint: the yardstick for the start-up time and memory of kelvask.

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class Client final : public QWidget {
 public:
  Client() { setFixedSize(640, 440); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QColor(192, 192, 192));
    if (!done_) QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    done_ = true;
  }

 private:
  bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* bar = new QMenuBar(&window);
  bar->setNativeMenuBar(false);
  bar->addMenu("About");
  layout->setMenuBar(bar);
  layout->addWidget(new Client);
  window.show();
  return QApplication::exec();
}
