// Implemented: message boxes with the usual button sets, icons, default button, stay-on-top and
// coming to the front; a test responder that answers them without showing anything.
// Missing: help buttons, task-modal and service flags.
#include <QMessageBox>
#include <vector>

#include "toolkit/qt/QtWidgetBackend.h"
#include "toolkit/services/Dialogs.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Testing.h"

namespace tk {

namespace {

struct TResponder {
  std::function<int(const testing::TMessageBoxRequest&)> Answer;
  std::vector<testing::TMessageBoxRequest> Requests;
};
TResponder& Responder() {
  static TResponder responder;
  return responder;
}

struct TButtonChoice {
  QMessageBox::StandardButton Button;
  int Id;
};

std::vector<TButtonChoice> ButtonsFor(unsigned flags) {
  switch (flags & 0xF) {
    case MB_OKCANCEL:
      return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
      return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
      return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
      return {{QMessageBox::Ok, IDOK}};
  }
}

QMessageBox::Icon IconFor(unsigned flags) {
  switch (flags & 0xF0) {
    case MB_ICONHAND:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONASTERISK:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

int MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  if (Responder().Answer) {
    testing::TMessageBoxRequest request{text, caption, flags};
    Responder().Requests.push_back(request);
    return Responder().Answer(request);
  }
  std::vector<TButtonChoice> buttons = ButtonsFor(flags);
  // Over the main window and kept above it, as its other secondary windows are.
  const TCustomForm* main = Application ? Application->MainForm() : nullptr;
  const TQtWidgetBackend* owner = main ? QtBackendOf(main) : nullptr;
  QMessageBox box(IconFor(flags), QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::NoButton,
                  owner ? owner->Widget() : nullptr);
  for (const TButtonChoice& b : buttons) box.addButton(b.Button);
  std::size_t defaultIndex = (flags & 0xF00) >> 8;
  if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex].Button);
  if (flags & (MB_TOPMOST | MB_SYSTEMMODAL)) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  if (flags & MB_SETFOREGROUND) {
    // Shown, raised and activated before the modal loop, so that it does not open behind the
    // window that has the focus now.
    box.show();
    box.raise();
    box.activateWindow();
  }
  int clicked = box.exec();
  for (const TButtonChoice& b : buttons)
    if (b.Button == clicked) return b.Id;
  // Closed from the title bar: the answer the cancel button would give, else the only button's.
  for (const TButtonChoice& b : buttons)
    if (b.Id == IDCANCEL) return IDCANCEL;
  return buttons.size() == 1 ? buttons[0].Id : IDCANCEL;
}

namespace testing {
void SetMessageBoxResponder(std::function<int(const TMessageBoxRequest&)> responder) {
  Responder().Answer = std::move(responder);
}
const std::vector<TMessageBoxRequest>& MessageBoxRequests() { return Responder().Requests; }
void ClearMessageBoxRequests() { Responder().Requests.clear(); }
}  // namespace testing

}  // namespace tk
