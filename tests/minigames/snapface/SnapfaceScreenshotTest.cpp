#include <gtest/gtest.h>

#include "SnapfaceRig.h"

namespace snapfacetest {
namespace {

// Every kind at its start and once complete, drawn by the real software
// renderer at 540 x 960 into build/tests/snapface-shots/, to be looked at
// whenever the board or its panel changes.
class SnapfaceScreenshotTest : public SnapfaceRig {
 protected:
  void PlayToTheEnd() {
    Vantor::SnapfaceAutoplay player;
    for (int i = 0; i < 60 * 40 && !manager->IsComplete(); ++i) {
      player.Play(*manager, touch, false);
      Run(1);
    }
    RunSeconds(1.3f);
  }
};

TEST_F(SnapfaceScreenshotTest, EveryKindAtItsStartAndComplete) {
  for (SnapfaceType kind :
       {SnapfaceType::Face, SnapfaceType::Weapon, SnapfaceType::DNA, SnapfaceType::Fingerprint}) {
    if (kind != SnapfaceType::Face) {
      TearDown();
      SetUp();
    }
    WithPictures();
    Start(Authored(kind));
    RunSeconds(1.5f);
    const std::string name = std::string("snapface-") + SnapfaceMinigameManager::TypeName(kind);
    ASSERT_TRUE(SaveScreenshot(name + "-start"));
    PlayToTheEnd();
    ASSERT_TRUE(manager->IsComplete());
    ASSERT_TRUE(SaveScreenshot(name + "-complete"));
  }
}

class SnapfaceFullSizeScreenshotTest : public SnapfaceRig {
 protected:
  SnapfaceFullSizeScreenshotTest() : SnapfaceRig(Screen(1080, 1920)) {}
};

TEST_F(SnapfaceFullSizeScreenshotTest, FaceAtTheReferenceSize) {
  WithPictures();
  Start(Authored(SnapfaceType::Face));
  RunSeconds(1.5f);
  ASSERT_TRUE(SaveScreenshot("snapface-Face-1080x1920"));
}

}  // namespace
}  // namespace snapfacetest
