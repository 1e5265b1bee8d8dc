/*
 * Builds a photo step, and if wanted the find step after it, without a running case, and offers
 * helpers to touch, drag and tick them. StartPhoto or StartShippedPhoto comes first, since they
 * call BuildScene, which makes the camera, canvases, panels and fade director. StartFind reuses
 * these panels and puts the photo step to rest. TickStep stands in for the case runner and updates
 * one manager, the find step's as soon as there is one.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "harness/MinigameRig.h"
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
#include "root/GameRandom.h"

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
class PhotoRig : public harness::MinigameRig {
 protected:
  PhotoRig() : MinigameRig("photo-shots") {}

  // The base goes first; the texture list and the haptics are then in place before BuildScene
  // starts the root. Snapshots are static, so they are cleared before the test as well as after
  // it.
  void SetUp() override {
    MinigameRig::SetUp();
    // Three textures, as many as the pieces in Authored, whose indices run from 0 to 2.
    content.assets.photoEvidencesRenderTexture = {
        {"EvidencePhoto0", 256, 256}, {"EvidencePhoto1", 256, 256}, {"EvidencePhoto2", 256, 256}};
    services.haptics = &motor;
    Vantor::EvidenceSnapshots::Reset();
    Vantor::GameRandom::Seed(7);
    UsePhysics(-8);
  }

  void TearDown() override {
    MinigameRig::TearDown();
    Vantor::EvidenceSnapshots::Reset();
  }

  // Three pieces: a knife, a footprint, a note, around the centre.
  static nlohmann::json Authored() {
    // Positions are offsets from the step's place, so the same pieces can be used wherever the
    // step stands. The indices are distinct.
    return {{"evidences",
             {{{"picture", "sprites/weapons/knife.svg"}, {"position", {-1.4, -1.6}}, {"index", 0}},
              {{"picture", "sprites/photo/footprint.svg"}, {"position", {1.4, -1.9}}, {"index", 1}},
              {{"picture", "sprites/photo/note.svg"}, {"position", {1.2, 1.6}}, {"index", 2}}}}};
  }

  // Call it once in a test, because it starts the root. Both panels are made here, with the find
  // panel hidden until StartFind swaps them.
  void BuildScene(engine::Vec2 place) {
    StartRoot();
    harness::StepScene::CreateMainCamera(place).backgroundColor = engine::Color::FromRgba8(0x5a, 0x46, 0x36);
    engine::ui::Canvas& canvas = harness::StepScene::CreateCanvas();
    // The touch surface lies under the screens, as the in-case screen's does.
    engine::ui::Canvas& under = harness::StepScene::CreateCanvas("SurfaceCanvas");
    // A sort order below the main canvas keeps the surface from taking touches meant for the
    // panels.
    under.SetSortOrder(-1);
    harness::StepScene::CreateTouchSurface(under.GetTransform());
    photoPanel = &PhotoMinigamePanel::Create(canvas.GetTransform(), assets.get());
    findPanel = &FindMinigamePanel::Create(canvas.GetTransform(), assets.get());
    photoPanel->Show();
    findPanel->Hide();
    // Both managers find their panel through a static pointer. No main scene sets it here, so the
    // rig does.
    PhotoMinigameManager::attachedUI = photoPanel;
    FindMinigameManager::attachedUI = findPanel;
    CreateFX();
  }

  // The step at world `place`, made and started as the case runner does.
  PhotoMinigameManager& StartPhoto(const nlohmann::json& settings = Authored(),
                                   engine::Vec2 place = {0.0f, 0.0f},
                                   const std::vector<std::string>& props = {}) {
    // The camera, the template and the host object all get the same place, which keeps the pieces
    // around the middle of the view.
    BuildScene(place);
    photoStep.kind = Vantor::MiniGameType::Photo;
    photoStep.kindName = "Photo";
    photoStep.position = {place.x, place.y, 0.0f};
    photoStep.settings = Vantor::PhotoSettings::Read(
        engine::ContentReader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
    engine::GameObject& host = engine::GameObject::Create("Photo");
    host.GetTransform().SetPosition(photoStep.position);
    // Scenery needs pictures, so props are quietly left out when there is no asset manager. They
    // are added before the manager is made, so it finds the scene complete.
    for (std::size_t i = 0; i < props.size() && assets; ++i) AddProp(host, props[i], i);
    photo = &static_cast<PhotoMinigameManager&>(Vantor::PhotoKind().CreateManager()(host, photoStep));
    photo->Init(0);
    Frames(1);
    return *photo;
  }

  // A shipped case's photo step with its scene laid out as the case runner lays it.
  PhotoMinigameManager& StartShippedPhoto(const Vantor::MinigameTemplate& step) {
    // The scene is laid out under the host in local coordinates, so authored positions count from
    // the step's place. The template is copied into the rig, and the manager is made from that
    // copy.
    BuildScene({step.position.x, step.position.y});
    photoStep = step;
    engine::GameObject& host = engine::GameObject::Create("Photo");
    host.GetTransform().SetPosition(step.position);
    for (const Vantor::SceneObjectTemplate& authored : step.layout) {
      engine::GameObject& object = engine::GameObject::Create(authored.name, &host.GetTransform());
      object.GetTransform().SetLocalPosition({authored.position.x, authored.position.y, 0.0f});
      object.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, authored.rotation});
      object.GetTransform().SetLocalScale({authored.scale.x, authored.scale.y, 1.0f});
      // An object without a picture is still created and placed, but gets no renderer. One with a
      // picture needs the asset manager, which is dereferenced below without a check.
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
    // A picture with "scene_" in its name is treated as the backdrop: it gets its own scale here
    // and order -10 below, behind the other props at 0.
    const float scale = picture.find("scene_") != std::string::npos ? 0.5209f : 0.42f;
    prop.GetTransform().SetLocalScale({scale, scale, 1.0f});
    renderer.sortingOrder = picture.find("scene_") != std::string::npos ? -10 : 0;
    // Props take these spots in turn. The first is the centre, so a backdrop belongs first in the
    // list; the sixth prop, index 5, wraps round to the centre again.
    const engine::Vec2 spots[] = {{0.0f, 0.0f}, {-1.6f, 0.1f}, {0.3f, -0.9f}, {1.9f, -0.3f}, {-0.5f, -2.1f}};
    const engine::Vec2 at = spots[i % 5];
    prop.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
  }

  // Needs a scene from one of the photo starters, as it uses their panels. By default the right
  // weapon is index 1, the knife, which is also the picture of piece 0 in Authored, matching
  // texture index 0.
  FindMinigameManager& StartFind(int trueIndex = 1, int textureIndex = 0) {
    if (photo != nullptr) photo->GetGameObject().SetActive(false);
    // A finished photo step may have left this static flag true, and the find step has to start
    // unfinished.
    Vantor::Level::minigameFinished = false;
    photoPanel->Hide();
    findPanel->Show();
    findStep.kind = Vantor::MiniGameType::Find;
    findStep.kindName = "Find";
    // Stands 20 units to the right, apart from a photo step at the default place. The rig does not
    // move the camera here.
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
    // Index 1, as this is the second step after the photo step's 0.
    find->Init(1);
    Frames(1);
    return *find;
  }

  // The current step ticked as the case runner ticks it.
  void TickStep() override {
    // The photo pointer stays set after StartFind, so the find step is asked first; in the other
    // order the resting photo step would go on being updated.
    if (find != nullptr) {
      find->UpdateManager();
    } else if (photo != nullptr) {
      photo->UpdateManager();
    }
  }

  // Gives the piece's current screen point, so ask again after the camera has moved.
  engine::Vec2 PieceOnScreen(int i) const {
    return ScreenOf(photo->Evidences()[static_cast<std::size_t>(i)]->GetTransform().Position());
  }
  // Press on a point (the viewfinder jumps there under the finger) and lift.
  void TouchAt(engine::Vec2 point) {
    // Tap only starts the gesture. The loop runs frames until the driver has finished it, so the
    // lift has been sent when this returns.
    touch.Tap(point);
    while (touch.Busy()) Run(1);
  }
  void DragTo(engine::Vec2 from, engine::Vec2 to) {
    // As with TouchAt, the call returns once the whole gesture has been played.
    touch.Drag(from, to, 0.1f);
    while (touch.Busy()) Run(1);
  }
  // Gives up after 200 frames without failing, so a test that depends on the fade being over
  // should check it.
  void FadeOutFully() {
    fx->FadeOut();
    for (int i = 0; i < 200 && Vantor::FXManager::IsFading(); ++i) Run(1);
  }

  // The templates are kept as members so that they last as long as the steps made from them.
  Vantor::MinigameTemplate photoStep;
  Vantor::MinigameTemplate findStep;
  // Null until the starters fill them, and not deleted by the rig. Whether find is null decides
  // which step TickStep updates.
  PhotoMinigamePanel* photoPanel = nullptr;
  FindMinigamePanel* findPanel = nullptr;
  PhotoMinigameManager* photo = nullptr;
  FindMinigameManager* find = nullptr;
};

}  // namespace phototest
