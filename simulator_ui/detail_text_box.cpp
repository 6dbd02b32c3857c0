#include "detail_text_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <algorithm>

namespace {

constexpr qsizetype kMaxChars = 32'767;

// How many characters a key types, read as the text edit reads it: Enter
// breaks the line, other keys type their text when it starts printable.
qsizetype TypedLength(const QKeyEvent& key) {
  if (key.matches(QKeySequence::InsertParagraphSeparator) || key.matches(QKeySequence::InsertLineSeparator))
    return 1;
  const QString text = key.text();
  return !text.isEmpty() && text.at(0).isPrint() ? text.size() : 0;
}

}  // namespace

// Qt 6.4's text edit reads the first format of what is pasted and crashes on
// a source with none, as the clipboard is when no program owns it; such a
// source is refused before it gets there.
bool DetailTextBox::canInsertFromMimeData(const QMimeData* source) const {
  return source->hasText() && QPlainTextEdit::canInsertFromMimeData(source);
}

void DetailTextBox::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return;
  QMimeData fitting;
  fitting.setText(Fitting(source->text()));
  QPlainTextEdit::insertFromMimeData(&fitting);
}

void DetailTextBox::keyPressEvent(QKeyEvent* key) {
  const qsizetype typed = TypedLength(*key);
  if (typed > 0 && typed > Room()) return;  // the key is taken and types nothing
  QPlainTextEdit::keyPressEvent(key);
}

void DetailTextBox::inputMethodEvent(QInputMethodEvent* event) {
  event->setCommitString(Fitting(event->commitString()), event->replacementStart(), event->replacementLength());
  QPlainTextEdit::inputMethodEvent(event);
}

qsizetype DetailTextBox::Room() const {
  const QTextCursor cursor = textCursor();
  const qsizetype held = document()->characterCount() - 1;  // the closing paragraph end is no character
  return kMaxChars - held + cursor.selectionEnd() - cursor.selectionStart();
}

// CR LF is one line break in the box, so it counts once; the cut never parts
// the two halves of a surrogate pair.
QString DetailTextBox::Fitting(QString text) const {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  qsizetype room = std::max<qsizetype>(Room(), 0);
  if (text.size() <= room) return text;
  if (room > 0 && text.at(room - 1).isHighSurrogate()) --room;
  text.truncate(room);
  return text;
}
