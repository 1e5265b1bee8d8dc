/*
 * Turns a step's authored content into a checked, read-only record. Read takes the sub-kind first,
 * because ReadTrace needs it to decide which folder a trace's picture must come from. Each trace
 * must also have a hidden form on disk and lie within the object's limits.
 */
#include "minigames/reveal_brush/RevealBrushSettings.h"

#include <cmath>
#include <filesystem>

#include "content/MinigameSettingsReader.h"

namespace Vantor {

namespace {

constexpr const char* kObject = "object";
constexpr const char* kTraces = "traces";
constexpr const char* kHiddenFolder = "sprites/reveal_brush/";

RevealBrushSettings::Trace ReadTrace(const ContentReader& trace, const std::string& subKind) {
  trace.RejectUnknown({"picture", "position", "rotation"});
  RevealBrushSettings::Trace record;
  MinigameSettingsReader::RequirePicture(trace, "picture", record.picture);
  const std::string folder = RevealBrushSettings::PoolFolder(subKind);
  // Searching backwards from index 0 can match only at the start, so this is a prefix test: a DNA
  // trace with "sprites/fingerprints/fingerprint_05.svg" gives npos and fails.
  if (record.picture.rfind(folder, 0) != 0)
    trace.Fail("picture", "a " + subKind + " trace is a picture of " + folder + ", found " + record.picture);
  const std::string hidden = RevealBrushSettings::HiddenPicture(record.picture);
  if (!std::filesystem::exists(trace.AssetsRoot() / hidden))
    trace.Fail("picture", "no hidden form " + hidden + " of " + record.picture);
  trace.Require("position");
  trace.Read("position", record.position);
  // Each axis is checked alone and the limit itself is accepted: (1.6, -2.2) passes.
  if (std::fabs(record.position.x) > RevealBrushSettings::kMaxTraceOffsetX ||
      std::fabs(record.position.y) > RevealBrushSettings::kMaxTraceOffsetY) {
    // The message spells out its numbers, so they must change together with the two constants.
    trace.Fail("position",
               "a trace lies on its object: at most 1.6 units across and 2.2 up or down "
               "from its centre");
  }
  // Not required, unlike the position: a trace without it stays at 0 degrees.
  trace.Read("rotation", record.rotation, -360.0f, 360.0f);
  return record;
}

}  // namespace

const std::vector<std::string>& RevealBrushSettings::SubKinds() {
  static const std::vector<std::string> subKinds = {"Fingerprint", "DNA"};
  return subKinds;
}

// Whatever is not "DNA" gets the fingerprint folder, so a new entry in SubKinds needs its own case
// here.
std::string RevealBrushSettings::PoolFolder(const std::string& subKind) {
  return subKind == "DNA" ? "sprites/dna/" : "sprites/fingerprints/";
}

// Only the file name is kept: "sprites/dna/a.svg" becomes "sprites/reveal_brush/a.svg". Pool
// pictures with equal file names would therefore share one hidden form.
std::string RevealBrushSettings::HiddenPicture(const std::string& picture) {
  return kHiddenFolder + std::filesystem::path(picture).filename().string();
}

std::shared_ptr<const RevealBrushSettings> RevealBrushSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown({MinigameSettingsReader::kSubKindField, kObject, kTraces});
  auto record = std::make_shared<RevealBrushSettings>();
  record->subKind = MinigameSettingsReader::ReadSubKind(settings, SubKinds());
  MinigameSettingsReader::RequirePicture(settings, kObject, record->object);
  settings.Require(kTraces);
  const std::vector<ContentReader> traces = settings.ObjectList(kTraces);
  if (traces.empty() || traces.size() > kMaxTraces)
    settings.Fail(kTraces, "expected 1 to " + std::to_string(kMaxTraces) + " traces, found " +
                               std::to_string(traces.size()));
  for (const ContentReader& trace : traces) record->traces.push_back(ReadTrace(trace, record->subKind));
  return record;
}

}  // namespace Vantor
