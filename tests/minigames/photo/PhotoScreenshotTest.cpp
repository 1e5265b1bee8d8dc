#include <gtest/gtest.h>

#include "PhotoRig.h"
#include "content/CaseTemplate.h"
#include "minigames/common/MinigameKindList.h"
#include "minigames/find/FindAutoplay.h"
#include "minigames/photo/PhotoAutoplay.h"

namespace phototest {
namespace {

// The photo step at its start and once every piece is in the strip, then the
// find step showing the photo it took, drawn by the real software renderer at
// 540 x 960 into build/tests/photo-shots/, to be looked at whenever they change.
class PhotoScreenshotTest : public PhotoRig {};

TEST_F(PhotoScreenshotTest, PhotoAndFindAtTheirStartAndEnd) {
  WithPictures();
  StartPhoto(Authored(), {0.0f, 0.0f},
             {"sprites/photo/scene_kitchen.svg", "sprites/photo/mug.svg", "sprites/photo/book.svg",
              "sprites/photo/plant.svg", "sprites/photo/keys.svg"});
  RunSeconds(1.0f);
  ASSERT_TRUE(SaveScreenshot("photo-start"));
  // Midway: the viewfinder focusing on the knife.
  TouchAt(PieceOnScreen(0));
  RunSeconds(0.3f);
  ASSERT_TRUE(SaveScreenshot("photo-focusing"));
  Vantor::PhotoAutoplay player;
  for (int i = 0; i < 60 * 20 && photo->EvidenceCount() < 3; ++i) {
    player.Play(*photo, touch, false);
    Run(1);
  }
  ASSERT_EQ(photo->EvidenceCount(), 3);
  RunSeconds(0.9f);
  ASSERT_TRUE(SaveScreenshot("photo-end"));

  StartFind(/*trueIndex=*/1, /*textureIndex=*/0);
  RunSeconds(1.0f);
  ASSERT_TRUE(SaveScreenshot("find-start"));
  RunSeconds(4.0f);
  Vantor::FindAutoplay finder;
  for (int i = 0; i < 120 && heard.size() < 2; ++i) {
    finder.Play(*find, touch, false);
    Run(1);
  }
  ASSERT_EQ(heard, (std::vector<bool>{true, true}));
  Run(6);
  ASSERT_TRUE(SaveScreenshot("find-end"));
}

// The longer French lines still fit their cards.
TEST_F(PhotoScreenshotTest, FrenchTextsFitTheirCards) {
  texts.reset();  // one term table at a time
  texts = std::make_unique<engine::Localization>(CASEFILE_ASSETS_DIR "/i18n", "fr",
                                                 engine::NumberCulture::ForLanguage("fr"));
  WithPictures();
  StartPhoto();
  RunSeconds(0.8f);
  ASSERT_TRUE(SaveScreenshot("photo-start-fr"));
  StartFind();
  RunSeconds(0.8f);
  ASSERT_TRUE(SaveScreenshot("find-start-fr"));
}

// Each shipped photo scene, at its start and once every piece is in the strip.
TEST_F(PhotoScreenshotTest, EveryShippedPhotoSceneAtItsStartAndEnd) {
  const auto kinds = Vantor::ContentKinds(Vantor::AllMinigameKinds());
  for (const char* name : {"corner_diner", "professor_s_study", "back_alley_ambush", "garage_getaway"}) {
    SCOPED_TRACE(name);
    const Vantor::CaseTemplate level = Vantor::CaseTemplate::LoadFromFile(
        CASEFILE_ASSETS_DIR, std::string("cases/classic/") + name + ".json", kinds);
    ASSERT_EQ(level.minigames.front().kind, Vantor::MiniGameType::Photo);
    TearDown();
    photo = nullptr;
    find = nullptr;
    heard.clear();
    SetUp();
    WithPictures();
    StartShippedPhoto(level.minigames.front());
    RunSeconds(0.8f);
    ASSERT_TRUE(SaveScreenshot(std::string("scene-") + name + "-start"));
    Vantor::PhotoAutoplay player;
    for (int i = 0; i < 60 * 20 && heard.empty(); ++i) {
      player.Play(*photo, touch, false);
      Run(1);
    }
    ASSERT_EQ(heard, std::vector<bool>{true});
    ASSERT_TRUE(SaveScreenshot(std::string("scene-") + name + "-end"));
  }
}

}  // namespace
}  // namespace phototest
