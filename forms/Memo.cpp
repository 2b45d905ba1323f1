// The memo: a block line store and the text box that shows its lines.
// SPDX-License-Identifier: MIT
#include "Memo.h"

#include <QPlainTextEdit>
#include <functional>

#include "QtBoundary.h"

namespace forms {

// The text box, telling the memo when it is about to be seen.
class TMemoWidget final : public QPlainTextEdit {
 public:
  std::function<void()> OnShow;

 protected:
  void showEvent(QShowEvent* event) override {
    if (OnShow) OnShow();
    QPlainTextEdit::showEvent(event);
  }
};

TMemo::TMemo(TForm& owner, std::string name)
    : TControl(owner, std::move(name), new TMemoWidget),
      text_(static_cast<TMemoWidget*>(Widget())) {
  text_->OnShow = [this] { RefreshWidget(); };
}

void TMemo::SetReadOnly(bool read_only) { text_->setReadOnly(read_only); }

void TMemo::SetWordWrap(bool word_wrap) {
  text_->setLineWrapMode(word_wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

// The widget would split a line at its LF characters; the entry keeps it
// whole, which is why the entries and not the widget are the store.
void TMemo::RefreshWidget() {
  std::string text;
  for (std::size_t i = 0; i < Count(); ++i) {
    if (i > 0) text += '\n';
    text += StoredLine(i);
  }
  text_->setPlainText(ToQString(text));
}

}  // namespace forms
