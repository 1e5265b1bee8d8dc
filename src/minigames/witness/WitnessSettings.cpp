/*
 * Turns the authored content of a witness step into a checked, read-only record. Read goes through
 * the fields in turn, and the first bad one ends it through Fail, so a caller gets either a
 * complete record or a ContentError. The helpers handle the optional fields and supply their
 * defaults.
 */
#include "minigames/witness/WitnessSettings.h"

#include "content/MinigameSettingsReader.h"

namespace Vantor {

namespace {

constexpr const char* kPartsActive = "partsActive";

// Five flags or none: a list of another length is a slip of the author's.
std::vector<bool> ReadPartsActive(const ContentReader& clue) {
  // A missing list gives the same empty result as an authored empty one, which stands for every
  // strip remembered.
  if (!clue.Has(kPartsActive)) return {};
  const nlohmann::json& list = clue.Node().at(kPartsActive);
  constexpr auto kCount = static_cast<std::size_t>(WitnessSettings::kStripCount);
  if (!list.is_array()) clue.Fail(kPartsActive, "expected a list of 5 booleans");
  // Lengths 0 and 5 pass; 3, for example, is refused with the number found.
  if (!list.empty() && list.size() != kCount)
    clue.Fail(kPartsActive, "expected 5 entries (top to bottom), found " + std::to_string(list.size()));
  std::vector<bool> parts;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_boolean())
      clue.Fail(std::string(kPartsActive) + "[" + std::to_string(i) + "]", "expected a boolean");
    parts.push_back(list[i].get<bool>());
  }
  return parts;
}

WitnessSettings::WitnessType ReadWitnessType(const ContentReader& settings) {
  // The field is optional, but a value that is present must match a name exactly, case included.
  if (!settings.Has("witnessType")) return WitnessSettings::WitnessType::Witness;
  std::string name;
  settings.Read("witnessType", name);
  if (name == "Witness") return WitnessSettings::WitnessType::Witness;
  if (name == "Partner") return WitnessSettings::WitnessType::Partner;
  // Fail throws, so no return is needed after it.
  settings.Fail("witnessType", "unknown value \"" + name + "\" (Witness or Partner)");
}

}  // namespace

std::shared_ptr<const WitnessSettings> WitnessSettings::Read(const ContentReader& settings) {
  // Refuses keys outside this list, so a misspelt optional field is reported instead of silently
  // taking its default.
  settings.RejectUnknown({"witnessType", "witness", "clues"});
  auto record = std::make_shared<WitnessSettings>();
  record->witnessType = ReadWitnessType(settings);
  MinigameSettingsReader::RequirePicture(settings, "witness", record->witness);
  const std::vector<ContentReader> clues = settings.ObjectList("clues");
  // Without a clue the questioning would never end.
  if (clues.empty() || clues.size() > kMaxClues)
    settings.Fail("clues", "expected 1 to " + std::to_string(kMaxClues) + " clues, found " +
                               std::to_string(clues.size()));
  for (const ContentReader& clue : clues) {
    clue.RejectUnknown({"image", kPartsActive});
    // The reference stays valid because the clue is filled in before the next emplace_back can
    // move the vector's elements.
    Clue& told = record->clues.emplace_back();
    MinigameSettingsReader::RequirePicture(clue, "image", told.image);
    told.partsActive = ReadPartsActive(clue);
  }
  return record;
}

}  // namespace Vantor
