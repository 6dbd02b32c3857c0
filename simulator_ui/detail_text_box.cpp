#include "detail_text_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <algorithm>

namespace {

constexpr qsizetype kMaxChars = 32'767;

// How many characters a key types, read as the text edit reads it: Enter
// breaks the line; other keys type their text when it starts with a format
// character or, unless the modifiers are Ctrl or Ctrl+Shift, with a printable,
// private-use or tab character or a whole surrogate pair. A character past
// the 16-bit plane comes as such a pair, and its first half is not printable.
qsizetype TypedLength(const QKeyEvent& key) {
  if (key.matches(QKeySequence::InsertParagraphSeparator) || key.matches(QKeySequence::InsertLineSeparator))
    return 1;
  const QString text = key.text();
  if (text.isEmpty()) return 0;
  const QChar first = text.at(0);
  if (first.category() == QChar::Other_Format) return text.size();
  const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::ShiftModifier;
  if (held == Qt::ControlModifier) return 0;
  const bool pair = first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
  return first.isPrint() || first.category() == QChar::Other_PrivateUse || first == u'\t' || pair ? text.size() : 0;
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
