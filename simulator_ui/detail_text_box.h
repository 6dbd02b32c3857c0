#pragma once
// The main window's detail box: editable text with a scroll bar, at most
// 32,767 characters, as a desktop's multi-line text box holds; one line much
// longer would take the text layout minutes. What the user pastes, drops or
// types is cut to the room left; the program's own texts go to the document
// directly and stay far below the limit.
#include <QPlainTextEdit>

class DetailTextBox : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void keyPressEvent(QKeyEvent* key) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  qsizetype Room() const;  // a selection counts as room: what comes in replaces it
  QString Fitting(QString text) const;
};
