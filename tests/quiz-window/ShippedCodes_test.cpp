// Every code of the shipped question set, shown in the quiz window's question
// label, ends before the compass ring: the label is measured with the real
// font on the offscreen platform, on the window started with the shipped files.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <algorithm>
#include <filesystem>
#include <string>

#include "FormsTestSupport.h"
#include "KTW52u1.h"
#include "QuizRules.h"

namespace {

using KTW52u1::TKTW52f1;

class ShippedCodesTest : public testing::Test {
 protected:
  ShippedCodesTest() : previous_folder_(std::filesystem::current_path()) {
    std::filesystem::current_path(KTW52_DATA_DIR);
  }
  ~ShippedCodesTest() override { std::filesystem::current_path(previous_folder_); }

  TMessageRecorder recorder_;

 private:
  std::filesystem::path previous_folder_;
};

TEST_F(ShippedCodesTest, EveryCodeEndsBeforeTheCompassRing) {
  TKTW52f1 window;
  ASSERT_TRUE(recorder_.Shown().empty()) << recorder_.Shown().front();
  // The measurement stands for the design only in the metric twin of its font.
  ASSERT_EQ(QFontInfo(window.laQuestion.Widget()->font()).family().toStdString(),
            "Liberation Mono");
  const int ring_left =
      std::min({window.buD0.Left(), window.buD1.Left(), window.buD2.Left(), window.buD3.Left(),
                window.buD4.Left(), window.buD5.Left(), window.buD6.Left(), window.buD7.Left()});
  ASSERT_GT(window.Memo1.Count(), 1u);
  for (std::size_t i = 0; i < window.Memo1.Count(); ++i) {
    const std::string code(QuizRules::SplitQuestionLine(window.Memo1.Line(i)).question);
    SCOPED_TRACE(code);
    window.laQuestion.SetCaption(code);
    EXPECT_LE(window.laQuestion.Left() + window.laQuestion.Width(), ring_left)
        << "line " << i << " is " << code.size() << " characters wide";
  }
}

}  // namespace
