// Implemented: a plain-text box showing the memo's lines, read-only state, scroll bars and word
// wrap; the user's edits go back into the lines. Tab moves the focus instead of being typed.
#include <QPlainTextEdit>

#include "toolkit/Memo.h"
#include "toolkit/qt/TextBox.h"

namespace tk {

namespace {

class TQtMemoBackend : public TQtTextBoxBackend<QPlainTextEdit, TMemoBackend> {
 public:
  explicit TQtMemoBackend(TMemo* memo) : TQtTextBoxBackend(memo), FMemo(memo) {
    QObject::connect(Edit(), &QPlainTextEdit::textChanged, [this] {
      if (FSetting) return;
      std::string text = Edit()->toPlainText().toStdString();
      CallControl([this, &text] { FMemo->TextEdited(text); });
    });
    SetWordWrap(memo->WordWrap());
    SetPlainText(memo->Text());
  }
  void SetPlainText(const std::string& text) override {
    FSetting = true;
    Edit()->setPlainText(QString::fromStdString(text));
    FSetting = false;
  }
  void SetWordWrap(bool wrap) override {
    Edit()->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  }

 private:
  TMemo* FMemo;
  bool FSetting = false;
};

}  // namespace

std::unique_ptr<TWidgetBackend> CreateMemoBackend(TMemo* memo) { return std::make_unique<TQtMemoBackend>(memo); }

}  // namespace tk
