/*
 * Reads and checks the authored settings of a scan step, and derives the names of the lens
 * pictures from the authored ones. Read settles the sub-kind first, because it decides which pool
 * the evidence must come from.
 */
#include "minigames/scan/ScanSettings.h"

#include <cmath>
#include <filesystem>

#include "content/MinigameSettingsReader.h"

namespace Vantor {

namespace {

constexpr const char* kScene = "scene";
constexpr const char* kEvidence = "evidence";

// Checks the derived pictures, which the author never names, so a missing one is reported on
// reading and not during play.
void RequireFile(const ContentReader& reader, const char* field, const std::string& picture) {
  if (!std::filesystem::exists(reader.AssetsRoot() / picture))
    reader.Fail(field, "no picture " + picture + " for the scanner's lens");
}

ScanSettings::Evidence ReadEvidence(const ContentReader& evidence, const std::string& subKind) {
  evidence.RejectUnknown({"picture", "position", "rotation", "size"});
  ScanSettings::Evidence record;
  MinigameSettingsReader::RequirePicture(evidence, "picture", record.picture);
  const std::string folder = ScanSettings::PoolFolder(subKind);
  // rfind with position 0 tests only the start of the path, so the folder's name further inside it
  // does not pass.
  if (record.picture.rfind(folder, 0) != 0)
    evidence.Fail("picture",
                  "a " + subKind + " scan hides a picture of " + folder + ", found " + record.picture);
  RequireFile(evidence, "picture", ScanSettings::HiddenPicture(record.picture));
  // The position must be authored; rotation and size have no such demand.
  evidence.Require("position");
  evidence.Read("position", record.position);
  if (std::fabs(record.position.x) > ScanSettings::kMaxOffsetX ||
      record.position.y < ScanSettings::kMinOffsetY || record.position.y > ScanSettings::kMaxOffsetY) {
    evidence.Fail("position", "the evidence lies on the surface: at most 2.2 across, 3.6 down and 2 up");
  }
  evidence.Read("rotation", record.rotation, -360.0f, 360.0f);
  evidence.Read("size", record.size, 0.8f, 3.0f);
  return record;
}

}  // namespace

const std::vector<std::string>& ScanSettings::SubKinds() {
  static const std::vector<std::string> subKinds = {"Fingerprint", "DNA", "Weapon"};
  return subKinds;
}

std::string ScanSettings::PoolFolder(const std::string& subKind) {
  if (subKind == "DNA") return "sprites/dna/";
  if (subKind == "Weapon") return "sprites/weapons/";
  return "sprites/fingerprints/";
}

// Only the file name survives: "sprites/dna/a.svg" becomes "sprites/scan/hidden_a.svg". Pictures
// in different pools therefore need different file names.
std::string ScanSettings::HiddenPicture(const std::string& picture) {
  return "sprites/scan/hidden_" + std::filesystem::path(picture).filename().string();
}

// The suffix goes before the extension: "rooms/desk.svg" becomes "rooms/desk_scan.svg".
// generic_string keeps forward slashes on every platform.
std::string ScanSettings::LensPicture(const std::string& scene) {
  const std::filesystem::path path(scene);
  return (path.parent_path() / (path.stem().string() + "_scan" + path.extension().string())).generic_string();
}

std::shared_ptr<const ScanSettings> ScanSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown({MinigameSettingsReader::kSubKindField, kScene, kEvidence});
  auto record = std::make_shared<ScanSettings>();
  record->subKind = MinigameSettingsReader::ReadSubKind(settings, SubKinds());
  MinigameSettingsReader::RequirePicture(settings, kScene, record->scene);
  RequireFile(settings, kScene, LensPicture(record->scene));
  record->evidence = ReadEvidence(settings.Object(kEvidence), record->subKind);
  return record;
}

}  // namespace Vantor
