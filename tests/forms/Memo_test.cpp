// The memo as a line store: entries as added, and filled by the reader.
// SPDX-License-Identifier: MIT
#include "Memo.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "CD81pvn.h"
#include "LineFileWriter.h"
#include "TempFolder.h"
#include "TestForm.h"

namespace {

class MemoTest : public testing::Test {
 protected:
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < memo_.Count(); ++i) lines.push_back(memo_.Line(i));
    return lines;
  }

  TTestForm form_;
  forms::TMemo memo_{form_, "memo"};
};

TEST_F(MemoTest, EachAddedLineIsOneEntryWithItsLineFeedsAndTabs) {
  memo_.Add("north\neast");
  memo_.Add("");
  memo_.Add("a\tb\n");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"north\neast", "", "a\tb\n"}));
}

TEST_F(MemoTest, ClearRemovesEveryLine) {
  memo_.Add("Memo1");
  memo_.Clear();
  memo_.Add("first");
  EXPECT_EQ(Lines(), std::vector<std::string>{"first"});
}

TEST_F(MemoTest, AnIndexPastTheLastLineReadsEmpty) {
  memo_.Add("only");
  EXPECT_EQ(memo_.Line(1), "");
  EXPECT_EQ(memo_.Line(1000), "");
}

TEST_F(MemoTest, TheReaderFillsTheMemoWithHeaderAndBodyLines) {
  TTempFolder folder;
  ktw52data::TLineFileWriter writer("PK WND\\peak wind");
  writer.AddLine("WSHFT\\wind shift");
  writer.AddLine("line\nwith a line feed");
  const std::string path = folder.Write("QSet.bin", writer.Bytes());
  memo_.Add("Memo1");
  std::uint16_t status = 99;
  CD81pvn::FillMemoFromFile(memo_, path, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"PK WND\\peak wind", "WSHFT\\wind shift",
                                               "line\nwith a line feed"}));
}

// A hidden store keeps its text once; the text box gets the lines when it
// comes into sight, and again after they change.
TEST_F(MemoTest, TheTextBoxShowsTheLinesWhenItIsShown) {
  const auto shown_text = [this] {
    return static_cast<QPlainTextEdit*>(memo_.Widget())->toPlainText().toStdString();
  };
  memo_.Hide();
  memo_.Add("first");
  memo_.Add("second");
  form_.Widget()->show();
  EXPECT_EQ(shown_text(), "");
  memo_.Show();
  EXPECT_EQ(shown_text(), "first\nsecond");
  memo_.Hide();
  memo_.Clear();
  memo_.Add("third");
  memo_.Show();
  EXPECT_EQ(shown_text(), "third");
  // Lines that come whole from a store filled elsewhere show as well.
  memo_.Hide();
  scrambled::TBlockLineStore read;
  read.Add("PK WND\\peak wind");
  read.Add("TSNO\\thunderstorm information not available");
  memo_.SwapLines(read);
  memo_.Show();
  EXPECT_EQ(shown_text(), "PK WND\\peak wind\nTSNO\\thunderstorm information not available");
}

}  // namespace
