/*
 * Turns the progress record into the bytes of the save file and back. Saving builds compact JSON,
 * wraps it with SaveFileFormat and hands it to AtomicFile; loading reads the whole file, unwraps
 * and parses it, fills a default record and pads its lists. Failures take two paths: bad content
 * raises SaveFileError, on which LoadDatas() moves the file aside and starts fresh, while a file
 * that cannot be read raises UnreadableSaveFileError and stays where it is. ToJson() and
 * FromJson() share no table of members, so their names have to be kept in step by hand.
 */
#include "data/SavedDatas.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "data/AtomicFile.h"
#include "data/SaveFileError.h"
#include "data/SaveFileFormat.h"
#include "engine/core/ContentReader.h"
#include "data/UnreadableSaveFileError.h"
#include "engine/core/Log.h"

namespace Vantor {

namespace {

using nlohmann::json;

// Writes members in the order they are added, with no whitespace.
class CompactWriter {
 public:
  CompactWriter() { m_out.reserve(4096); }

  template <typename T>
  void Number(std::string_view name, T value) {
    Key(name);
    AppendNumber(value);
  }
  void Bool(std::string_view name, bool value) {
    Key(name);
    m_out += value ? "true" : "false";
  }
  template <typename T>
  void NumberList(std::string_view name, const std::vector<T>& values) {
    Key(name);
    m_out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) m_out += ',';
      AppendNumber(values[i]);
    }
    m_out += ']';
  }
  // Separate from NumberList because std::to_chars does not accept bool.
  void BoolList(std::string_view name, const std::vector<bool>& values) {
    Key(name);
    m_out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) m_out += ',';
      m_out += values[i] ? "true" : "false";
    }
    m_out += ']';
  }
  // The three field names are spelled out here and again in MemberReader::FamousList(); a name
  // changed in one place only would read back as its default.
  void FamousList(std::string_view name, const std::vector<FamousLevelData>& values) {
    Key(name);
    m_out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) m_out += ',';
      m_out += "{\"unlocked\":";
      m_out += values[i].unlocked ? "true" : "false";
      m_out += ",\"RVCount\":";
      AppendNumber(values[i].RVCount);
      m_out += ",\"done\":";
      m_out += values[i].done ? "true" : "false";
      m_out += '}';
    }
    m_out += ']';
  }
  // Call it once, after the last member: it closes the object and moves the text out of the
  // writer. The opening brace comes from the first Key(), so at least one member must have been
  // written.
  std::string Finish() {
    m_out += '}';
    return std::move(m_out);
  }

 private:
  // The first member brings the opening brace and later ones a comma, giving {"a":1,"b":2 until
  // Finish() closes it. Names are not escaped, so they must contain no quotes or backslashes.
  void Key(std::string_view name) {
    m_out += m_first ? '{' : ',';
    m_first = false;
    m_out += '"';
    m_out += name;
    m_out += "\":";
  }
  template <typename T>
  void AppendNumber(T value) {
    // The longest 64-bit integer takes 20 characters, sign included, so the conversion always fits
    // and its error code needs no check. Unlike stream output, to_chars ignores the locale.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    m_out.append(buffer, result.ptr);
  }

  std::string m_out;
  bool m_first = true;
};

// Whole numbers follow the content reader's rule (integer tokens only, within
// the member's type); every build has written them as integer tokens.
template <typename T>
T ToInteger(const json& value, std::string_view name) {
  T out{};
  switch (engine::ContentReader::FitInteger(value, out)) {
    case engine::ContentReader::IntegerFit::Fits:
      return out;
    case engine::ContentReader::IntegerFit::NotInteger:
      throw SaveFileError("member " + std::string(name) + " is not an integer");
    case engine::ContentReader::IntegerFit::Negative:
      throw SaveFileError("member " + std::string(name) + " is negative");
    case engine::ContentReader::IntegerFit::OutOfRange:
      // Leaves the switch for the throw below, so no path returns an unset number. 5000000000 for
      // a 32-bit member ends here.
      break;
  }
  throw SaveFileError("member " + std::string(name) + " is out of range");
}

bool ToBool(const json& value, std::string_view name) {
  if (!value.is_boolean()) throw SaveFileError("member " + std::string(name) + " is not a boolean");
  return value.get<bool>();
}

// Hands back its argument, so the check can sit inside the head of a range-for loop.
const json& ToArray(const json& value, std::string_view name) {
  if (!value.is_array()) throw SaveFileError("member " + std::string(name) + " is not a list");
  return value;
}

// Fills only the members present in the text.
class MemberReader {
 public:
  // Keeps only a reference, so the parsed object must outlive the reader.
  explicit MemberReader(const json& object) : m_object(object) {}

  template <typename T>
  void Integer(std::string_view name, T& out) const {
    if (const json* value = Find(name)) out = ToInteger<T>(*value, name);
  }
  void Bool(std::string_view name, bool& out) const {
    // A missing member leaves the value alone, but one written as null throws, as it is not a
    // boolean. Only the lists accept null.
    if (const json* value = Find(name)) out = ToBool(*value, name);
  }
  void IntList(std::string_view name, std::vector<std::int32_t>& out) const {
    const json* value = FindList(name);
    if (value == nullptr) return;
    // Filled on the side and moved in at the end: the saved list replaces the initial one instead
    // of being appended to it, and a bad item throws before the member is touched.
    std::vector<std::int32_t> list;
    for (const json& item : ToArray(*value, name)) list.push_back(ToInteger<std::int32_t>(item, name));
    out = std::move(list);
  }
  void BoolList(std::string_view name, std::vector<bool>& out) const {
    const json* value = FindList(name);
    if (value == nullptr) return;
    std::vector<bool> list;
    for (const json& item : ToArray(*value, name)) list.push_back(ToBool(item, name));
    out = std::move(list);
  }
  void FamousList(std::string_view name, std::vector<FamousLevelData>& out) const {
    const json* value = FindList(name);
    if (value == nullptr) return;
    std::vector<FamousLevelData> list;
    for (const json& item : ToArray(*value, name)) {
      if (!item.is_object()) throw SaveFileError("an entry of " + std::string(name) + " is not an object");
      // A new entry for each item, so a field missing from one keeps its default and does not
      // inherit the value of the item before.
      FamousLevelData entry;
      const MemberReader fields(item);
      fields.Bool("unlocked", entry.unlocked);
      fields.Integer("RVCount", entry.RVCount);
      fields.Bool("done", entry.done);
      list.push_back(entry);
    }
    out = std::move(list);
  }

 private:
  const json* Find(std::string_view name) const {
    const auto it = m_object.find(name);
    return it == m_object.end() ? nullptr : &*it;
  }
  // A list written as null is a list the record never had: it keeps its
  // initial value and the padding recreates it, as for a missing member.
  const json* FindList(std::string_view name) const {
    const json* value = Find(name);
    return value == nullptr || value->is_null() ? nullptr : value;
  }

  const json& m_object;
};

// The stamp is in UTC, so the name does not depend on the device's time zone: product.sav with
// time 0 becomes product.sav.corrupt-19700101T000000Z.
std::string CorruptName(const std::filesystem::path& file, std::uint32_t utcNow) {
  const std::time_t seconds = static_cast<std::time_t>(utcNow);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof(stamp), "%Y%m%dT%H%M%SZ", &utc);
  return file.filename().string() + ".corrupt-" + stamp;
}

void MoveAside(const std::filesystem::path& file, std::uint32_t utcNow) {
  // The target stays in the same folder, so the rename need not cross file systems, which it could
  // not do.
  std::filesystem::path target = file.parent_path() / CorruptName(file, utcNow);
  std::error_code error;
  // Two damaged files within one second must not overwrite each other.
  for (int suffix = 1; std::filesystem::exists(target, error) && suffix < 1000; ++suffix) {
    // Built from the plain name each time, so the next files end in -1 and -2, not in -1-2.
    target = file.parent_path() / (CorruptName(file, utcNow) + "-" + std::to_string(suffix));
  }
  // The overload with an error code does not throw for a failed rename: the failure is logged and
  // the player still gets a fresh record.
  std::filesystem::rename(file, target, error);
  if (error) {
    engine::Log::Error("SavedDatas - could not move the unreadable save file aside: " + error.message());
    return;
  }
  engine::Log::Warning("SavedDatas - unreadable save file moved aside as " + target.filename().string() +
                       "; starting from a fresh record");
}

std::string LastErrorText() { return errno != 0 ? std::strerror(errno) : "read error"; }

// Throws UnreadableSaveFileError: a file we cannot read says nothing about
// its content, so it must not be taken for a damaged one.
std::string ReadWholeFile(const std::filesystem::path& file) {
  // Cleared first, or LastErrorText() could report an error left behind by some earlier call.
  errno = 0;
  // Closes the file on every way out, the throws below included; the deleter is not run for a null
  // pointer.
  std::unique_ptr<std::FILE, decltype(&std::fclose)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) throw UnreadableSaveFileError(file, LastErrorText());
  std::string bytes;
  char chunk[8192];
  while (true) {
    const std::size_t count = std::fread(chunk, 1, sizeof(chunk), in.get());
    bytes.append(chunk, count);
    // A full chunk means there may be more. A file of exactly 8192 bytes takes a second read,
    // which returns 0 and ends the loop.
    if (count == sizeof(chunk)) continue;
    // A short read means either the end or a failure. Without this test a half-read file would
    // pass for a damaged one and be moved aside.
    if (std::ferror(in.get()) != 0) throw UnreadableSaveFileError(file, LastErrorText());
    return bytes;
  }
}

}  // namespace

// The order of these calls is the order in the file. A new member needs a line here and one in
// FromJson(); with either missing, its value is back at the default after the next load.
std::string SavedDatas::ToJson(const SavedDatas& r) {
  CompactWriter w;
  w.Number("lastApplicationLaunchTime", r.lastApplicationLaunchTime);
  w.Number("consecutiveDaysLaunches", r.consecutiveDaysLaunches);
  w.Number("dayCount", r.dayCount);
  w.Number("lastApplicationQuitTime", r.lastApplicationQuitTime);
  w.Number("lastVIPDailyGiftTime", r.lastVIPDailyGiftTime);
  w.Number("firstApplicationLaunchTime", r.firstApplicationLaunchTime);
  w.Number("sessionCount", r.sessionCount);
  w.Number("lifetimeCollect", r.lifetimeCollect);
  w.Number("rateboxShown", r.rateboxShown);
  w.Number("coins", r.coins);
  w.Number("diamonds", r.diamonds);
  w.Number("xp", r.xp);
  w.Number("hardCurrencies", r.hardCurrencies);
  w.Number("policeStationLevel", r.policeStationLevel);
  w.Number("levelFinishedCount", r.levelFinishedCount);
  w.Number("coldCaseFinishedCount", r.coldCaseFinishedCount);
  w.NumberList("finishedCases", r.finishedCases);
  w.FamousList("famousLevelDatas", r.famousLevelDatas);
  w.BoolList("vipLevelDones", r.vipLevelDones);
  w.BoolList("secretLevelDones", r.secretLevelDones);
  w.Bool("todaySecretCaseDone", r.todaySecretCaseDone);
  w.NumberList("dailySessionMinigameCounts", r.dailySessionMinigameCounts);
  w.Number("dailySessionSoftCurrencyGained", r.dailySessionSoftCurrencyGained);
  w.Number("dailySessionHardCurrencyGained", r.dailySessionHardCurrencyGained);
  w.Number("dailySessionRegularCaseFinishedCount", r.dailySessionRegularCaseFinishedCount);
  w.Number("dailySessionColdCaseFinishedCount", r.dailySessionColdCaseFinishedCount);
  w.BoolList("dailyMissionClaimeds", r.dailyMissionClaimeds);
  w.BoolList("dailyMissionCompleteds", r.dailyMissionCompleteds);
  w.Bool("haveCompleteTutorial", r.haveCompleteTutorial);
  w.Number("nextCollectTime", r.nextCollectTime);
  return w.Finish();
}

std::string SavedDatas::ToFileBytes(const SavedDatas& record) {
  return SaveFileFormat::Encode(ToJson(record));
}

SavedDatas SavedDatas::FromJson(std::string_view text) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {  // parse errors, and numbers beyond a double's range
    throw SaveFileError(std::string("save text is not JSON: ") + e.what());
  }
  if (!root.is_object()) throw SaveFileError("save text is not a JSON object");

  // Starts from the defaults, so a save that lacks some members still loads and keeps those
  // values. Members are looked up by name, so their order in the text does not matter and unknown
  // ones are ignored. Lists may still be too short here; UpdateSaveDatas() sees to that.
  SavedDatas r;
  const MemberReader m(root);
  m.Integer("lastApplicationLaunchTime", r.lastApplicationLaunchTime);
  m.Integer("consecutiveDaysLaunches", r.consecutiveDaysLaunches);
  m.Integer("dayCount", r.dayCount);
  m.Integer("lastApplicationQuitTime", r.lastApplicationQuitTime);
  m.Integer("lastVIPDailyGiftTime", r.lastVIPDailyGiftTime);
  m.Integer("firstApplicationLaunchTime", r.firstApplicationLaunchTime);
  m.Integer("sessionCount", r.sessionCount);
  m.Integer("lifetimeCollect", r.lifetimeCollect);
  m.Integer("rateboxShown", r.rateboxShown);
  m.Integer("coins", r.coins);
  m.Integer("diamonds", r.diamonds);
  m.Integer("xp", r.xp);
  m.Integer("hardCurrencies", r.hardCurrencies);
  m.Integer("policeStationLevel", r.policeStationLevel);
  m.Integer("levelFinishedCount", r.levelFinishedCount);
  m.Integer("coldCaseFinishedCount", r.coldCaseFinishedCount);
  m.IntList("finishedCases", r.finishedCases);
  m.FamousList("famousLevelDatas", r.famousLevelDatas);
  m.BoolList("vipLevelDones", r.vipLevelDones);
  m.BoolList("secretLevelDones", r.secretLevelDones);
  m.Bool("todaySecretCaseDone", r.todaySecretCaseDone);
  m.IntList("dailySessionMinigameCounts", r.dailySessionMinigameCounts);
  m.Integer("dailySessionSoftCurrencyGained", r.dailySessionSoftCurrencyGained);
  m.Integer("dailySessionHardCurrencyGained", r.dailySessionHardCurrencyGained);
  m.Integer("dailySessionRegularCaseFinishedCount", r.dailySessionRegularCaseFinishedCount);
  m.Integer("dailySessionColdCaseFinishedCount", r.dailySessionColdCaseFinishedCount);
  m.BoolList("dailyMissionClaimeds", r.dailyMissionClaimeds);
  m.BoolList("dailyMissionCompleteds", r.dailyMissionCompleteds);
  m.Bool("haveCompleteTutorial", r.haveCompleteTutorial);
  m.Integer("nextCollectTime", r.nextCollectTime);
  return r;
}

SavedDatas SavedDatas::FromFileBytes(std::string_view bytes) {
  // The decoded string lives until the whole expression is done, so FromJson() can work on a view
  // of it.
  return FromJson(SaveFileFormat::Decode(bytes));
}

// With no file the result is a padded default record and nothing is written. A good file is padded
// and written back; a damaged one is moved aside and gives the same result as no file.
SavedDatas SavedDatas::LoadDatas(const std::filesystem::path& file, std::size_t famousCount,
                                 std::size_t vipCount, std::size_t secretCount, std::uint32_t utcNow) {
  SavedDatas record;
  std::error_code error;
  // A file that is merely missing gives false with no error set, so an error here means the lookup
  // itself failed.
  const bool exists = std::filesystem::exists(file, error);
  // Not even knowing whether there is a file (a folder we may not look into)
  // is no reason to start over.
  if (error) throw UnreadableSaveFileError(file, error.message());
  if (exists) {
    try {
      record = FromFileBytes(ReadWholeFile(file));
      // Padding comes before the write, so the file on disk gets the full lists too.
      record.UpdateSaveDatas(famousCount, vipCount, secretCount);
      SaveDatas(record, file);
      return record;
    } catch (const SaveFileError& e) {
      engine::Log::Warning("SavedDatas - damaged save file " + file.string() + ": " + e.what());
      MoveAside(file, utcNow);
      // The throw may come after the record was filled, for instance from encoding it again, so it
      // is reset and not assumed to be empty.
      record = SavedDatas{};
    }
  }
  record.UpdateSaveDatas(famousCount, vipCount, secretCount);
  return record;
}

bool SavedDatas::SaveDatas(const SavedDatas& record, const std::filesystem::path& file) {
  // The bytes are complete before the write begins, so a failure while encoding leaves the
  // existing file untouched.
  return AtomicFile::Write(file, ToFileBytes(record));
}

void SavedDatas::LoadCloudDatas(const std::function<void(std::optional<SavedDatas>)>& callback) {
  // Runs before the function returns, so whatever the callback uses must be ready before the call.
  // An empty std::function would throw here.
  callback(std::nullopt);
}

void SavedDatas::SaveCloudDatas(const SavedDatas&) {}

// Lists only grow, so progress keeps its index and nothing is lost: with famousCount 5, a list of
// 3 keeps its entries and gains two default ones, while a list of 7 stays as it is. A second call
// with the same counts changes nothing. Call it after every parse, since lists that were missing
// or null in the text are filled up only here.
void SavedDatas::UpdateSaveDatas(std::size_t famousCount, std::size_t vipCount, std::size_t secretCount) {
  if (famousLevelDatas.size() < famousCount) famousLevelDatas.resize(famousCount);
  if (vipLevelDones.size() < vipCount) vipLevelDones.resize(vipCount, false);
  if (secretLevelDones.size() < secretCount) secretLevelDones.resize(secretCount, false);
  if (dailySessionMinigameCounts.size() < 3) dailySessionMinigameCounts.resize(3, 0);
  // Mission slots are addressed 0 to 2 everywhere.
  if (dailyMissionClaimeds.size() < 3) dailyMissionClaimeds.resize(3, false);
  if (dailyMissionCompleteds.size() < 3) dailyMissionCompleteds.resize(3, false);
}

}  // namespace Vantor
