#include <gtest/gtest.h>

#include "RevealBrushRig.h"

namespace brushtest {
namespace {

// Each of the four objects at its start, halfway through brushing and at its
// end, drawn by the real software renderer at 540 x 960 into
// build/tests/reveal-brush-shots/, to be looked at whenever the bench changes.
class RevealBrushScreenshotTest : public RevealBrushRig {};

struct Bench {
  const char* name;
  nlohmann::json settings;
};

std::vector<Bench> Benches() {
  auto trace = [](const char* picture, double x, double y, double rotation) {
    return nlohmann::json{{"picture", picture}, {"position", {x, y}}, {"rotation", rotation}};
  };
  return {
      {"glass",
       {{"type", "Fingerprint"},
        {"object", "sprites/reveal_brush/glass.svg"},
        {"traces",
         {trace("sprites/fingerprints/fingerprint_05.svg", -0.3, 0.9, -12),
          trace("sprites/fingerprints/fingerprint_02.svg", 0.35, -0.8, 18)}}}},
      {"knife",
       {{"type", "Fingerprint"},
        {"object", "sprites/reveal_brush/knife.svg"},
        {"traces", {trace("sprites/fingerprints/fingerprint_09.svg", 0.0, -1.1, 0)}}}},
      {"door_handle",
       {{"type", "DNA"},
        {"object", "sprites/reveal_brush/door_handle.svg"},
        {"traces", {trace("sprites/dna/dna_04.svg", -0.4, 0.7, 0)}}}},
      {"phone",
       {{"type", "DNA"},
        {"object", "sprites/reveal_brush/phone.svg"},
        {"traces",
         {trace("sprites/dna/dna_02.svg", 0.2, 0.6, 20), trace("sprites/dna/dna_06.svg", -0.2, -0.9, -10)}}}},
  };
}

TEST_F(RevealBrushScreenshotTest, EveryObjectAtItsStartMidBrushAndEnd) {
  bool first = true;
  for (const Bench& bench : Benches()) {
    SCOPED_TRACE(bench.name);
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    WithPictures();
    Start(bench.settings);
    RunSeconds(0.6f);
    const std::string name = std::string("brush-") + bench.name;
    ASSERT_TRUE(SaveScreenshot(name + "-start"));
    // Halfway into the first trace, the finger still down and the powder flying.
    Vantor::RevealBrushAutoplay player;
    for (int i = 0; i < 60; ++i) {
      player.Play(*manager, touch, false);
      Run(1);
    }
    ASSERT_TRUE(SaveScreenshot(name + "-mid"));
    for (int i = 0; i < 60 * 12 && !manager->AllFound(); ++i) {
      player.Play(*manager, touch, false);
      Run(1);
    }
    ASSERT_TRUE(manager->AllFound());
    Lift();
    RunSeconds(RevealBrushMinigameManager::kEndDelay + 0.1f);
    ASSERT_TRUE(SaveScreenshot(name + "-end"));
  }
}

TEST_F(RevealBrushScreenshotTest, TheLongerFrenchTitleFitsItsBox) {
  // One term table at a time: the English one goes first.
  texts.reset();
  texts = std::make_unique<engine::Localization>(CASEFILE_ASSETS_DIR "/i18n", "fr",
                                                 engine::NumberCulture::ForLanguage("fr"));
  WithPictures();
  Start(Benches()[3].settings);
  RunSeconds(1.0f);
  EXPECT_EQ(panel->TitleText(), "TROUVEZ LES TRACES D'ADN");
  ASSERT_TRUE(SaveScreenshot("brush-phone-fr-start"));
}

}  // namespace
}  // namespace brushtest
