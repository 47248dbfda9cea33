// The baseline of the start-up measurement: the least a Qt 6 program does to show what the
// program shows at start-up. A maximised window with the program's menu bar (File, Settings with
// the two circles' entries, Help) and the board photograph in the middle of its client area,
// decoded by libjpeg from bytes compiled in (as the program holds it); at the first idle moment
// a window with a read-only rich text, a title and a button is built, and 100 ms later shown,
// as big on the screen as the program's Help window at every scale.
#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <span>

#include <jpeglib.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

extern const std::span<const std::uint8_t> kBoardPhoto[];

namespace {

struct JpegErrors {
  jpeg_error_mgr Base;
  std::jmp_buf Escape;
};

// The photograph in the pixel format the program's decoder also produces; null on bad data.
QImage DecodePhoto() {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.Base);
  errors.Base.error_exit = [](j_common_ptr common) {
    std::longjmp(reinterpret_cast<JpegErrors*>(common->err)->Escape, 1);
  };
  QImage image;
  if (setjmp(errors.Escape)) {
    jpeg_destroy_decompress(&info);
    return {};
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, kBoardPhoto[0].data(), static_cast<unsigned long>(kBoardPhoto[0].size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&info);
  image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return image;
}

class PhotoArea : public QWidget {
 public:
  explicit PhotoArea(QImage photo) : FPhoto(std::move(photo)) {
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage((width() - FPhoto.width()) / 2, (height() - FPhoto.height()) / 2, FPhoto);
  }

 private:
  QImage FPhoto;
};

// About 2 KB of rich text, as much as the program's Help window holds.
constexpr const char* kHelpText =
    "<p><b>Getting started.</b> The picture shows the card as it sits in the computer. Move the pointer "
    "over a marked part of the card to see what it does and how to set it; a small window opens beside "
    "it with the settings that belong to that part.</p>"
    "<p><b>Termination.</b> Each port of the card can end its line with a resistor. Switch it on only at "
    "the two ends of a line; every device in between leaves it off. The switch picture follows your "
    "choice, so that you can set the real switch the same way before the card goes back in.</p>"
    "<p><b>Protocols.</b> Each port speaks one of several line protocols. The protocol utility changes "
    "them; it starts from the second window of the tour and needs no further settings here.</p>"
    "<p><i>Tip:</i> the <u>Settings</u> menu lists every marked part, so that the keyboard alone leads "
    "through the whole card, one window after the other, in the order in which the parts are set up "
    "when a card is installed for the first time.</p>"
    "<p><b>When you are done.</b> Close the window with <i>Done</i>, or leave it open and go on with the "
    "next part. Nothing is written to the card until you say so, and every setting can be changed again "
    "later from the same place. Should the card not answer, check that it is seated well and that its "
    "driver is installed, then start this program again.</p>"
    "<p><b>Help.</b> This window comes back from the <u>Help</u> menu at any time; the same menu tells "
    "how to reach technical support, with the card's name and the version of this program at hand.</p>";

// The program's menu bar as it stands after its first paint, when the circles have added their
// entries under Settings.
void BuildMenuBar(QMainWindow& window, const std::function<void()>& showHelp) {
  QMenuBar* bar = window.menuBar();
  QMenu* file = bar->addMenu("&File");
  QObject::connect(file->addAction("&Exit"), &QAction::triggered, qApp, &QCoreApplication::quit);
  QMenu* settings = bar->addMenu("&Settings");
  settings->addAction("&Termination");
  settings->addAction("&Protocol");
  QMenu* help = bar->addMenu("&Help");
  QObject::connect(help->addAction("H&ow to use this program"), &QAction::triggered, showHelp);
  help->addAction("&Technical Support");
}

QWidget* BuildHelpWindow() {
  auto* window = new QWidget;
  window->setWindowTitle("Baseline help");
  auto* layout = new QVBoxLayout(window);
  auto* title = new QLabel("How to use this program");
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);
  auto* text = new QTextEdit;
  text->setReadOnly(true);
  text->setHtml(kHelpText);
  layout->addWidget(text);
  auto* start = new QPushButton("Start");
  start->setDefault(true);
  layout->addWidget(start, 0, Qt::AlignHCenter);
  // As big as the program's: 305 x 139 grown with the screen's size in 96-dpi pixels (its device
  // pixels), by the screen's height over 450 or its width over 800, whichever is less, within
  // the work area. 488 x 222 at 1x on 1280 x 1024; 976 x 445 (1952 x 890 device pixels) at 2x on
  // 2560 x 2048.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal ratio = screen->devicePixelRatio();
  const QRect area = screen->availableGeometry();
  const qreal factor =
      std::max(1.0, std::min(screen->geometry().height() * ratio / 450.0, screen->geometry().width() * ratio / 800.0));
  window->resize(std::min(area.width(), qRound(305 * factor)), std::min(area.height(), qRound(139 * factor)));
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QImage photo = DecodePhoto();
  if (photo.isNull()) {
    std::fprintf(stderr, "startup_baseline: the compiled-in photograph does not decode\n");
    return 1;
  }
  QMainWindow window;
  window.setWindowTitle("Baseline photograph");
  window.setCentralWidget(new PhotoArea(std::move(photo)));
  std::unique_ptr<QWidget> help;
  BuildMenuBar(window, [&] {
    if (help) help->show();
  });
  window.showMaximized();
  // The program builds its Help window when the event loop first waits, and shows it 100 ms later.
  auto* dispatcher = QAbstractEventDispatcher::instance();
  QMetaObject::Connection firstIdle;
  firstIdle = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] {
    QObject::disconnect(firstIdle);
    help.reset(BuildHelpWindow());
    QTimer::singleShot(100, help.get(), [&] { help->show(); });
  });
  return application.exec();
}
