/*
 * Checks how rotate steps and their objects are read from JSON, without starting a step or drawing
 * anything. The step tests take one sound set of settings, change or remove a single field, and
 * pass it through ReadSettings; a refusal has to arrive as a ContentError that names the field at
 * fault. The object tests load the shipped object files from the assets folder, then read a small
 * object built in place whose spot lies inside its own blocker.
 */
#include <gtest/gtest.h>

#include "RotateRig.h"
#include "content/ContentError.h"

namespace rotatetest {
namespace {

using Vantor::RotateObject;
using Vantor::RotateSettings;

// Sound settings with one field replaced. A null value takes the field out instead, so one helper
// serves both the wrong-value and the missing-field cases.
nlohmann::json With(const char* field, nlohmann::json value) {
  nlohmann::json settings = {{"evidenceType", "Fingerprint"},
                             {"object", "rotate/mug.json"},
                             {"trace", "sprites/fingerprints/fingerprint_02.svg"},
                             {"spot", "front"},
                             {"startRotation", {0, 120, 0}}};
  if (value.is_null()) {
    settings.erase(field);
  } else {
    settings[field] = value;
  }
  return settings;
}

TEST(RotateSettingsTest, ReadsTheObjectItsSpotAndTheStart) {
  nlohmann::json authored = With("spot", "rim");
  authored["evidenceType"] = "DNA";
  authored["trace"] = "sprites/dna/dna_05.svg";
  const auto settings = ReadSettings(authored);
  EXPECT_EQ(settings->evidenceType, RotateSettings::Evidence::DNA);
  EXPECT_EQ(settings->trace, "sprites/dna/dna_05.svg");
  EXPECT_EQ(settings->Spot().name, "rim");
  EXPECT_EQ(settings->startRotation, engine::Vec3(0, 120, 0));
  EXPECT_FALSE(settings->object->model.triangles.empty());
  // The start has to leave the trace turned well away from the camera, here by 60 degrees or more,
  // or the player would have nothing to turn. The refusal cases below try a start of 20 degrees on
  // the front spot.
  EXPECT_GE(RotateSettings::StartAngle(settings->Spot(), settings->startRotation), 60.0f);
}

TEST(RotateSettingsTest, RefusesAStepThatCannotBePlayedNamingTheField) {
  struct Case {
    nlohmann::json settings;
    const char* field;
  };
  const Case cases[] = {
      {With("evidenceType", "Weapon"), "settings.evidenceType"},
      {With("evidenceType", nullptr), "settings.evidenceType"},
      {With("object", "sprites/reveal_brush/glass.svg"), "settings.object"},
      {With("object", "rotate/teapot.json"), "settings.object"},
      {With("trace", "sprites/dna/dna_01.svg"), "settings.trace"},
      {With("trace", nullptr), "settings.trace"},
      {With("spot", "handle"), "settings.spot"},
      // The trace would face the camera before the player did anything.
      {With("startRotation", {0, 20, 0}), "settings.startRotation"},
      {With("colour", "red"), "settings.colour"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings.dump());
    try {
      ReadSettings(c.settings);
      ADD_FAILURE() << "accepted";
    } catch (const engine::ContentError& error) {
      EXPECT_EQ(error.Field(), c.field);
    }
  }
}

TEST(RotateObjectTest, EveryShippedObjectLoadsWithItsSpotsOutsideItsBlockers) {
  for (const char* file : {"rotate/bottle.json", "rotate/phone.json", "rotate/box.json", "rotate/mug.json"}) {
    SCOPED_TRACE(file);
    const auto object = RotateObject::Load(CASEFILE_ASSETS_DIR, file);
    EXPECT_GE(object->spots.size(), 2u);
    EXPECT_FALSE(object->blockers.empty());
    // Twelve triangles are what a plain closed box takes, two for each of its six faces.
    EXPECT_GE(object->model.triangles.size(), 12u);
  }
}

TEST(RotateObjectTest, RefusesASpotThatTheObjectWouldHide) {
  // The spot lies 0.1 from the origin on each axis, well inside the blocker of size 1 centred
  // there.
  const nlohmann::json object = {
      {"model", {{"vertices", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, {"faces", {{{"corners", {0, 1, 2}}}}}}},
      {"blockers", {{{"center", {0, 0, 0}}, {"size", {1, 1, 1}}}}},
      {"spots",
       {{{"name", "inside"}, {"position", {0.1, 0.1, 0.1}}, {"normal", {0, 0, -1}}, {"up", {0, 1, 0}}}}}};
  try {
    RotateObject::Read(engine::ContentReader(object, "rotate/bad.json", "", CASEFILE_ASSETS_DIR),
                       "rotate/bad.json");
    ADD_FAILURE() << "accepted";
  } catch (const engine::ContentError& error) {
    // The path carries the index in the list, so an author with several spots can tell which one
    // is hidden.
    EXPECT_EQ(error.Field(), "spots[0].position");
  }
}

}  // namespace
}  // namespace rotatetest
