/*
 * Turns a step's authored content into a LieDetectorSettings record, checking field names,
 * required fields and prop kinds on the way. Optional fields left out keep the defaults from the
 * header.
 */
#include "minigames/lie_detector/LieDetectorSettings.h"

#include <array>

#include "content/MinigameSettingsReader.h"

namespace Vantor {

namespace {

// A new kind needs an entry here, a case in PropName and a case in the manager's BuildProp.
constexpr std::array kPropKinds{LieDetectorSettings::PropKind::Lamp, LieDetectorSettings::PropKind::Clock,
                                LieDetectorSettings::PropKind::Light};
// The lower limit stays above zero because the scale ends up in a picture width that AddPicture
// divides by.
constexpr float kMinPropScale = 0.25f;
constexpr float kMaxPropScale = 4.0f;

LieDetectorSettings::Prop ReadProp(const ContentReader& r) {
  r.RejectUnknown({"prop", "position", "scale"});
  r.Require("prop");
  r.Require("position");
  std::string name;
  r.Read("prop", name);
  LieDetectorSettings::Prop prop;
  bool known = false;
  for (const auto kind : kPropKinds) {
    // Matching is exact and uses PropName's spelling, so "Clock" is accepted and "clock" fails.
    if (name == LieDetectorSettings::PropName(kind)) {
      prop.kind = kind;
      known = true;
    }
  }
  if (!known) r.Fail("prop", "unknown prop \"" + name + "\" (Lamp, Clock or Light)");
  r.Read("position", prop.position);
  r.Read("scale", prop.scale, kMinPropScale, kMaxPropScale);
  return prop;
}

}  // namespace

const char* LieDetectorSettings::PropName(PropKind kind) {
  switch (kind) {
    case PropKind::Clock:
      return "Clock";
    case PropKind::Light:
      return "Light";
    case PropKind::Lamp:
      break;
  }
  return "Lamp";
}

std::shared_ptr<const LieDetectorSettings> LieDetectorSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown({"isLeftSuspect", "leftSuspect", "rightSuspect", "room", "props"});
  auto record = std::make_shared<LieDetectorSettings>();
  // Required although the field has a default, so a step cannot name the wrong liar by omission.
  settings.Require("isLeftSuspect");
  settings.Read("isLeftSuspect", record->isLeftSuspect);
  MinigameSettingsReader::RequirePicture(settings, "leftSuspect", record->leftSuspect);
  MinigameSettingsReader::RequirePicture(settings, "rightSuspect", record->rightSuspect);
  // Two copies of one face would leave nobody to tell apart.
  if (record->leftSuspect == record->rightSuspect)
    settings.Fail("rightSuspect", "the two suspects must be different people");
  if (settings.Has("room")) settings.ReadPicture("room", record->room);
  if (settings.Has("props")) {
    // Authored order is kept, and the manager builds its props in that order.
    for (const ContentReader& prop : settings.ObjectList("props")) record->props.push_back(ReadProp(prop));
  }
  return record;
}

}  // namespace Vantor
