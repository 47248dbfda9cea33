// Implemented: a QTextEdit showing the rich edit's document: paragraphs, and per run the font
// family (through the substitution table), size, colour (kept readable on the view's ground) and
// weight; read-only state, scroll bars, background colour. Tab moves the focus instead of being typed.
// Missing: the user's edits do not go back into the document (PlainText reads them).
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "toolkit/base/SystemColors.h"
#include "toolkit/controls/RichEdit.h"
#include "toolkit/qt/FontSubstitution.h"
#include "toolkit/qt/TextBox.h"

namespace tk {

namespace {

class TQtRichEditBackend : public TQtTextBoxBackend<QTextEdit, TRichEditBackend> {
 public:
  explicit TQtRichEditBackend(TRichEdit* edit) : TQtTextBoxBackend(edit), FEdit(edit) {
    Edit()->setAcceptRichText(false);
    ShowDocument(edit->Document());
  }
  void ShowDocument(const TRichDocument& document) override {
    QTextDocument* shown = Edit()->document();
    shown->clear();
    QTextCursor cursor(shown);
    bool first = true;
    for (const TRichParagraph& paragraph : document.Paragraphs()) {
      if (first)
        cursor.setBlockCharFormat(CharFormat(paragraph.Mark));
      else
        cursor.insertBlock(QTextBlockFormat(), CharFormat(paragraph.Mark));
      first = false;
      for (const TRichRun& run : paragraph.Runs)
        cursor.insertText(QString::fromStdString(run.Text), CharFormat(run.Format));
    }
    Edit()->moveCursor(QTextCursor::Start);
  }
  std::string PlainText() const override { return Edit()->toPlainText().toStdString(); }
  void SetFont(const TFont& font) override {
    TQtWidgetBackend::SetFont(font);
    // Runs without a font or colour of their own follow the view's.
    ShowDocument(FEdit->Document());
  }
  // The runs' colours are resolved into the shown document: it is made again, where the reader
  // had scrolled it.
  void SetColor(TColor color) override {
    TQtTextBoxBackend::SetColor(color);
    const int scrolled = Edit()->verticalScrollBar()->value();
    ShowDocument(FEdit->Document());
    Edit()->verticalScrollBar()->setValue(scrolled);
  }

 private:
  QTextCharFormat CharFormat(const TRichFormat& format) const {
    const TFont& viewFont = *FEdit->Font();
    QFont font(SubstitutedFamily(format.FontName.empty() ? viewFont.Name() : format.FontName));
    font.setPixelSize(PointsToPixels(format.Size));
    font.setBold(format.Bold);
    QTextCharFormat result;
    result.setFont(font, QTextCharFormat::FontPropertiesAll);
    const TColor colour = format.Color == clWindowText ? viewFont.Color() : format.Color;
    result.setForeground(ToQColor(ReadableTextColor(colour, FEdit->Color())));
    return result;
  }

  TRichEdit* FEdit;
};

}  // namespace

std::unique_ptr<TWidgetBackend> CreateRichEditBackend(TRichEdit* edit) {
  return std::make_unique<TQtRichEditBackend>(edit);
}

}  // namespace tk
