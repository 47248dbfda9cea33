// Implemented: a plain-text box showing the memo's lines, read-only state, scroll bars and word
// wrap; the user's edits go back into the lines. Tab moves the focus instead of being typed.
#include <QPlainTextEdit>

#include "toolkit/Memo.h"
#include "toolkit/qt/QtWidgetBackend.h"
#include "toolkit/qt/TextBox.h"

namespace tk {

namespace {

class TQtMemoBackend : public TQtWidgetBackend, public TMemoBackend {
 public:
  explicit TQtMemoBackend(TMemo* memo) : TQtWidgetBackend(memo, new QPlainTextEdit), FMemo(memo) {
    Edit()->setTabChangesFocus(true);
    SetColor(memo->Color());
    QObject::connect(Edit(), &QPlainTextEdit::textChanged, [this] {
      if (FSetting) return;
      std::string text = Edit()->toPlainText().toStdString();
      CallControl([this, &text] { FMemo->TextEdited(text); });
    });
  }
  void SetPlainText(const std::string& text) override {
    FSetting = true;
    Edit()->setPlainText(QString::fromStdString(text));
    FSetting = false;
  }
  void SetReadOnly(bool readOnly) override { Edit()->setReadOnly(readOnly); }
  void SetScrollBars(TScrollStyle style) override { SetTextBoxScrollBars(Edit(), style); }
  void SetWordWrap(bool wrap) override {
    Edit()->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  }
  void SetColor(TColor color) override { SetTextBoxColor(Edit(), color); }

 private:
  QPlainTextEdit* Edit() const { return static_cast<QPlainTextEdit*>(Widget()); }
  TMemo* FMemo;
  bool FSetting = false;
};

}  // namespace

std::unique_ptr<TWidgetBackend> CreateMemoBackend(TMemo* memo) { return std::make_unique<TQtMemoBackend>(memo); }

}  // namespace tk
