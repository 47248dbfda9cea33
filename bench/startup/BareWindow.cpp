// The baseline of the start-up measurement: a bare Qt program that shows one window of the Help
// window's size, as fast as Qt can bring a window up.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Bare window");
  window.resize(488, 222);
  window.show();
  return application.exec();
}
