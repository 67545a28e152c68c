/*
 * Checks when a progress bar is drawn, erased and redrawn around messages. The tests pass the
 * elapsed seconds to Update themselves and catch the error output in a string stream, so no real
 * time or terminal is involved. Expected output is pieced together from the erase sequence and
 * ProgressText, whose own wording is pinned down in the last test.
 */
#include "cli/progress_display.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace nonagrid::test {
namespace {

constexpr const char* kErase = "\r\033[K";

// 120 puzzles so far, with 50 of 100 read: the first number gives the rate, the other two the
// share.
const TProgress kHalfway{120, 50, 100};

struct TTerminalCase {
  const char* name;
  bool errIsTerminal;
  bool outIsTerminal;
  bool draws;
};

class ProgressDisplayTerminals : public ::testing::TestWithParam<TTerminalCase> {};

// The bar is only wanted on a terminal of its own: results written to the same terminal
// would run into it.
TEST_P(ProgressDisplayTerminals, DrawOnlyWhenErrorsAloneGoToATerminal) {
  const TTerminalCase& test = GetParam();
  std::ostringstream err;
  TProgressDisplay display(err, test.errIsTerminal, test.outIsTerminal);
  // The updates lie a full second apart, so the pause between redraws cannot swallow the second
  // one.
  display.Update(kHalfway, 2.0);
  display.Update(kHalfway, 3.0);
  display.Clear();
  if (test.draws) {
    EXPECT_EQ(err.str(),
              kErase + ProgressText(kHalfway, 2.0) + kErase + ProgressText(kHalfway, 3.0) + kErase);
  } else {
    EXPECT_EQ(err.str(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressDisplayTerminals,
                         ::testing::Values(TTerminalCase{"ErrorsAlone", true, false, true},
                                           TTerminalCase{"BothOnTheTerminal", true, true, false},
                                           TTerminalCase{"OutputAlone", false, true, false},
                                           TTerminalCase{"Neither", false, false, false}),
                         TCaseName());

TEST(ProgressDisplay, StaysQuietDuringTheFirstSecondAndBetweenRedraws) {
  std::ostringstream err;
  TProgressDisplay display(err, true, false);
  display.Update(kHalfway, 0.5);
  display.Update(kHalfway, 1.0);
  EXPECT_EQ(err.str(), "");
  display.Update(kHalfway, 1.5);
  // Only 0.05 s after the bar drawn at 1.5, so this update must leave the output as it is.
  display.Update(kHalfway, 1.55);
  EXPECT_EQ(err.str(), kErase + ProgressText(kHalfway, 1.5));
}

TEST(ProgressDisplay, MessageErasesTheBarWhichComesBackWithTheNextUpdate) {
  std::ostringstream err;
  TProgressDisplay display(err, true, false);
  display.Update(kHalfway, 2.0);
  display.Message("in.txt:3: not a puzzle");
  display.Message("in.txt:4: not a puzzle");
  // Just 0.01 s after the last drawing, yet the bar is drawn, because the message took it off the
  // screen. The second message found no bar and so added no erase sequence.
  display.Update(kHalfway, 2.01);
  EXPECT_EQ(err.str(), kErase + ProgressText(kHalfway, 2.0) + kErase +
                           "in.txt:3: not a puzzle\nin.txt:4: not a puzzle\n" + kErase +
                           ProgressText(kHalfway, 2.01));
}

TEST(ProgressDisplay, ClearErasesOnlyABarOnDisplay) {
  std::ostringstream err;
  TProgressDisplay display(err, true, false);
  display.Clear();
  EXPECT_EQ(err.str(), "");
  display.Update(kHalfway, 2.0);
  display.Clear();
  display.Clear();
  EXPECT_EQ(err.str(), kErase + ProgressText(kHalfway, 2.0) + kErase);
}

TEST(ProgressDisplay, TextShowsTheShareReadWhenTheTotalIsKnown) {
  // 50 of 100 fills half the bar, and 120 puzzles in 2.0 s make 60/s. Without a total, the bar and
  // the percentage are left out.
  EXPECT_EQ(ProgressText(kHalfway, 2.0),
            "[###############...............]  50%  120 puzzles  60/s");
  EXPECT_EQ(ProgressText(TProgress{120, 50, std::nullopt}, 2.0), "120 puzzles  60/s");
}

}  // namespace
}  // namespace nonagrid::test
