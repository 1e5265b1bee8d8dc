#include <gtest/gtest.h>

#include "RotateRig.h"

namespace rotatetest {
namespace {

// Each of the four objects at its start, half turned, and at its end (found,
// pulsing, the camera zoomed in), drawn by the real software renderer at
// 540 x 960 into build/tests/rotate-shots/, to be looked at whenever the
// objects or the camera change.
class RotateScreenshotTest : public RotateRig {};

struct Shot {
  const char* name;
  nlohmann::json settings;
};

std::vector<Shot> Shots() {
  auto step = [](const char* evidence, const char* object, const char* trace, const char* spot,
                 nlohmann::json start) {
    return nlohmann::json{{"evidenceType", evidence},
                          {"object", object},
                          {"trace", trace},
                          {"spot", spot},
                          {"startRotation", start}};
  };
  return {
      {"bottle", step("Fingerprint", "rotate/bottle.json", "sprites/fingerprints/fingerprint_04.svg", "label",
                      {10, 200, 0})},
      {"phone", step("Fingerprint", "rotate/phone.json", "sprites/fingerprints/fingerprint_07.svg", "screen",
                     {-15, 150, 0})},
      {"box", step("DNA", "rotate/box.json", "sprites/dna/dna_02.svg", "side", {20, -30, 0})},
      {"mug", step("DNA", "rotate/mug.json", "sprites/dna/dna_08.svg", "rim", {15, 160, 0})},
  };
}

TEST_F(RotateScreenshotTest, EveryObjectAtItsStartHalfTurnedAndFound) {
  bool first = true;
  for (const Shot& shot : Shots()) {
    SCOPED_TRACE(shot.name);
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    WithPictures();
    Start(shot.settings, {60.0f, 0.0f, 0.0f});
    RunSeconds(0.5f);
    const std::string name = std::string("rotate-") + shot.name;
    ASSERT_TRUE(SaveScreenshot(name + "-start"));
    Vantor::RotateAutoplay player;
    for (int i = 0; i < 45; ++i) {
      player.Play(*manager, touch, false);
      Run(1);
    }
    ASSERT_TRUE(SaveScreenshot(name + "-turning"));
    for (int i = 0; i < 60 * 20 && !manager->Founded(); ++i) {
      player.Play(*manager, touch, false);
      Run(1);
    }
    ASSERT_TRUE(manager->Founded());
    RunSeconds(0.1f);
    ASSERT_TRUE(SaveScreenshot(name + "-found"));
    RunSeconds(1.5f);
    ASSERT_TRUE(SaveScreenshot(name + "-end"));
  }
}

}  // namespace
}  // namespace rotatetest
