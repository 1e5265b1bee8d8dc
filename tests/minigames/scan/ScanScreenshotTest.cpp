/*
 * Drives both scan kinds through the real renderer and saves pictures for a person to look at,
 * with just enough checks to know that each picture shows the intended moment. StartScan and
 * StartSuspects each build a scene, make the step's manager, hook it to tick and run one second;
 * the tests then press, drag or tap through the touch driver and save. WithPictures has to come
 * before either of them, since it creates the assets the panels are given and the renderer the
 * screenshots use.
 */
#include <gtest/gtest.h>

#include "ScanRig.h"
#include "minigames/common/Scanner.h"
#include "minigames/scan/ScanKind.h"
#include "minigames/scan/ScanMinigameManager.h"
#include "minigames/scan/ScanMinigamePanel.h"
#include "minigames/scan/ScanSettings.h"
#include "minigames/scan_suspect/ScanSuspectKind.h"
#include "minigames/scan_suspect/ScanSuspectMinigameManager.h"
#include "minigames/scan_suspect/ScanSuspectMinigamePanel.h"
#include "minigames/scan_suspect/ScanSuspectSettings.h"

namespace scantest {
namespace {

using Vantor::ScanMinigameManager;
using Vantor::ScanSuspectMinigameManager;

// Pictures of both scan kinds on the shipped art, written to scan-shots/ in
// the working folder: each surface mid-scan and one scan done; each place
// with the glass over the carrier's pocket, and a pick.
class ScanScreenshotTest : public ScanRig {
 protected:
  ScanMinigameManager& StartScan(const nlohmann::json& settings) {
    BuildScene({0.0f, 0.0f}, [this](engine::Transform& root) {
      auto& panel = Vantor::Scene::MainScene::UI::ScanMinigamePanel::Create(root, assets.get());
      panel.Show();
    });
    step = Authored<Vantor::ScanSettings>(Vantor::MiniGameType::Scan, "Scan", settings, {0.0f, 0.0f});
    engine::GameObject& host = engine::GameObject::Create("Scan step");
    auto& manager = static_cast<ScanMinigameManager&>(Vantor::ScanKind().CreateManager()(host, step));
    manager.Init(0);
    // Tick keeps a reference to the manager just made, so a step started later has to replace it
    // before more frames are run.
    tick = [&manager] { manager.UpdateManager(); };
    // Time for the screen's fade-in to end, because the finger is not followed until then.
    RunSeconds(1.0f);
    return manager;
  }

  // The counterpart of StartScan for the suspect kind. It also keeps the panel in suspectPanel,
  // since the tests need its buttons and title; the pointer is good for the latest step alone.
  ScanSuspectMinigameManager& StartSuspects(const nlohmann::json& settings) {
    BuildScene({0.0f, 0.0f}, [this](engine::Transform& root) {
      suspectPanel = &Vantor::Scene::MainScene::UI::ScanSuspectMinigamePanel::Create(root, assets.get());
      suspectPanel->Show();
    });
    step = Authored<Vantor::ScanSuspectSettings>(Vantor::MiniGameType::ScanSuspect, "ScanSuspect", settings,
                                                 {0.0f, 0.0f});
    engine::GameObject& host = engine::GameObject::Create("ScanSuspect step");
    auto& manager =
        static_cast<ScanSuspectMinigameManager&>(Vantor::ScanSuspectKind().CreateManager()(host, step));
    manager.Init(0);
    tick = [&manager] { manager.UpdateManager(); };
    RunSeconds(1.0f);
    return manager;
  }

  Vantor::Scene::MainScene::UI::ScanSuspectMinigamePanel* suspectPanel = nullptr;
};

TEST_F(ScanScreenshotTest, EverySurfaceMidScanAndAScanDone) {
  WithPictures();
  struct Case {
    const char* scene;
    const char* type;
    const char* picture;
    engine::Vec2 at;
  };
  // The short scene name becomes a path, so kitchen gives sprites/scan/scene_kitchen.svg. The
  // positions are offsets from the step's place and differ in sign, so the evidence turns up in
  // different corners.
  for (const Case& c :
       {Case{"kitchen", "Fingerprint", "sprites/fingerprints/fingerprint_04.svg", {-1.1f, 0.9f}},
        Case{"desk", "DNA", "sprites/dna/dna_05.svg", {1.2f, -1.4f}},
        Case{"car", "Weapon", "sprites/weapons/axe.svg", {-1.0f, -2.0f}},
        Case{"bathroom", "Fingerprint", "sprites/fingerprints/fingerprint_10.svg", {1.3f, 1.5f}}}) {
    nlohmann::json settings = {
        {"type", c.type},
        {"scene", std::string("sprites/scan/scene_") + c.scene + ".svg"},
        {"evidence", {{"picture", c.picture}, {"position", {c.at.x, c.at.y}}, {"size", 1.8}}}};
    ScanMinigameManager& scan = StartScan(settings);
    const engine::Vec3 evidence = scan.Evidence().GetTransform().Position();
    // A little off the centre, so the lens shows the surface around the evidence.
    touch.Press(touch.ScreenPointOfWorld(evidence + engine::Vec3{0.25f, -0.2f, 0.0f}));
    // At 0.4 a second this fills about half the ring, so the picture shows a scan under way. The
    // finger stays down throughout.
    RunSeconds(1.3f);
    ASSERT_TRUE(scan.GetScanner().IsLoadingEvidence()) << c.scene;
    EXPECT_TRUE(SaveScreenshot("scan-shots", std::string("scan_") + c.scene + "_scanning"));
    if (std::string(c.scene) == "kitchen") {
      // Together with the 1.3 s before, this makes 3.1 s: more than the 2.5 s of a whole scan, and
      // less than the 3.25 s at which the win is reported.
      RunSeconds(1.8f);
      ASSERT_TRUE(scan.GetScanner().ScanFinished());
      EXPECT_TRUE(SaveScreenshot("scan-shots", "scan_kitchen_found"));
    }
    // The touch driver outlives the step, so the finger is lifted and one frame run for the
    // release to arrive; otherwise the press would carry over into the next surface.
    touch.Release();
    Run(1);
    Vantor::Level::minigameFinished = false;
  }
}

TEST_F(ScanScreenshotTest, EveryPlaceWithTheGlassOverThePocketAndAPick) {
  WithPictures();
  struct Case {
    const char* room;
    bool left;
    const char* decoy;
  };
  for (const Case& c :
       {Case{"checkpoint", true, "sprites/photo/phone.svg"}, Case{"lobby", false, "sprites/photo/keys.svg"},
        Case{"platform", true, "sprites/weapons/rope.svg"},
        Case{"street", false, "sprites/photo/wallet.svg"}}) {
    nlohmann::json settings = {{"isLeftSuspect", c.left},
                               {"leftSuspect", "sprites/faces/face_03.svg"},
                               {"rightSuspect", "sprites/faces/face_10.svg"},
                               {"weapon", "sprites/weapons/revolver.svg"},
                               {"decoy", c.decoy},
                               {"room", std::string("sprites/scan_suspect/room_") + c.room + ".svg"}};
    ScanSuspectMinigameManager& scan = StartSuspects(settings);
    // Suspects are numbered from the left: 0 is the left one, 1 the right.
    const int carrier = c.left ? 0 : 1;
    touch.Drag(touch.ScreenPointOfWorld(scan.ScannerTransform().GetTransform().Position()),
               touch.ScreenPointOfWorld(scan.PocketPosition(carrier)), 0.5f);
    // The drag takes 0.5 s, which leaves 0.2 s for the glass to come to rest over the pocket.
    RunSeconds(0.7f);
    EXPECT_TRUE(SaveScreenshot("scan-shots", std::string("suspect_") + c.room));
    if (std::string(c.room) == "checkpoint") {
      // In the checkpoint case the left suspect carries the weapon, so the first button is the
      // right answer and the step has to report a win.
      const auto& button = suspectPanel->FirstSuspectButton();
      touch.Tap(touch.ScreenPointOfUI(static_cast<const engine::ui::RectTransform&>(button.GetTransform())));
      // A few frames for the tap to be played and answered, few enough that the effect of the pick
      // is still in the picture.
      Run(8);
      ASSERT_EQ(heard, std::vector<bool>{true});
      EXPECT_TRUE(SaveScreenshot("scan-shots", "suspect_checkpoint_picked"));
    }
    Vantor::Level::minigameFinished = false;
  }
}

// The French titles and tags stay inside their boxes.
TEST_F(ScanScreenshotTest, BothScreensInFrench) {
  // The language picks both the texts and the number format, and has to be set before the panels
  // are built.
  WithPictures("fr");
  StartScan({{"type", "Weapon"},
             {"scene", "sprites/scan/scene_desk.svg"},
             {"evidence",
              {{"picture", "sprites/weapons/poison_bottle.svg"}, {"position", {1.0, 1.2}}, {"size", 2.0}}}});
  // Saved before the suspects are started, because that builds a new scene.
  EXPECT_TRUE(SaveScreenshot("scan-shots", "scan_desk_fr"));
  StartSuspects({{"isLeftSuspect", true},
                 {"leftSuspect", "sprites/faces/face_12.svg"},
                 {"rightSuspect", "sprites/faces/face_02.svg"},
                 {"weapon", "sprites/weapons/crowbar.svg"},
                 {"decoy", "sprites/photo/keys.svg"},
                 {"room", "sprites/scan_suspect/room_street.svg"}});
  EXPECT_EQ(suspectPanel->TitleText().GetText(), "QUI PORTE L'ARME ?");
  EXPECT_TRUE(SaveScreenshot("scan-shots", "suspect_street_fr"));
}

}  // namespace
}  // namespace scantest
