/*
 * Builds a playable face-assembly board inside a headless app and drives it frame by frame. A test
 * may call WithPictures first, then calls Start with settings such as those from Authored, and
 * after that moves time on through Run, RunSeconds or Swipe. Start fills in manager and panel,
 * which the driving helpers use, so it has to come before them. Results arrive through the static
 * onFinishedDelay event and are kept with the frame they were heard in.
 */
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HarnessTouch.h"
#include "app/RootRig.h"
#include "cases/AMinigameManager.h"
#include "cases/Level.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/NumberCulture.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fakes/RecordingHaptics.h"
#include "input/InputManager.h"
#include "input/SlideArea.h"
#include "minigames/snapface/SnapfaceAutoplay.h"
#include "minigames/snapface/SnapfaceKind.h"
#include "minigames/snapface/SnapfaceMinigameManager.h"
#include "minigames/snapface/SnapfaceMinigamePanel.h"
#include "minigames/snapface/SnapfaceSettings.h"
#include "root/GameRandom.h"
#include "ui/GameFonts.h"

namespace snapfacetest {

using Vantor::SnapfaceMinigameManager;
using Vantor::Scene::MainScene::UI::SnapfaceMinigamePanel;
using SnapfaceType = SnapfaceMinigameManager::SnapfaceType;

// Numbers start at 1 and are padded to two digits: the stem "sprites/dna/dna_" with a count of 8
// gives dna_01.svg to dna_08.svg, and from 10 on the extra zero is dropped. A count of 0 gives an
// empty list.
inline std::vector<std::string> Numbered(const std::string& stem, int count) {
  std::vector<std::string> pictures;
  for (int i = 1; i <= count; ++i) {
    pictures.push_back(stem + (i < 10 ? "0" : "") + std::to_string(i) + ".svg");
  }
  return pictures;
}

// A face-assembly step on the real root, with the main scene's parts it
// needs: a camera at the step's place, a canvas with the touch surface and the
// panel, pointer routing, 2D touch areas, tweens and the software renderer.
// The pools are the band-cut pictures of docs/art.md.
class SnapfaceRig : public apptest::RootRig {
 protected:
  static harness::HeadlessHarness::Options Screen(int width, int height) {
    harness::HeadlessHarness::Options options;
    options.windowSize = {width, height};
    return options;
  }

  SnapfaceRig() : RootRig(Screen(540, 960)) {}
  explicit SnapfaceRig(harness::HeadlessHarness::Options options) : RootRig(options) {}

  void SetUp() override {
    RootRig::SetUp();
    content.assets.faceSprites = Numbered("sprites/faces/face_", 8);
    content.assets.weaponSprites = {"sprites/weapons/knife.svg",      "sprites/weapons/revolver.svg",
                                    "sprites/weapons/hammer.svg",     "sprites/weapons/crowbar.svg",
                                    "sprites/weapons/wrench.svg",     "sprites/weapons/axe.svg",
                                    "sprites/weapons/candlestick.svg"};
    content.assets.dnaSprites = Numbered("sprites/dna/dna_", 8);
    content.assets.fingerprintSprites = Numbered("sprites/fingerprints/fingerprint_", 8);
    services.haptics = &motor;
    texts = std::make_unique<engine::Localization>(CASEFILE_ASSETS_DIR "/i18n", "en",
                                                   engine::NumberCulture::ForLanguage("en"));
    // The Level flags are static, so a value left by an earlier test would otherwise carry into
    // this one.
    Vantor::Level::minigameFinished = false;
    Vantor::Level::minigameSkipped = false;
    // A fixed seed makes the draws from GameRandom repeat from run to run.
    Vantor::GameRandom::Seed(7);
    harness.App().AddSystem(input, -10);
    harness.App().AddSystem(events, -5);
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    // The handler copies the current value of frame, which Run raises before it calls
    // UpdateManager: in a fresh rig, a result raised by the fifth UpdateManager is stamped 5.
    finished = Vantor::AMinigameManager::onFinishedDelay.Subscribe([this](bool win) {
      finishedWin = win;
      finishedAtFrame = frame;
    });
  }

  void TearDown() override {
    // input and events are members of the rig, so they are taken out of the app before the base
    // class tears it down. SetUp adds them again, which lets one test run TearDown and SetUp
    // between boards.
    harness.App().RemoveSystem(events);
    harness.App().RemoveSystem(input);
    RootRig::TearDown();
    texts.reset();
    Vantor::UI::GameFonts::Reset();
    engine::ui::Text::SetDefaultFont(nullptr);
  }

  // Pictures drawn for real (for screenshots); without it the board runs on
  // picture names only.
  void WithPictures() {
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"));
    Vantor::UI::GameFonts::LoadDisplay(CASEFILE_ASSETS_DIR "/fonts");
    // Drawn only for the screenshots: the software renderer is slow in a debug build.
    rendering = engine::RenderSystem::CreateFor(harness.App());
    assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, folder);
    assets->SetRenderer(&rendering->Renderer());
    // The scale is relative to the 1920-high reference canvas: a 960-pixel screen rasterises
    // pictures at 0.5, a 1920-pixel one at 1.0.
    assets->SetRasterScale(static_cast<float>(rendering->Renderer().ScreenHeight()) / 1920.0f);
  }

  static nlohmann::json Authored(SnapfaceType type) {
    switch (type) {
      case SnapfaceType::Weapon:
        return {{"type", "Weapon"}, {"targetSprite", "sprites/weapons/hammer.svg"}};
      case SnapfaceType::DNA:
        return {{"type", "DNA"}, {"targetSprite", "sprites/dna/dna_03.svg"}};
      case SnapfaceType::Fingerprint:
        return {{"type", "Fingerprint"}, {"targetSprite", "sprites/fingerprints/fingerprint_05.svg"}};
      case SnapfaceType::Face:
        break;
    }
    // Strips 0, 1 and 3 are flagged active, 2 and 4 are not. otherPartCount is left out, so the
    // reader's default applies.
    return {{"type", "Face"},
            {"targetSprite", "sprites/faces/face_04.svg"},
            {"activeParts", {true, true, false, true, false}},
            {"finalFaceSprite", "sprites/suspects/portrait_04.svg"}};
  }

  // The step at world (x, y) = `place`, started as the case runner starts it.
  SnapfaceMinigameManager& Start(const nlohmann::json& settings, engine::Vec2 place = {0.0f, 0.0f}) {
    StartRoot();
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    // Orthographic size is half the visible height, so the view is 10 world units high.
    // WorldPerPixel has that 10 written in: on a 960-pixel screen one pixel is about 0.0104 units.
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.0f;
    cameraObject.GetTransform().SetPosition({place.x, place.y, -3.0f});

    engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
    canvasObject.AddComponent<engine::ui::RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.SetReferenceResolution({1080.0f, 1920.0f});
    // assets is null unless WithPictures ran before Start, because the pointer is handed over
    // here.
    panel = &SnapfaceMinigamePanel::Create(canvasObject.GetTransform(), assets.get());
    Vantor::SlideArea& surface = Vantor::SlideArea::Create(canvasObject.GetTransform());
    engine::GameObject::Create("InputManager")
        .AddComponent<Vantor::InputManager>()
        .SetSlideAreas(&surface, nullptr);

    step.kind = Vantor::MiniGameType::Snapface;
    step.kindName = "Snapface";
    step.position = {place.x, place.y, 0.0f};
    step.settings = Vantor::SnapfaceSettings::Read(
        engine::ContentReader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
    engine::GameObject& host = engine::GameObject::Create("Snapface");
    // The cast relies on SnapfaceKind's factory building a SnapfaceMinigameManager. The single
    // frame after Init runs without UpdateManager and is not counted in frame.
    manager = &static_cast<SnapfaceMinigameManager&>(Vantor::SnapfaceKind().CreateManager()(host, step));
    manager->Init(0);
    Frames(1);
    return *manager;
  }

  // Frames with the manager ticked as the case runner ticks it.
  void Run(int count) {
    // The order matters: the touch moves first so that this frame's input can see it, the app then
    // runs, and the manager is ticked last on the outcome.
    for (int i = 0; i < count; ++i) {
      touch.Tick();
      Frames(1);
      ++frame;
      manager->UpdateManager();
    }
  }
  // Adding 0.5 before the cast rounds to the nearest frame at 60 a second: 1.3 s is 78 frames,
  // 0.05 s is 3.
  void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60.0f + 0.5f)); }
  void PastStartDelay() { RunSeconds(SnapfaceMinigameManager::kStartDelay + 0.05f); }

  engine::Vec2 RowPoint(int row, float worldOffsetX = 0.0f) const {
    return touch.ScreenPointOfWorld(manager->RowCentre(row) + engine::Vec3{worldOffsetX, 0.0f, 0.0f});
  }
  // Press on a row, move by `worldDx`, release; then the slide plays out.
  void Swipe(int row, float worldDx) {
    touch.Drag(RowPoint(row), RowPoint(row, worldDx), 0.1f);
    while (touch.Busy()) Run(1);
    // The drag is over once Busy turns false; two more frames let the release be handled before
    // the slide's own time is counted.
    Run(2);
    RunSeconds(SnapfaceMinigameManager::kSlideSeconds + 0.05f);
  }
  // One pixel is this many world units on this screen.
  float WorldPerPixel() const { return 10.0f / static_cast<float>(engine::Camera::ScreenSize().y); }

  bool SaveScreenshot(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::current_path() / "snapface-shots";
    std::filesystem::create_directories(dir);
    // The renderer is attached for this one frame and taken out again, so the frames in between
    // are not drawn. This needs WithPictures, which creates rendering.
    harness.App().AddSystem(*rendering, 1000);
    Frames(1);
    harness.App().RemoveSystem(*rendering);
    return rendering->Renderer().SavePng((dir / (name + ".png")).string());
  }

  fakes::RecordingHaptics motor;
  std::unique_ptr<engine::Localization> texts;
  engine::Input input;
  engine::ui::EventSystem events;
  engine::Physics2D physics;
  std::unique_ptr<engine::TweenManager> tweens;
  std::unique_ptr<engine::RenderSystem> rendering;
  // Declared after rendering so that it is destroyed first, since it was given the renderer that
  // rendering owns.
  std::unique_ptr<engine::AssetManager> assets;
  HarnessTouch touch{harness};
  Vantor::MinigameTemplate step;
  SnapfaceMinigamePanel* panel = nullptr;
  SnapfaceMinigameManager* manager = nullptr;
  Vantor::Utils::Event<bool>::Subscription finished;
  // Empty until a result is heard, which tells "no result yet" apart from a loss.
  std::optional<bool> finishedWin;
  int finishedAtFrame = -1;
  int frame = 0;
};

}  // namespace snapfacetest
