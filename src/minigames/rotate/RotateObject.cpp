/*
 * Turns an object's content file into a checked RotateObject. Load() parses the file and hands it
 * to Read(), which takes the model, then the blockers, then the spots. That order matters, since
 * each spot is tested against the blockers already read. A broken rule goes to Fail(), which does
 * not return, so a caller gets a complete record or none.
 */
#include "minigames/rotate/RotateObject.h"

#include <cmath>

#include "engine/render/MeshLoader.h"

namespace Vantor {

namespace {

// As the dot product of two unit vectors, 0.02 allows about 1.1 degrees off a right angle, enough
// for rounded numbers in a file.
constexpr float kSquareTolerance = 0.02f;

bool Inside(const RotateObject::Blocker& box, engine::Vec3 point) {
  const engine::Vec3 offset = glm::abs(point - box.center);
  const engine::Vec3 half = box.size * 0.5f;
  // The comparison is strict, so a point on a box's face counts as outside. A box 0.9 deep at the
  // origin has a half depth of 0.45, and a spot at z = -0.56 passes.
  return offset.x < half.x && offset.y < half.y && offset.z < half.z;
}

engine::Vec3 ReadDirection(const ContentReader& spot, const char* field) {
  engine::Vec3 direction{0.0f};
  spot.Require(field);
  spot.Read(field, direction);
  const float length = glm::length(direction);
  // Tested before the division below, which would otherwise divide by zero. Longer vectors are
  // fine: (0, 0, -2) becomes (0, 0, -1).
  if (length < 1e-4f) spot.Fail(field, "a direction cannot be zero");
  return direction / length;
}

RotateObject::Spot ReadSpot(const ContentReader& spot, const std::vector<RotateObject::Blocker>& blockers) {
  spot.RejectUnknown({"name", "position", "normal", "up", "size"});
  RotateObject::Spot record;
  spot.Require("name");
  spot.Read("name", record.name);
  if (record.name.empty()) spot.Fail("name", "a spot needs a name");
  spot.Require("position");
  spot.Read("position", record.position);
  // The limit is a straight distance and not a limit per axis: (1, 1, 1) is about 1.73 away and is
  // refused.
  if (glm::length(record.position) > RotateObject::kMaxReach)
    spot.Fail("position", "a spot lies on the object, within 1.5 units of its pivot");
  record.normal = ReadDirection(spot, "normal");
  record.up = ReadDirection(spot, "up");
  if (std::fabs(glm::dot(record.normal, record.up)) > kSquareTolerance)
    spot.Fail("up", "the picture's up must be square to its normal");
  spot.Read("size", record.size, 0.2f, 2.0f);
  for (const RotateObject::Blocker& blocker : blockers) {
    if (Inside(blocker, record.position))
      spot.Fail("position", "the spot is inside a blocker: the object would hide its own trace");
  }
  return record;
}

}  // namespace

// The result points into the spots vector, so it holds only while the object lives and that vector
// is unchanged.
const RotateObject::Spot* RotateObject::FindSpot(const std::string& name) const {
  for (const Spot& spot : spots) {
    if (spot.name == name) return &spot;
  }
  return nullptr;
}

std::shared_ptr<const RotateObject> RotateObject::Load(const std::filesystem::path& assetsRoot,
                                                       const std::string& file) {
  const nlohmann::json root = ContentReader::ParseFile(assetsRoot / file, file);
  return Read(ContentReader(root, file, "", assetsRoot), file);
}

std::shared_ptr<const RotateObject> RotateObject::Read(const ContentReader& object, const std::string& file) {
  object.RejectUnknown({"model", "blockers", "spots"});
  auto record = std::make_shared<RotateObject>();
  record->file = file;
  object.Require("model");
  record->model = engine::MeshLoader::Read(object.Object("model"));
  // Checking the corners is enough: a flat face between points inside a sphere stays inside it.
  for (const engine::Vec3& corner : record->model.vertices) {
    if (glm::length(corner) > kMaxReach)
      object.Fail("model", "the model reaches more than 1.5 units from its pivot: the camera would cut it");
  }
  object.Require("blockers");
  for (const ContentReader& blocker : object.ObjectList("blockers")) {
    blocker.RejectUnknown({"center", "size"});
    Blocker box;
    // The center may be left out, and the box then sits on the pivot.
    blocker.Read("center", box.center);
    blocker.Require("size");
    blocker.Read("size", box.size);
    if (box.size.x <= 0.0f || box.size.y <= 0.0f || box.size.z <= 0.0f)
      blocker.Fail("size", "a blocker has a size on every axis");
    record->blockers.push_back(box);
  }
  if (record->blockers.empty()) object.Fail("blockers", "an object blocks the view through it: give a box");
  object.Require("spots");
  for (const ContentReader& spot : object.ObjectList("spots")) {
    record->spots.push_back(ReadSpot(spot, record->blockers));
    // Compares the new spot with the ones before it: for the third, i takes 0 and 1, and for the
    // first the loop does not run.
    for (std::size_t i = 0; i + 1 < record->spots.size(); ++i) {
      if (record->spots[i].name == record->spots.back().name)
        spot.Fail("name", "two spots are called " + record->spots.back().name);
    }
  }
  if (record->spots.empty()) object.Fail("spots", "an object needs at least one spot for its trace");
  return record;
}

}  // namespace Vantor
