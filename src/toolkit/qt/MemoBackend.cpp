// Implemented: a plain-text box showing the memo's lines, read-only state, scroll bars and word
// wrap; the user's edits go back into the lines. Tab moves the focus instead of being typed.
#include <QPlainTextEdit>
#include <QTextCursor>

#include "toolkit/Memo.h"
#include "toolkit/qt/AccessibleFactory.h"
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
    qsizetype start = 0;
    while (start < now.size() && start < next.size() && now[start] == next[start]) ++start;
    qsizetype end = 0;
    while (end < now.size() - start && end < next.size() - start &&
           now[now.size() - 1 - end] == next[next.size() - 1 - end])
      ++end;
    const TQuietCaret quiet(Edit());
    QTextCursor part(Edit()->document());
    part.setPosition(static_cast<int>(start));
    part.setPosition(static_cast<int>(now.size() - end), QTextCursor::KeepAnchor);
    part.insertText(next.mid(start, next.size() - start - end));
  }

  TMemo* FMemo;
  bool FSetting = false;
};

}  // namespace

std::unique_ptr<TWidgetBackend> CreateMemoBackend(TMemo* memo) { return std::make_unique<TQtMemoBackend>(memo); }

}  // namespace tk
