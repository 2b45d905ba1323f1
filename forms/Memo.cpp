// The memo's line entries and the text box that shows them.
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

void TMemo::Clear() {
  lines_.clear();
  widget_stale_ = true;
}

void TMemo::Add(const std::string& line) {
  lines_.push_back(line);
  widget_stale_ = true;
}

std::size_t TMemo::Count() const { return lines_.size(); }

void TMemo::SetReadOnly(bool read_only) { text_->setReadOnly(read_only); }

void TMemo::SetWordWrap(bool word_wrap) {
  text_->setLineWrapMode(word_wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

const std::string& TMemo::StoredLine(std::size_t index) const { return lines_[index]; }

// The widget would split a line at its LF characters; the entry keeps it
// whole, which is why the entries and not the widget are the store.
void TMemo::RefreshWidget() {
  if (!widget_stale_) return;
  std::string text;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines_[i];
  }
  text_->setPlainText(ToQString(text));
  widget_stale_ = false;
}

}  // namespace forms
