/*
 * Feeds JSON to the settings reader and checks the values and defaults it returns and the errors
 * it throws. Each refusal changes one field of the Valid settings, so the error can be traced to
 * that field.
 */
#include <gtest/gtest.h>

#include <string>

#include "minigames/draw_body/DrawBodySettings.h"

namespace drawtest {
namespace {

nlohmann::json Valid() {
  // nlohmann turns braces into an object when every item is a pair starting with a string, as at
  // the outer level; the number pairs in the path stay arrays.
  return {{"floor", "sprites/draw_body/floor_wood.svg"},
          {"shape", "sprites/draw_body/shape_sprawled.svg"},
          {"path", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}}};
}

std::shared_ptr<const Vantor::DrawBodySettings> Read(const nlohmann::json& settings) {
  return Vantor::DrawBodySettings::Read(
      engine::ContentReader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
}

TEST(DrawBodySettingsTest, ReadsThePathAndTheDefaults) {
  const auto settings = Read(Valid());
  ASSERT_EQ(settings->path.size(), 4u);
  EXPECT_EQ(settings->path[2], engine::Vec2(1.0f, 1.0f));
  EXPECT_TRUE(settings->weapon.empty());
  EXPECT_TRUE(settings->revealWeapon);
  EXPECT_EQ(settings->initialCompletion, 0.0f);
}

TEST(DrawBodySettingsTest, RefusesWhatCannotBeDrawnNamingTheField) {
  struct Case {
    const char* name;
    const char* field;
    nlohmann::json value;
    const char* says;
  };
  // A path of n curves needs 3n + 1 points: five points fit no whole n, and one means n = 0, no
  // curve at all. Messages count points from 0, so "point 2" is the third, {3.5, 1}.
  const Case cases[] = {
      {"five points", "path", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, "3n + 1"},
      {"one point", "path", {{0, 0}}, "3n + 1"},
      {"not a list", "path", "round the body", "list"},
      {"a point of three", "path", {{0, 0}, {1, 0, 0}, {1, 1}, {0, 1}}, "point 1"},
      {"out of view", "path", {{0, 0}, {1, 0}, {3.5, 1}, {0, 1}}, "point 2"},
      {"all drawn already", "initialCompletion", 1.0, "initialCompletion"},
      {"object off screen", "weaponPosition", {0.0, 7.0}, "weaponPosition"},
      {"no such picture", "weapon", "sprites/weapons/feather.svg", "weapon"},
      {"a misspelt field", "revealWeapons", false, "revealWeapons"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::json settings = Valid();
    // Replaces a field Valid has or adds one it lacks, such as the misspelt key.
    settings[c.field] = c.value;
    try {
      Read(settings);
      ADD_FAILURE() << "accepted";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("cases/test.json"), std::string::npos) << error.what();
    }
  }
  // Unlike weapon, path has no default, so leaving it out must throw.
  nlohmann::json noPath = Valid();
  noPath.erase("path");
  EXPECT_THROW(Read(noPath), std::exception);
}

}  // namespace
}  // namespace drawtest
