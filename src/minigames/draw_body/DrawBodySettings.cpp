/*
 * Turns a step's authored node into a checked DrawBodySettings record. Read first turns away
 * unknown fields, then fills the record field by field, with ReadPath checking the outline's
 * count, form and range. The checks rely on Fail throwing, since the code after it uses the value
 * as good.
 */
#include "minigames/draw_body/DrawBodySettings.h"

#include <cmath>
#include <string>

#include "content/MinigameSettingsReader.h"
#include "engine/core/BezierSpline.h"

namespace Vantor {

namespace {

constexpr const char* kPath = "path";

std::vector<engine::Vec2> ReadPath(const ContentReader& settings) {
  settings.Require(kPath);
  const nlohmann::json& list = settings.Node().at(kPath);
  if (!list.is_array()) settings.Fail(kPath, "expected a list of [x, y] points");
  // Each curve after the first shares its start anchor with the one before: 2 curves take 7
  // points, and the limit of 301 makes 100.
  if (!engine::BezierSpline::IsValidCount(list.size()) || list.size() > DrawBodySettings::kMaxPathPoints) {
    settings.Fail(kPath, "expected 3n + 1 points (anchor, handle, handle, anchor...: 4, 7, 10... up to " +
                             std::to_string(DrawBodySettings::kMaxPathPoints) + "), found " +
                             std::to_string(list.size()));
  }
  std::vector<engine::Vec2> points;
  points.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& point = list[i];
    const std::string which = "point " + std::to_string(i);
    // The order matters: the elements are looked at only once the point is known to be an array of
    // two.
    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
      settings.Fail(kPath, which + ": expected [x, y]");
    const engine::Vec2 at{point[0].get<float>(), point[1].get<float>()};
    // Finiteness is tested apart, as a NaN compares false with the limits and would slip through
    // them.
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || std::fabs(at.x) > DrawBodySettings::kMaxPathX ||
        std::fabs(at.y) > DrawBodySettings::kMaxPathY) {
      settings.Fail(kPath, which + ": the outline stays in view, at most 2.8 across and 5 up or down");
    }
    points.push_back(at);
  }
  return points;
}

}  // namespace

std::shared_ptr<const DrawBodySettings> DrawBodySettings::Read(const ContentReader& settings) {
  // A new setting needs its name in this list as well as a read below.
  settings.RejectUnknown({"floor", "shape", kPath, "weapon", "weaponPosition", "weaponRotation",
                          "revealWeapon", "initialCompletion"});
  auto record = std::make_shared<DrawBodySettings>();
  MinigameSettingsReader::RequirePicture(settings, "floor", record->floor);
  MinigameSettingsReader::RequirePicture(settings, "shape", record->shape);
  record->path = ReadPath(settings);
  settings.ReadPicture("weapon", record->weapon);
  settings.Read("weaponPosition", record->weaponPosition);
  if (std::fabs(record->weaponPosition.x) > kMaxPathX || std::fabs(record->weaponPosition.y) > kMaxPathY)
    settings.Fail("weaponPosition", "the object lies in view, at most 2.8 across and 5 up or down");
  settings.Read("weaponRotation", record->weaponRotation, -360.0f, 360.0f);
  settings.Read("revealWeapon", record->revealWeapon);
  // The cap of 0.99 leaves some outline to draw: of 334 points, at most 330 are laid at the start.
  settings.Read("initialCompletion", record->initialCompletion, 0.0f, 0.99f);
  return record;
}

}  // namespace Vantor
