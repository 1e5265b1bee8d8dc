/*
 * Reads a suspect-scan step and checks it while the content loads, so that a missing picture is
 * reported against its field and not discovered during play. The small path functions derive the
 * X-ray, glass, coat and head pictures from the authored names. Read uses them to check the forms
 * it requires, and the manager uses them again to build the scene, so both agree on the file
 * names.
 */
#include "minigames/scan_suspect/ScanSuspectSettings.h"

#include <algorithm>
#include <filesystem>

#include "content/MinigameSettingsReader.h"

namespace Vantor {

namespace {

constexpr const char* kFolder = "sprites/scan_suspect/";

void RequireFile(const ContentReader& reader, const char* field, const std::string& picture,
                 const std::string& what) {
  if (!std::filesystem::exists(reader.AssetsRoot() / picture))
    reader.Fail(field, "no " + what + " " + picture);
}

void RequireFace(const ContentReader& settings, const char* field, std::string& out) {
  MinigameSettingsReader::RequirePicture(settings, field, out);
  // rfind with position 0 matches only at the start, so this is a prefix test.
  if (out.rfind("sprites/faces/", 0) != 0)
    settings.Fail(field, "a suspect is a whole face of sprites/faces/, found " + out);
  RequireFile(settings, field, ScanSuspectSettings::HeadPicture(out), "standing form");
}

}  // namespace

const std::vector<std::string>& ScanSuspectSettings::Coats() {
  static const std::vector<std::string> coats = {"trench", "hoodie"};
  return coats;
}

std::string ScanSuspectSettings::XrayPicture(const std::string& picture) {
  // The folder is dropped: sprites/weapons/NAME.svg becomes sprites/scan_suspect/xray_NAME.svg.
  // Pictures of the same name in different folders therefore share one X-ray.
  return std::string(kFolder) + "xray_" + std::filesystem::path(picture).filename().string();
}

std::string ScanSuspectSettings::LensPicture(const std::string& room) {
  const std::filesystem::path path(room);
  // room_checkpoint.svg becomes room_checkpoint_scan.svg in the same folder; generic_string keeps
  // forward slashes on every platform.
  return (path.parent_path() / (path.stem().string() + "_scan" + path.extension().string())).generic_string();
}

std::string ScanSuspectSettings::CoatPicture(const std::string& coat, bool xray) {
  return std::string(kFolder) + "coat_" + coat + (xray ? "_xray.svg" : ".svg");
}

std::string ScanSuspectSettings::HeadPicture(const std::string& face) {
  const std::string name = std::filesystem::path(face).filename().string();
  // face_NN.svg -> head_NN.svg
  return std::string(kFolder) + "head_" + (name.rfind("face_", 0) == 0 ? name.substr(5) : name);
}

std::shared_ptr<const ScanSuspectSettings> ScanSuspectSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown(
      {"isLeftSuspect", "leftSuspect", "rightSuspect", "weapon", "decoy", "room", "coats"});
  auto record = std::make_shared<ScanSuspectSettings>();
  // The record defaults to true, so the field is demanded outright rather than letting an omission
  // make the left suspect the culprit.
  settings.Require("isLeftSuspect");
  settings.Read("isLeftSuspect", record->isLeftSuspect);
  RequireFace(settings, "leftSuspect", record->leftSuspect);
  RequireFace(settings, "rightSuspect", record->rightSuspect);
  if (record->leftSuspect == record->rightSuspect)
    settings.Fail("rightSuspect", "the two suspects must differ");

  MinigameSettingsReader::RequirePicture(settings, "weapon", record->weapon);
  if (record->weapon.rfind("sprites/weapons/", 0) != 0)
    settings.Fail("weapon", "the weapon is a picture of sprites/weapons/, found " + record->weapon);
  RequireFile(settings, "weapon", XrayPicture(record->weapon), "X-ray form");
  // Unlike the weapon, the decoy may come from any folder, as long as it differs from the weapon
  // and has an X-ray form.
  MinigameSettingsReader::RequirePicture(settings, "decoy", record->decoy);
  if (record->decoy == record->weapon) settings.Fail("decoy", "the other suspect must carry something else");
  RequireFile(settings, "decoy", XrayPicture(record->decoy), "X-ray form");

  if (settings.Has("room")) settings.ReadPicture("room", record->room);
  // Checked for the default room too, not just for an authored one.
  RequireFile(settings, "room", LensPicture(record->room), "looking-glass form");
  if (settings.Has("coats")) {
    std::vector<std::string> coats;
    settings.Read("coats", coats);
    // Fail throws, so the loop below can index both entries. The same coat twice is accepted, and
    // without the field the record keeps trench and hoodie.
    if (coats.size() != 2) settings.Fail("coats", "two coats, left then right");
    for (std::size_t i = 0; i < 2; ++i) {
      if (std::find(Coats().begin(), Coats().end(), coats[i]) == Coats().end())
        settings.Fail("coats", "a coat is \"trench\" or \"hoodie\", found \"" + coats[i] + "\"");
      record->coats[i] = coats[i];
    }
  }
  return record;
}

}  // namespace Vantor
