// The multi-line memo, used as a hidden line store.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Control.h"
#include "LineStore.h"

namespace forms {

class TMemoWidget;

// A multi-line text box that is also a line store: each added line is one
// entry, kept with its characters unchanged (LF characters included), and
// read back by index through TLineStore::Line. The entries, not the widget's
// text, are what the store holds; the widget gets a copy of them only when it
// is shown, so a hidden store holds its text once.
class TMemo final : public TControl, public scrambled::TLineStore {
 public:
  TMemo(TForm& owner, std::string name);

  void Clear() override;
  void Reserve(std::size_t bytes) override;
  void Add(const std::string& line) override;
  std::size_t Count() const override;

  void SetReadOnly(bool read_only);
  void SetWordWrap(bool word_wrap);

 protected:
  std::string_view StoredLine(std::size_t index) const override;

 private:
  // Gives the widget the entries' text, if they changed since it last had it.
  void RefreshWidget();

  TMemoWidget* text_;
  // The entries one after the other in one block, and where each ends: a
  // large question set then costs two allocations, not one for each line,
  // and touches little more memory than its text, which is what its load
  // at start-up spends most on.
  std::string entries_;
  std::vector<std::uint32_t> entry_ends_;
  bool widget_stale_ = false;
};

}  // namespace forms
