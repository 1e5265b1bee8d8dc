/*
 * Reads a rotate step's settings and refuses combinations that cannot be played. The order follows
 * what depends on what: the evidence type decides the folder of the trace picture, and the object
 * must be loaded before a spot can be looked up in it. The start angle is checked last, as it
 * needs both the chosen spot and the start rotation.
 */
#include "minigames/rotate/RotateSettings.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"

namespace Vantor {

namespace {

constexpr const char* kEvidenceType = "evidenceType";
constexpr const char* kObject = "object";
constexpr const char* kTrace = "trace";
constexpr const char* kSpot = "spot";
constexpr const char* kStartRotation = "startRotation";
constexpr const char* kObjectFolder = "rotate/";

RotateSettings::Evidence ReadEvidence(const ContentReader& settings) {
  settings.Require(kEvidenceType);
  std::string text;
  settings.Read(kEvidenceType, text);
  // The match is exact, including case; other text ends in Fail().
  if (text == "Fingerprint") return RotateSettings::Evidence::Fingerprint;
  if (text == "DNA") return RotateSettings::Evidence::DNA;
  settings.Fail(kEvidenceType, "expected Fingerprint or DNA, found \"" + text + "\"");
}

}  // namespace

std::string RotateSettings::PoolFolder(Evidence evidence) {
  return evidence == Evidence::DNA ? "sprites/dna/" : "sprites/fingerprints/";
}

float RotateSettings::StartAngle(const RotateObject::Spot& spot, engine::Vec3 startRotation) {
  // The camera looks along +z, so a picture facing it faces -z.
  const engine::Vec3 facing = engine::Transform::EulerToQuat(startRotation) * spot.normal;
  // Rounding can push the product of two unit vectors slightly past 1, where acos gives no number.
  // A normal of (0, 0, -1) with no rotation gives cosine 1 and 0 degrees; one turned sideways
  // gives 90.
  const float cosine = std::clamp(glm::dot(facing, engine::Vec3{0.0f, 0.0f, -1.0f}), -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

std::shared_ptr<const RotateSettings> RotateSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown({kEvidenceType, kObject, kTrace, kSpot, kStartRotation});
  auto record = std::make_shared<RotateSettings>();
  record->evidenceType = ReadEvidence(settings);

  settings.Require(kObject);
  std::string file;
  settings.ReadFile(kObject, file);
  // rfind with position 0 looks at the start alone, so this tests for a prefix.
  if (file.rfind(kObjectFolder, 0) != 0)
    settings.Fail(kObject, "an object to turn is a file of rotate/, found " + file);
  record->object = RotateObject::Load(settings.AssetsRoot(), file);

  settings.Require(kTrace);
  settings.ReadPicture(kTrace, record->trace);
  const std::string folder = PoolFolder(record->evidenceType);
  if (record->trace.rfind(folder, 0) != 0)
    settings.Fail(kTrace, "this trace is a picture of " + folder + ", found " + record->trace);

  // With no spot named, the record keeps its default index.
  if (settings.Has(kSpot)) {
    std::string name;
    settings.Read(kSpot, name);
    const RotateObject::Spot* spot = record->object->FindSpot(name);
    if (spot == nullptr) settings.Fail(kSpot, file + " has no spot called \"" + name + "\"");
    // FindSpot() returns a pointer into this same vector, so the difference from its start is the
    // spot's index.
    record->spot = static_cast<std::size_t>(spot - record->object->spots.data());
  }
  settings.Read(kStartRotation, record->startRotation);
  if (StartAngle(record->Spot(), record->startRotation) < kMinStartAngle)
    settings.Fail(kStartRotation,
                  "the trace would face the camera from the start: turn it at least 60 degrees away");
  return record;
}

}  // namespace Vantor
