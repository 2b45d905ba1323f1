// The memo's line entries and the text box that shows them.
// SPDX-License-Identifier: MIT
#include "Memo.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QPlainTextEdit>
#include <cstdint>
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
  entries_.clear();
  entry_ends_.clear();
  widget_stale_ = true;
}

// A line of a data file is seldom shorter than this many bytes, so the
// table of ends is reserved no larger than it will grow.
constexpr std::size_t kShortLine = 16;

// Asks the kernel for the pages of a block about to be written, in one call:
// on a virtual machine a fault for each page can cost 10 to 60 microseconds,
// more than decoding the page's lines. Where the kernel cannot, the pages
// come one fault at a time as before.
void PopulatePages(char* block, std::size_t size) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = (reinterpret_cast<std::uintptr_t>(block) + page - 1) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(block) + size) / page * page;
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
}

void TMemo::Reserve(std::size_t bytes) {
  entries_.reserve(bytes);
  entry_ends_.reserve(bytes / kShortLine);
  PopulatePages(entries_.data(), entries_.capacity());
}

void TMemo::Add(const std::string& line) {
  entries_ += line;
  entry_ends_.push_back(static_cast<std::uint32_t>(entries_.size()));
  widget_stale_ = true;
}

std::size_t TMemo::Count() const { return entry_ends_.size(); }

void TMemo::SetReadOnly(bool read_only) { text_->setReadOnly(read_only); }

void TMemo::SetWordWrap(bool word_wrap) {
  text_->setLineWrapMode(word_wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

std::string_view TMemo::StoredLine(std::size_t index) const {
  const std::size_t start = index == 0 ? 0 : entry_ends_[index - 1];
  return std::string_view(entries_).substr(start, entry_ends_[index] - start);
}

// The widget would split a line at its LF characters; the entry keeps it
// whole, which is why the entries and not the widget are the store.
void TMemo::RefreshWidget() {
  if (!widget_stale_) return;
  std::string text;
  for (std::size_t i = 0; i < Count(); ++i) {
    if (i > 0) text += '\n';
    text += StoredLine(i);
  }
  text_->setPlainText(ToQString(text));
  widget_stale_ = false;
}

}  // namespace forms
