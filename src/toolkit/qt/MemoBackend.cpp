// Implemented: a plain-text box showing the memo's lines, read-only state, scroll bars and word
// wrap; the user's edits go back into the lines. Tab moves the focus instead of being typed.
#include <QAccessible>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "toolkit/controls/Memo.h"
#include "toolkit/qt/AccessibleFactory.h"
#include "toolkit/qt/ChangedPart.h"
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
  // A read-only text that the program rewrites (readings, ten times a second) changes only where
  // it differs: the caret and the view stay where the reader left them, and a screen reader
  // hears of the changed part only. An editable text is set afresh, as the user's edits start
  // over from it.
  void SetPlainText(const std::string& text) override {
    FSetting = true;
    const QString next = QString::fromStdString(text);
    if (Edit()->isReadOnly())
      ReplaceChangedPart(next);
    else
      Edit()->setPlainText(next);
    FSetting = false;
  }
  void SetWordWrap(bool wrap) override {
    Edit()->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  }

 private:
  void ReplaceChangedPart(const QString& next) {
    const QString now = Edit()->toPlainText();
    if (now == next) return;
    const TChangedPart changed = ChangedPart(now, next);
    const TQuietAccessibleEvents quiet(Edit(), QAccessible::TextCaretMoved);
    const int caret = Edit()->textCursor().position();
    QTextCursor part(Edit()->document());
    part.setPosition(static_cast<int>(changed.Start));
    part.setPosition(static_cast<int>(changed.Start + changed.BeforeLength), QTextCursor::KeepAnchor);
    part.insertText(next.mid(changed.Start, changed.AfterLength));
    // A caret where the text was inserted stays before it (at the start of a text filled anew).
    if (caret <= changed.Start && Edit()->textCursor().position() != caret) {
      QTextCursor stay = Edit()->textCursor();
      stay.setPosition(caret);
      Edit()->setTextCursor(stay);
    }
  }

  TMemo* FMemo;
  bool FSetting = false;
};

}  // namespace

std::unique_ptr<TWidgetBackend> CreateMemoBackend(TMemo* memo) { return std::make_unique<TQtMemoBackend>(memo); }

}  // namespace tk
