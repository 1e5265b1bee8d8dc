/*
 * Checks the lie-detector settings reader against one good JSON node and a table of single changes
 * to it. Authored returns a fresh node on each call, and ReadNode runs the reader on it with a
 * fixed file name and the path prefix "settings". A broken case must raise an error that holds
 * both that file name and the full path of the field at fault.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/ContentError.h"
#include "minigames/lie_detector/LieDetectorSettings.h"

namespace Vantor {
namespace {

using nlohmann::json;

json Authored() {
  return json{{"isLeftSuspect", false},
              {"leftSuspect", "sprites/suspects/portrait_02.svg"},
              {"rightSuspect", "sprites/suspects/portrait_05.svg"},
              {"room", "sprites/lie_detector/room_brick.svg"},
              {"props", {{{"prop", "Clock"}, {"position", {1.5, 2.5}}, {"scale", 0.5}}}}};
}

std::shared_ptr<const LieDetectorSettings> ReadNode(const json& node) {
  return LieDetectorSettings::Read(
      ContentReader(node, "cases/classic/test.json", "settings", CASEFILE_ASSETS_DIR));
}

TEST(LieDetectorSettingsTest, ReadsEveryAuthoredFieldAndDefaultsTheRoom) {
  const auto settings = ReadNode(Authored());
  EXPECT_FALSE(settings->isLeftSuspect);
  // With isLeftSuspect false, Liar() has to give the right suspect's picture.
  EXPECT_EQ(settings->Liar(), "sprites/suspects/portrait_05.svg");
  EXPECT_EQ(settings->room, "sprites/lie_detector/room_brick.svg");
  ASSERT_EQ(settings->props.size(), 1u);
  EXPECT_EQ(settings->props[0].kind, LieDetectorSettings::PropKind::Clock);
  EXPECT_FLOAT_EQ(settings->props[0].position.x, 1.5f);
  EXPECT_FLOAT_EQ(settings->props[0].scale, 0.5f);

  // Room and props are optional: without them the reader falls back to the default room and an
  // empty list.
  json bare = Authored();
  bare.erase("room");
  bare.erase("props");
  const auto plain = ReadNode(bare);
  EXPECT_EQ(plain->room, LieDetectorSettings::kDefaultRoom);
  EXPECT_TRUE(plain->props.empty());
}

struct BrokenSettings {
  // Also used as the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  // Edits a good node in place, so this one change accounts for the refusal.
  std::function<void(json&)> change;
  const char* field;
};

class LieDetectorBrokenSettingsTest : public ::testing::TestWithParam<BrokenSettings> {};

TEST_P(LieDetectorBrokenSettingsTest, IsRefusedNamingTheFileAndTheField) {
  json node = Authored();
  GetParam().change(node);
  try {
    ReadNode(node);
    // FAIL records the failure and returns; it throws no ContentError, so the handler below cannot
    // take it for a refusal.
    FAIL() << "accepted";
  } catch (const ContentError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("cases/classic/test.json"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().field), std::string::npos) << message;
  }
}

// Apart from missing and mistyped fields, the table covers values that parse but cannot be used: a
// picture that is not there, a path that leaves the assets folder, a scale of 40. A repeated
// suspect is reported on the right-hand field.
INSTANTIATE_TEST_SUITE_P(
    Cases, LieDetectorBrokenSettingsTest,
    ::testing::Values(
        BrokenSettings{"NoLiar", [](json& n) { n.erase("isLeftSuspect"); }, "settings.isLeftSuspect"},
        BrokenSettings{"LiarNotABool", [](json& n) { n["isLeftSuspect"] = "left"; },
                       "settings.isLeftSuspect"},
        BrokenSettings{"NoLeftSuspect", [](json& n) { n.erase("leftSuspect"); }, "settings.leftSuspect"},
        BrokenSettings{"MissingPicture", [](json& n) { n["rightSuspect"] = "sprites/suspects/nobody.svg"; },
                       "settings.rightSuspect"},
        BrokenSettings{"SamePersonTwice", [](json& n) { n["rightSuspect"] = n["leftSuspect"]; },
                       "settings.rightSuspect"},
        BrokenSettings{"RoomOutsideAssets", [](json& n) { n["room"] = "../secret.svg"; }, "settings.room"},
        BrokenSettings{"UnknownProp", [](json& n) { n["props"][0]["prop"] = "Lmp"; },
                       "settings.props[0].prop"},
        BrokenSettings{"PropWithoutPlace", [](json& n) { n["props"][0].erase("position"); },
                       "settings.props[0].position"},
        BrokenSettings{"HugeProp", [](json& n) { n["props"][0]["scale"] = 40; }, "settings.props[0].scale"},
        BrokenSettings{"UnknownField", [](json& n) { n["liar"] = "left"; }, "settings.liar"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vantor
