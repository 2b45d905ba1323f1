// The edit box: change events for real changes only, synchronous and
// re-entrant, caret and focus, and 8-bit text of any length.
// SPDX-License-Identifier: MIT
#include "Edit.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "FormsTestSupport.h"
#include "QtBoundary.h"
#include "TestForm.h"

namespace {

// An edit box on a form of its own that records each run of OnChange: one
// '>' for every run it is nested in, then the text the box held.
struct TEditProbe {
  TEditProbe() {
    edit_.OnChange = [this] {
      seen_.push_back(std::string(depth_, '>') + edit_.Text());
      ++depth_;
      if (on_change_) on_change_();
      --depth_;
    };
  }

  void Type(const std::string& text) { QTest::keyClicks(edit_.Widget(), forms::ToQString(text)); }
  QLineEdit* Box() { return static_cast<QLineEdit*>(edit_.Widget()); }

  TTestForm form_;
  forms::TEdit edit_{form_, "edit"};
  std::vector<std::string> seen_;
  std::size_t depth_ = 0;
  // Runs inside OnChange, after the run is recorded.
  std::function<void()> on_change_;
};

class EditTest : public testing::Test, protected TEditProbe {};

// OnChange runs for real changes only, synchronously inside the call that
// made the change, and nested when a handler changes the text again.
TEST(EditChangeTest, OnChangeRunsOnceForEachRealChange) {
  struct Case {
    const char* name;
    std::function<void(TEditProbe&)> act;
    std::vector<std::string> seen;
    std::string text;
  };
  const Case kCases[] = {
      {"setting a new text", [](TEditProbe& p) { p.edit_.SetText("north"); }, {"north"}, "north"},
      {"setting the text it holds runs nothing",
       [](TEditProbe& p) {
         for (int i = 0; i < 3; ++i) p.edit_.SetText("north");
       },
       {"north"},
       "north"},
      {"emptying an empty box runs nothing", [](TEditProbe& p) { p.edit_.SetText(""); }, {}, ""},
      {"each typed character", [](TEditProbe& p) { p.Type("abc"); }, {"a", "ab", "abc"}, "abc"},
      {"typing a selected character over itself is no change",
       [](TEditProbe& p) {
         p.edit_.SetText("a");
         p.Box()->selectAll();
         p.Type("a");
       },
       {"a"},
       "a"},
      {"backspace",
       [](TEditProbe& p) {
         p.Type("ab");
         QTest::keyClick(p.edit_.Widget(), Qt::Key_Backspace);
       },
       {"a", "ab", "a"},
       "a"},
      {"a handler that empties the box while typing, and typing goes on",
       [](TEditProbe& p) {
         p.on_change_ = [&p] {
           if (p.edit_.Text() == "ab") p.edit_.SetText("");
         };
         p.Type("abc");
       },
       {"a", "ab", ">", "c"},
       "c"},
      {"a handler that empties the box set by SetText",
       [](TEditProbe& p) {
         p.on_change_ = [&p] {
           if (p.edit_.Text() == "right") p.edit_.SetText("");
         };
         p.edit_.SetText("right");
       },
       {"right", ">"},
       ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TEditProbe probe;
    c.act(probe);
    EXPECT_EQ(probe.seen_, c.seen);
    EXPECT_EQ(probe.edit_.Text(), c.text);
  }
}

TEST_F(EditTest, PlaceCaretPutsABareCaretAfterTheLastCharacter) {
  ShowActive(form_);
  edit_.SetText("north east");
  // Tab focus selects the whole text, as giving an edit box the focus does on
  // other platforms; PlaceCaret must replace that selection.
  Box()->selectAll();
  edit_.SetFocus();
  edit_.PlaceCaret(edit_.Text().size());
  EXPECT_TRUE(edit_.Focused());
  EXPECT_EQ(edit_.CaretPosition(), 10u);
  EXPECT_FALSE(edit_.HasSelection());
  Type("!");
  EXPECT_EQ(edit_.Text(), "north east!");
}

TEST_F(EditTest, EveryByteValueGoesInAndComesBackUnchanged) {
  std::string all_bytes;
  for (int code = 0; code < 256; ++code) all_bytes += static_cast<char>(code);
  edit_.SetText(all_bytes);
  EXPECT_EQ(edit_.Text(), all_bytes);
}

TEST_F(EditTest, TextHasNoLengthLimit) {
  const std::string long_text(100000, 'x');
  edit_.SetText(long_text);
  EXPECT_EQ(edit_.Text().size(), long_text.size());
}

}  // namespace
