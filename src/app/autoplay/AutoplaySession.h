#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace Vantor {

// What the built-in player was asked to do, and what came of it: one summary
// line per case on its output, and the run's exit code. It outlives the main
// scene, so a scene reload keeps the count.
//
// The summary line, one per case, fields in this order (values never hold
// spaces except the quoted name, whose quotes and backslashes are escaped):
//   autoplay case=2/5 name="Bank Job" type=NormalCase index=3 minigames=Choice,Snapface
//            result=won coins=1250 gems=15 frames=1480 lost=- continues=0 from=offer
// (frames: the case's own, from its first screen to the main screen again;
// lost: the steps lost on the way, in order; continues: second chances taken;
// from: where the case was started, "offer" (a card of the main screen),
// "casebook" or "missions")
// and, when the run ends, one line:
//   autoplay done cases=5/5 intended=5 frames=8123
// or, when it stops short:
//   autoplay failed case=3/5: <reason>
// Each daily mission the player claims, as it is claimed:
//   autoplay mission claimed index=1 reward=1500 currency=coins day=3
// With the station run, between the last case and the done line:
//   autoplay station level=4 upgrades=4 waited=3600 collected=4 coins=310 gems=27
class AutoplayClock;

class AutoplaySession {
 public:
  struct Options {
    int cases = 1;
    // Play the defeat path: lose a step, take the second chance, lose again.
    bool lose = false;
    // Frames without progress (a step, a popup, a screen) before the run
    // counts as stuck.
    std::uint64_t stallFrames = 5400;
    // After the cases: build the police station with the coins won, wait
    // its hour on the game's clock and collect the gems.
    bool station = false;
  };

  struct StationReport {
    int level = 0;
    int upgrades = 0;
    std::int64_t waitedSeconds = 0;
    std::uint64_t collected = 0;
    std::uint64_t coins = 0;
    std::uint64_t gems = 0;
  };

  struct CaseReport {
    std::string name;
    std::string caseType;  // "NormalCase"...
    int levelIndex = 0;
    std::vector<std::string> minigames;
    bool won = false;
    std::uint64_t coins = 0;
    std::uint64_t gems = 0;
    std::uint64_t frames = 0;
    std::vector<std::string> lostSteps;
    int continues = 0;
    std::string from = "offer";
  };

  AutoplaySession(Options options, std::ostream& out, std::ostream& errors);

  const Options& GetOptions() const { return m_options; }
  // The result a case must end with.
  bool ExpectedWin() const { return !m_options.lose; }

  // Writes the case's line; true when the run goes on to another case.
  bool RecordCase(const CaseReport& report);
  void Fail(const std::string& reason);
  // The station run's line, once its gems are collected.
  void RecordStation(const StationReport& report);
  // A daily mission's reward, claimed on the mission screen.
  void RecordMissionClaim(int index, int reward, bool hardCurrency, std::uint32_t day);
  // The clock the station run lets time pass on; null outside that run.
  void UseClock(AutoplayClock* clock) { m_clock = clock; }
  AutoplayClock* Clock() const { return m_clock; }
  // The last line, once every case is recorded.
  void Finish(std::uint64_t frames);

  int CasesPlayed() const { return static_cast<int>(m_reports.size()); }
  int CasesIntended() const { return m_intended; }
  bool IsOver() const { return m_over; }
  const std::vector<CaseReport>& Reports() const { return m_reports; }
  const std::optional<std::string>& Failure() const { return m_failure; }
  // 0 when every case was played and ended as intended, else 1; a run that
  // stopped before (--max-frames, a closed window) is 1 with its reason.
  int ExitCode();

  static std::string FormatCase(int number, int total, const CaseReport& report);
  static std::string FormatStation(const StationReport& report);

 private:
  Options m_options;
  std::ostream& m_out;
  std::ostream& m_errors;
  std::vector<CaseReport> m_reports;
  int m_intended = 0;
  bool m_over = false;
  std::optional<std::string> m_failure;
  AutoplayClock* m_clock = nullptr;
};

}  // namespace Vantor
