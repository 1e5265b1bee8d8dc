/*
 * Checks the text lines and the exit code by which an automated run of the game reports itself.
 * FormatCase is tried on its own, while whole sessions write into two string streams, one for
 * progress and one for errors. A session takes its records first and Finish last, because the done
 * line sums up what was recorded. Expected lines are spelled out in full or in long pieces, so a
 * renamed or moved field fails here.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/autoplay/AutoplaySession.h"

namespace Vantor {
namespace {

// The name holds both an apostrophe and double quotes to exercise the escaping. Frames, lost
// steps, continues and origin stay at their defaults, which print as frames=0 lost=- continues=0
// from=offer.
AutoplaySession::CaseReport Case(bool won) {
  AutoplaySession::CaseReport report;
  report.name = "Bank Job's \"End\"";
  report.caseType = "NormalCase";
  report.levelIndex = 3;
  report.minigames = {"Choice", "Snapface"};
  report.won = won;
  report.coins = 1250;
  report.gems = 15;
  return report;
}

TEST(AutoplaySessionTest, CaseLineHasEveryFieldInItsStableOrder) {
  EXPECT_EQ(AutoplaySession::FormatCase(2, 5, Case(true)),
            "autoplay case=2/5 name=\"Bank Job's \\\"End\\\"\" type=NormalCase index=3 "
            "minigames=Choice,Snapface result=won coins=1250 gems=15 frames=0 lost=- continues=0 from=offer");
  AutoplaySession::CaseReport defeat = Case(false);
  defeat.frames = 2400;
  defeat.lostSteps = {"Find", "Find"};
  defeat.continues = 1;
  EXPECT_NE(AutoplaySession::FormatCase(1, 1, defeat)
                .find("result=lost coins=1250 gems=15 frames=2400 "
                      "lost=Find,Find continues=1"),
            std::string::npos);
  // An empty list prints as a dash, so the field still has a value after its equals sign.
  AutoplaySession::CaseReport none = Case(false);
  none.minigames.clear();
  EXPECT_NE(AutoplaySession::FormatCase(1, 1, none).find("minigames=- result=lost"), std::string::npos);
}

TEST(AutoplaySessionTest, StationLineComesBeforeTheDoneLineWithEveryField) {
  AutoplaySession::Options options;
  options.station = true;
  std::ostringstream out;
  std::ostringstream errors;
  AutoplaySession session(options, out, errors);
  session.RecordCase(Case(true));
  session.RecordStation({13, 13, 3600, 13, 3300, 41});
  session.Finish(3873);
  EXPECT_NE(
      out.str().find("result=won coins=1250 gems=15 frames=0 lost=- continues=0 from=offer\n"
                     "autoplay station level=13 upgrades=13 waited=3600 collected=13 coins=3300 gems=41\n"
                     "autoplay done cases=1/1 intended=1 frames=3873\n"),
      std::string::npos)
      << out.str();
  EXPECT_EQ(session.ExitCode(), 0);
}

TEST(AutoplaySessionTest, MissionClaimLinesComeAsTheyAreClaimed) {
  std::ostringstream out;
  std::ostringstream errors;
  AutoplaySession session(AutoplaySession::Options{}, out, errors);
  session.RecordMissionClaim(1, 1500, false, 3);
  session.RecordMissionClaim(2, 5, true, 3);
  EXPECT_EQ(out.str(),
            "autoplay mission claimed index=1 reward=1500 currency=coins day=3\n"
            "autoplay mission claimed index=2 reward=5 currency=gems day=3\n");
  AutoplaySession::CaseReport secret = Case(true);
  secret.caseType = "SecretCase";
  secret.from = "missions";
  EXPECT_NE(AutoplaySession::FormatCase(1, 1, secret).find("type=SecretCase"), std::string::npos);
  // The origin must be the very end of the line: the last match has to start exactly 14
  // characters, the length of " from=missions", before the end.
  EXPECT_EQ(AutoplaySession::FormatCase(1, 1, secret).rfind(" from=missions"),
            AutoplaySession::FormatCase(1, 1, secret).size() - std::string(" from=missions").size());
}

// One run of two planned cases: lose makes defeat the intended result, results are fed in order,
// and finished tells whether Finish is called.
struct ExitCase {
  const char* what;
  bool lose;
  std::vector<bool> results;
  bool finished;
  int code;
};

class AutoplaySessionExitTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(AutoplaySessionExitTest, ExitsZeroOnlyWhenEveryCaseEndedAsMeant) {
  const ExitCase& c = GetParam();
  std::ostringstream out;
  std::ostringstream errors;
  AutoplaySession session({2, c.lose}, out, errors);
  for (bool won : c.results) {
    // RecordCase returns false once the run takes no more cases, and the loop then stops feeding
    // it.
    if (!session.RecordCase(Case(won))) break;
  }
  if (c.finished) session.Finish(100);
  EXPECT_EQ(session.ExitCode(), c.code) << c.what;
  // The error stream must hold text exactly when the exit code is not zero.
  EXPECT_EQ(errors.str().empty(), c.code == 0) << c.what << ": " << errors.str();
}

INSTANTIATE_TEST_SUITE_P(Results, AutoplaySessionExitTest,
                         ::testing::Values(ExitCase{"two wins", false, {true, true}, true, 0},
                                           ExitCase{"a loss stops the run", false, {true, false}, true, 1},
                                           ExitCase{"defeat path lost twice", true, {false, false}, true, 0},
                                           ExitCase{"defeat path won", true, {true}, true, 1},
                                           ExitCase{"stopped after one case", false, {true}, false, 1}));

TEST(AutoplaySessionTest, FailureNamesTheCaseAndTheReasonAndEndsTheRun) {
  std::ostringstream out;
  std::ostringstream errors;
  AutoplaySession session({3, false}, out, errors);
  // One case is already recorded, so the failure below is counted against the second: case=2/3.
  session.RecordCase(Case(true));
  session.Fail("nothing moved for 10 frames: panel ChoiceMinigamePanel");
  EXPECT_TRUE(session.IsOver());
  EXPECT_FALSE(session.RecordCase(Case(true)));
  EXPECT_EQ(session.ExitCode(), 1);
  EXPECT_EQ(errors.str(),
            "autoplay failed case=2/3: nothing moved for 10 frames: panel ChoiceMinigamePanel\n");
  EXPECT_EQ(out.str().find("autoplay done"), std::string::npos);
}

TEST(AutoplaySessionTest, DoneLineCountsTheCasesAndFrames) {
  std::ostringstream out;
  std::ostringstream errors;
  AutoplaySession session({1, false}, out, errors);
  // False here means that no case is left, not that something failed: the only planned case was
  // won and the exit code is still 0.
  EXPECT_FALSE(session.RecordCase(Case(true)));
  session.Finish(420);
  EXPECT_NE(out.str().find("autoplay done cases=1/1 intended=1 frames=420\n"), std::string::npos);
  EXPECT_EQ(session.ExitCode(), 0);
}

}  // namespace
}  // namespace Vantor
