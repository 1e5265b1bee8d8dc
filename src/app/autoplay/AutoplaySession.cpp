/*
 * Keeps the tally of an autoplay run and turns it into text lines and an exit code. Reports are
 * stored as cases end, and their number is the count of cases played on which progress, the
 * failure line and the exit code rest. The first Fail or Finish sets m_over, after which the
 * recording calls write nothing, so a run gets one closing line at most, on the error stream or on
 * the output.
 */
#include "app/autoplay/AutoplaySession.h"

#include <ostream>
#include <sstream>

namespace Vantor {

namespace {

// Turns a newline into a space, because each record must stay on one line of the output.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c == '\n' ? ' ' : c;
  }
  return quoted + "\"";
}

// An empty list gives a dash, so that the field still has a value; parts a and b give a,b without
// a space.
std::string Joined(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : ",") + part;
  return joined.empty() ? "-" : joined;
}

}  // namespace

AutoplaySession::AutoplaySession(Options options, std::ostream& out, std::ostream& errors)
    : m_options(options), m_out(out), m_errors(errors) {}

std::string AutoplaySession::FormatCase(int number, int total, const CaseReport& report) {
  std::ostringstream line;
  line << "autoplay case=" << number << "/" << total << " name=" << Quoted(report.name)
       << " type=" << report.caseType << " index=" << report.levelIndex
       << " minigames=" << Joined(report.minigames) << " result=" << (report.won ? "won" : "lost")
       << " coins=" << report.coins << " gems=" << report.gems << " frames=" << report.frames
       << " lost=" << Joined(report.lostSteps) << " continues=" << report.continues
       << " from=" << report.from;
  return line.str();
}

std::string AutoplaySession::FormatStation(const StationReport& report) {
  std::ostringstream line;
  line << "autoplay station level=" << report.level << " upgrades=" << report.upgrades
       << " waited=" << report.waitedSeconds << " collected=" << report.collected << " coins=" << report.coins
       << " gems=" << report.gems;
  return line.str();
}

void AutoplaySession::RecordStation(const StationReport& report) {
  if (m_over) return;
  m_out << FormatStation(report) << std::endl;
}

void AutoplaySession::RecordMissionClaim(int index, int reward, bool hardCurrency, std::uint32_t day) {
  if (m_over) return;
  m_out << "autoplay mission claimed index=" << index << " reward=" << reward
        << " currency=" << (hardCurrency ? "gems" : "coins") << " day=" << day << std::endl;
}

bool AutoplaySession::RecordCase(const CaseReport& report) {
  if (m_over) return false;
  // Stored before printing, because CasesPlayed counts the stored reports and the line must carry
  // this case's own number: the second report of five prints 2/5.
  m_reports.push_back(report);
  if (report.won == ExpectedWin()) ++m_intended;
  m_out << FormatCase(CasesPlayed(), m_options.cases, report) << std::endl;
  if (report.won != ExpectedWin()) {
    Fail(std::string("the case was ") + (report.won ? "won" : "lost") + ", expected " +
         (ExpectedWin() ? "won" : "lost"));
    return false;
  }
  return CasesPlayed() < m_options.cases;
}

void AutoplaySession::Fail(const std::string& reason) {
  if (m_over) return;
  m_over = true;
  m_failure = reason;
  // Names the case after the last one stored, capped at the total: 2 stored of 5 gives 3/5, while
  // 5 of 5 stays 5/5.
  m_errors << "autoplay failed case=" << (CasesPlayed() + (CasesPlayed() < m_options.cases ? 1 : 0)) << "/"
           << m_options.cases << ": " << reason << std::endl;
}

void AutoplaySession::Finish(std::uint64_t frames) {
  if (m_over) return;
  m_over = true;
  m_out << "autoplay done cases=" << CasesPlayed() << "/" << m_options.cases << " intended=" << m_intended
        << " frames=" << frames << std::endl;
}

int AutoplaySession::ExitCode() {
  // Asking for the code closes a run that is still open; Fail writes its line once, and a second
  // call just returns 1 again.
  if (!m_over)
    Fail("the game stopped after " + std::to_string(CasesPlayed()) + " of " +
         std::to_string(m_options.cases) + " cases");
  if (m_failure) return 1;
  return m_intended == m_options.cases ? 0 : 1;
}

}  // namespace Vantor
