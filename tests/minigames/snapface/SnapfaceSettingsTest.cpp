/*
 * Checks how the Snapface settings reader treats good and broken JSON. One complete node is read
 * as it stands or with a single member changed, and a second, minimal node shows the defaults.
 * Refusals are judged by the file and field that the thrown ContentError names.
 */
#include <gtest/gtest.h>

#include <optional>

#include "content/ContentError.h"
#include "minigames/snapface/SnapfaceSettings.h"

namespace Vantor {
namespace {

using nlohmann::json;

// Three decoys rather than the default of four, so a reader that ignored the field would fail the
// test.
json Authored() {
  return json{{"type", "Face"},
              {"targetSprite", "sprites/faces/face_04.svg"},
              {"activeParts", {true, false, true, true, false}},
              {"finalFaceSprite", "sprites/suspects/portrait_04.svg"},
              {"otherPartCount", 3}};
}

// The "settings" path given here is the prefix of the field names expected below, such as
// settings.activeParts[1].
std::shared_ptr<const SnapfaceSettings> ReadNode(const json& node) {
  return SnapfaceSettings::Read(
      ContentReader(node, "cases/classic/test.json", "settings", CASEFILE_ASSETS_DIR));
}

TEST(SnapfaceSettingsTest, ReadsEveryAuthoredField) {
  const auto settings = ReadNode(Authored());
  EXPECT_EQ(settings->subKind, "Face");
  EXPECT_EQ(settings->targetSprite, "sprites/faces/face_04.svg");
  EXPECT_EQ(settings->activeParts, (std::vector<bool>{true, false, true, true, false}));
  EXPECT_EQ(settings->finalFaceSprite, "sprites/suspects/portrait_04.svg");
  EXPECT_EQ(settings->otherPartCount, 3);
}

TEST(SnapfaceSettingsTest, OptionalFieldsDefaultToEveryStripKnownNoFlipAndFourDecoys) {
  const auto settings = ReadNode(json{{"type", "Weapon"}, {"targetSprite", "sprites/weapons/knife.svg"}});
  EXPECT_TRUE(settings->activeParts.empty());
  EXPECT_TRUE(settings->finalFaceSprite.empty());
  EXPECT_EQ(settings->otherPartCount, 4);
}

struct BrokenSettings {
  const char* name;
  const char* member;
  std::optional<json> value;  // nullopt: remove the member
  const char* field;
};

class SnapfaceBrokenSettingsTest : public ::testing::TestWithParam<BrokenSettings> {};

TEST_P(SnapfaceBrokenSettingsTest, IsRefusedNamingFileAndField) {
  json node = Authored();
  // Assigning through the member name adds the member when the node lacks it, which is how the
  // misspelt case gets an extra unknown name beside the valid ones.
  if (GetParam().value.has_value())
    node[GetParam().member] = *GetParam().value;
  else
    node.erase(GetParam().member);
  // A successful read lands on ADD_FAILURE, and an exception of another type escapes the catch and
  // fails the test as well.
  try {
    ReadNode(node);
    ADD_FAILURE() << "read";
  } catch (const ContentError& error) {
    EXPECT_EQ(error.File(), "cases/classic/test.json");
    EXPECT_EQ(error.Field(), GetParam().field);
  }
}

// A wrong length is reported on the array, settings.activeParts, while a wrong element carries its
// index: the number 1 in second place gives settings.activeParts[1]. The name of a case becomes
// part of its test name, so gtest needs these unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, SnapfaceBrokenSettingsTest,
    ::testing::Values(
        BrokenSettings{"NoTarget", "targetSprite", std::nullopt, "settings.targetSprite"},
        BrokenSettings{"MissingTarget", "targetSprite", json("sprites/faces/nobody.svg"),
                       "settings.targetSprite"},
        BrokenSettings{"NoType", "type", std::nullopt, "settings.type"},
        BrokenSettings{"FourStrips", "activeParts", json({true, true, true, true}), "settings.activeParts"},
        BrokenSettings{"StripFlagNotBool", "activeParts", json({true, 1, true, true, true}),
                       "settings.activeParts[1]"},
        BrokenSettings{"NoDecoys", "otherPartCount", json(0), "settings.otherPartCount"},
        BrokenSettings{"DecoysNotWhole", "otherPartCount", json(2.5), "settings.otherPartCount"},
        BrokenSettings{"MissingFinalPicture", "finalFaceSprite", json("sprites/nothing.svg"),
                       "settings.finalFaceSprite"},
        BrokenSettings{"Misspelt", "activeParsts", json::array(), "settings.activeParsts"}),
    [](const ::testing::TestParamInfo<BrokenSettings>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vantor
