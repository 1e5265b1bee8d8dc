/*
 * Builds a small playable scene for the photo and find steps and drives it frame by frame. A test
 * calls WithPictures first if it needs sprites or screenshots, then StartPhoto or
 * StartShippedPhoto, which set up the camera, canvases, panels and fade director through
 * BuildScene, and may go on to StartFind in the same scene. After that, Run moves the pointer, the
 * engine and the current step together, and the touch helpers pass time through it. Results
 * reported by the step collect in heard, with the frame of the latest beside them.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/RootRig.h"
#include "cases/AMinigameManager.h"
#include "cases/FXManager.h"
#include "cases/Level.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/NumberCulture.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fakes/RecordingHaptics.h"
#include "input/InputManager.h"
#include "input/SlideArea.h"
#include "minigames/common/EvidenceSnapshots.h"
#include "minigames/find/FindKind.h"
#include "minigames/find/FindMinigameManager.h"
#include "minigames/find/FindMinigamePanel.h"
#include "minigames/find/FindSettings.h"
#include "minigames/photo/PhotoEvidence.h"
#include "minigames/photo/PhotoKind.h"
#include "minigames/photo/PhotoMinigameManager.h"
#include "minigames/photo/PhotoMinigamePanel.h"
#include "minigames/photo/PhotoSettings.h"
#include "minigames/photo/ScanCamera.h"
#include "minigames/snapface/HarnessTouch.h"
#include "root/GameRandom.h"
#include "ui/GameFonts.h"

namespace phototest {

using Vantor::FindMinigameManager;
using Vantor::PhotoMinigameManager;
using Vantor::Scene::MainScene::ScanCamera;
using Vantor::Scene::MainScene::UI::FindMinigamePanel;
using Vantor::Scene::MainScene::UI::PhotoMinigamePanel;

// A photo step (and the find step after it) on the real root, with the main
// scene's parts they need: a camera at the step's place, a canvas with the
// touch surface and both panels, pointer routing, 2D physics, tweens, the fade
// director; the software renderer only for screenshots and snapshots.
class PhotoRig : public apptest::RootRig {
 protected:
  // Static because the constructor calls it before the base class, and so this object, is built.
  static harness::HeadlessHarness::Options Screen(int width, int height) {
    harness::HeadlessHarness::Options options;
    options.windowSize = {width, height};
    return options;
  }

  PhotoRig() : RootRig(Screen(540, 960)) {}

  void SetUp() override {
    RootRig::SetUp();
    // One texture for each piece that Authored lists, set before BuildScene starts the root.
    content.assets.photoEvidencesRenderTexture = {
        {"EvidencePhoto0", 256, 256}, {"EvidencePhoto1", 256, 256}, {"EvidencePhoto2", 256, 256}};
    services.haptics = &motor;
    texts = std::make_unique<engine::Localization>(CASEFILE_ASSETS_DIR "/i18n", "en",
                                                   engine::NumberCulture::ForLanguage("en"));
    // These flags, the snapshots and the random generator are shared by the whole process and
    // outlive a test, so they start from known values here.
    Vantor::Level::minigameFinished = false;
    Vantor::Level::minigameSkipped = false;
    Vantor::EvidenceSnapshots::Reset();
    Vantor::GameRandom::Seed(7);
    harness.App().AddSystem(input, -10);
    harness.App().AddSystem(events, -5);
    harness.App().AddSystem(physics, -8);
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    // Keeping a list lets tests see how many results came, not just the last one.
    finished = Vantor::AMinigameManager::onFinishedDelay.Subscribe([this](bool win) {
      heard.push_back(win);
      finishedAtFrame = frame;
    });
  }

  void TearDown() override {
    // The app refers to these three members, so they are taken out while it still stands.
    harness.App().RemoveSystem(physics);
    harness.App().RemoveSystem(events);
    harness.App().RemoveSystem(input);
    RootRig::TearDown();
    Vantor::EvidenceSnapshots::Reset();
    texts.reset();
    Vantor::UI::GameFonts::Reset();
    engine::ui::Text::SetDefaultFont(nullptr);
  }

  // Pictures drawn for real: the snapshots and the screenshots need them.
  void WithPictures() {
    // BuildScene passes assets.get() to the panels as it creates them, so unless this has run
    // before it they get null.
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"));
    Vantor::UI::GameFonts::LoadDisplay(CASEFILE_ASSETS_DIR "/fonts");
    rendering = engine::RenderSystem::CreateFor(harness.App());
    assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, folder);
    assets->SetRenderer(&rendering->Renderer());
    assets->SetRasterScale(static_cast<float>(rendering->Renderer().ScreenHeight()) / 1920.0f);
    // Drawn only for the screenshots (the software renderer is slow in a debug
    // build); the snapshots use it as the current render system all the same.
  }

  // Three pieces: a knife, a footprint, a note, around the centre.
  static nlohmann::json Authored() {
    // Each index equals the piece's place in the list, so tests can use a single number for a
    // piece and its photo. Indices must differ, or the settings are refused.
    return {{"evidences",
             {{{"picture", "sprites/weapons/knife.svg"}, {"position", {-1.4, -1.6}}, {"index", 0}},
              {{"picture", "sprites/photo/footprint.svg"}, {"position", {1.4, -1.9}}, {"index", 1}},
              {{"picture", "sprites/photo/note.svg"}, {"position", {1.2, 1.6}}, {"index", 2}}}}};
  }

  void BuildScene(engine::Vec2 place) {
    StartRoot();
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = 5.0f;
    camera.backgroundColor = engine::Color::FromRgba8(0x5a, 0x46, 0x36);
    // Centred on the step, so a place away from the origin looks the same on the screen; z of -3
    // keeps the camera off the pieces' plane at z 0.
    cameraObject.GetTransform().SetPosition({place.x, place.y, -3.0f});

    engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
    canvasObject.AddComponent<engine::ui::RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.SetReferenceResolution({1080.0f, 1920.0f});
    // The touch surface lies under the screens, as the in-case screen's does.
    engine::GameObject& surfaceCanvas = engine::GameObject::Create("SurfaceCanvas");
    surfaceCanvas.AddComponent<engine::ui::RectTransform>();
    auto& under = surfaceCanvas.AddComponent<engine::ui::Canvas>();
    under.SetReferenceResolution({1080.0f, 1920.0f});
    under.SetSortOrder(-1);
    Vantor::SlideArea& surface = Vantor::SlideArea::Create(surfaceCanvas.GetTransform());
    photoPanel = &PhotoMinigamePanel::Create(canvasObject.GetTransform(), assets.get());
    findPanel = &FindMinigamePanel::Create(canvasObject.GetTransform(), assets.get());
    photoPanel->Show();
    findPanel->Hide();
    // Static pointers, set here so that they are in place when StartPhoto and StartFind make the
    // managers later.
    PhotoMinigameManager::attachedUI = photoPanel;
    FindMinigameManager::attachedUI = findPanel;
    engine::GameObject::Create("InputManager")
        .AddComponent<Vantor::InputManager>()
        .SetSlideAreas(&surface, nullptr);
    fx = &Vantor::FXManager::Create(harness.Scenes().ActiveScene(), nullptr, nullptr);
  }

  // The step at world `place`, made and started as the case runner does.
  PhotoMinigameManager& StartPhoto(const nlohmann::json& settings = Authored(),
                                   engine::Vec2 place = {0.0f, 0.0f},
                                   const std::vector<std::string>& props = {}) {
    // The order matters: the scene and panels exist before the manager is made, the settings are
    // read before the template is handed over, and Init comes before the first frame.
    BuildScene(place);
    photoStep.kind = Vantor::MiniGameType::Photo;
    photoStep.kindName = "Photo";
    photoStep.position = {place.x, place.y, 0.0f};
    photoStep.settings = Vantor::PhotoSettings::Read(
        engine::ContentReader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
    engine::GameObject& host = engine::GameObject::Create("Photo");
    host.GetTransform().SetPosition(photoStep.position);
    // Without assets the props are left out, since their sprites could not be loaded.
    for (std::size_t i = 0; i < props.size() && assets; ++i) AddProp(host, props[i], i);
    photo = &static_cast<PhotoMinigameManager&>(Vantor::PhotoKind().CreateManager()(host, photoStep));
    photo->Init(0);
    // One plain frame, not Run, so the step is not updated yet and frame stays at 0.
    Frames(1);
    return *photo;
  }

  // A shipped case's photo step with its scene laid out as the case runner lays it.
  PhotoMinigameManager& StartShippedPhoto(const Vantor::MinigameTemplate& step) {
    BuildScene({step.position.x, step.position.y});
    photoStep = step;
    engine::GameObject& host = engine::GameObject::Create("Photo");
    host.GetTransform().SetPosition(step.position);
    for (const Vantor::SceneObjectTemplate& authored : step.layout) {
      // Children of the host, so authored positions are offsets from the step: a host at x 20 and
      // an authored x of 1.5 put the object at 21.5.
      engine::GameObject& object = engine::GameObject::Create(authored.name, &host.GetTransform());
      object.GetTransform().SetLocalPosition({authored.position.x, authored.position.y, 0.0f});
      object.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, authored.rotation});
      object.GetTransform().SetLocalScale({authored.scale.x, authored.scale.y, 1.0f});
      if (authored.picture.empty()) continue;
      auto& renderer = object.AddComponent<engine::SpriteRenderer>();
      renderer.sortingOrder = authored.order;
      renderer.sprite = assets->LoadSprite(authored.picture);
    }
    photo = &static_cast<PhotoMinigameManager&>(Vantor::PhotoKind().CreateManager()(host, photoStep));
    photo->Init(0);
    Frames(1);
    return *photo;
  }

  // Scenery, as the case's layout puts it around the pieces.
  void AddProp(engine::GameObject& host, const std::string& picture, std::size_t i) {
    engine::GameObject& prop = engine::GameObject::Create("Prop", &host.GetTransform());
    auto& renderer = prop.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = assets->LoadSprite(picture);
    // A name containing scene_ marks a backdrop, with a larger scale and an order of -10 that
    // ranks it behind the props at 0.
    const float scale = picture.find("scene_") != std::string::npos ? 0.5209f : 0.42f;
    prop.GetTransform().SetLocalScale({scale, scale, 1.0f});
    renderer.sortingOrder = picture.find("scene_") != std::string::npos ? -10 : 0;
    // Five spots used in turn, so a sixth prop lands on the first. That one is the centre, so a
    // backdrop belongs at the start of the list.
    const engine::Vec2 spots[] = {{0.0f, 0.0f}, {-1.6f, 0.1f}, {0.3f, -0.9f}, {1.9f, -0.3f}, {-0.5f, -2.1f}};
    const engine::Vec2 at = spots[i % 5];
    prop.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
  }

  // The scene has to be built before this, as the panels are used without a check. An earlier
  // photo step is switched off, not destroyed, so photo still points to it.
  FindMinigameManager& StartFind(int trueIndex = 1, int textureIndex = 0) {
    if (photo != nullptr) photo->GetGameObject().SetActive(false);
    // A won photo step leaves this static flag true, and the find step must not start out as
    // finished.
    Vantor::Level::minigameFinished = false;
    photoPanel->Hide();
    findPanel->Show();
    findStep.kind = Vantor::MiniGameType::Find;
    findStep.kindName = "Find";
    findStep.position = {20.0f, 0.0f, 0.0f};
    const nlohmann::json settings = {{"weapons",
                                      {"sprites/weapons/hammer.svg", "sprites/weapons/knife.svg",
                                       "sprites/weapons/rope.svg", "sprites/weapons/candlestick.svg"}},
                                     {"trueIndex", trueIndex},
                                     {"evidenceTextureIndex", textureIndex}};
    findStep.settings = Vantor::FindSettings::Read(
        engine::ContentReader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
    engine::GameObject& host = engine::GameObject::Create("Find");
    find = &static_cast<FindMinigameManager&>(Vantor::FindKind().CreateManager()(host, findStep));
    find->Init(1);
    Frames(1);
    return *find;
  }

  // Frames with the current step ticked as the case runner ticks it.
  void Run(int count) {
    // The pointer moves before the frame, so the frame sees the touch, and the step updates after
    // it. Once StartFind has run, find takes precedence and the photo step is no longer updated
    // here; before either has started, plain frames pass.
    for (int i = 0; i < count; ++i) {
      touch.Tick();
      Frames(1);
      ++frame;
      if (find != nullptr) {
        find->UpdateManager();
      } else if (photo != nullptr) {
        photo->UpdateManager();
      }
    }
  }
  // Rounds to the nearest frame: 0.15 s is 9 frames, and adding 0.5 keeps a product just under 9
  // from dropping to 8.
  void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60.0f + 0.5f)); }

  engine::Vec2 ScreenOf(engine::Vec3 world) const { return touch.ScreenPointOfWorld(world); }
  engine::Vec2 PieceOnScreen(int i) const {
    return ScreenOf(photo->Evidences()[static_cast<std::size_t>(i)]->GetTransform().Position());
  }
  // Press on a point (the viewfinder jumps there under the finger) and lift.
  void TouchAt(engine::Vec2 point) {
    // Returns once the touch is over. The frames it takes also update the step, so they already
    // count towards the focus.
    touch.Tap(point);
    while (touch.Busy()) Run(1);
  }
  void DragTo(engine::Vec2 from, engine::Vec2 to) {
    touch.Drag(from, to, 0.1f);
    while (touch.Busy()) Run(1);
  }
  void FadeOutFully() {
    fx->FadeOut();
    // Stops after 200 frames, a little over 3 s, even if the fade has not ended.
    for (int i = 0; i < 200 && Vantor::FXManager::IsFading(); ++i) Run(1);
  }

  bool SaveScreenshot(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::current_path() / "photo-shots";
    std::filesystem::create_directories(dir);
    // Needs WithPictures, since rendering is used without a check. The picture is drawn through
    // Frames rather than Run, so the step is not updated and frame does not advance.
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
  // Points at the renderer held by rendering, so it is declared after it and destroyed before it.
  std::unique_ptr<engine::AssetManager> assets;
  snapfacetest::HarnessTouch touch{harness};
  Vantor::MinigameTemplate photoStep;
  Vantor::MinigameTemplate findStep;
  PhotoMinigamePanel* photoPanel = nullptr;
  FindMinigamePanel* findPanel = nullptr;
  PhotoMinigameManager* photo = nullptr;
  FindMinigameManager* find = nullptr;
  Vantor::FXManager* fx = nullptr;
  Vantor::Utils::Event<bool>::Subscription finished;
  std::vector<bool> heard;
  // Stays -1 until a result arrives, then holds the number of frames Run had counted by that time.
  int finishedAtFrame = -1;
  int frame = 0;
};

}  // namespace phototest
