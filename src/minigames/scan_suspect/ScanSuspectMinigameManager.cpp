/*
 * Runs a suspect-scan step from its settings to its verdict. Init loads the weapon picture, builds
 * the room, suspects and glass under one scene object, then passes the culprit's side and the
 * weapon to the panel. While the finger moves, UpdateManager carries the glass along with it. The
 * verdict comes back through the panel's static onChoiceDone event and ends the step through
 * Finish. The panel has to be attached before Init, since the lens also takes its asset manager
 * from there.
 */
#include "minigames/scan_suspect/ScanSuspectMinigameManager.h"

#include "cases/FXManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "input/InputManager.h"
#include "minigames/scan_suspect/ScanSuspectMinigamePanel.h"

namespace Vantor {

namespace {

using engine::Vec3;
using Panel = Scene::MainScene::UI::ScanSuspectMinigamePanel;

constexpr const char* kGlassPicture = "sprites/scan_suspect/glass.svg";
// Drawing order: the room and its glass form, each coat, its X-ray and pocket, the face, the glass.
constexpr int kRoomOrder = -20;
// Each form seen through the glass sits one step above its plain form, so it covers that form
// wherever the glass reveals it.
constexpr int kRoomLensOrder = -19;
constexpr int kCoatOrder = 0;
constexpr int kXrayOrder = 1;
constexpr int kItemOrder = 2;
constexpr int kFaceOrder = 3;
constexpr int kGlassOrder = 30;
constexpr float kRoomDeclared = 450.0f;
constexpr float kCoatDeclared = 300.0f;
// Heights are declared for the coat and the face alone, because only these two need their drawn
// height worked out, to seat one on the other.
constexpr float kCoatDeclaredHeight = 440.0f;
constexpr float kFaceDeclared = 256.0f;
constexpr float kFaceDeclaredHeight = 320.0f;
// The face stands on the coat's collar: this much of the face's height overlaps the coat.
constexpr float kCollarOverlap = 0.2f;
constexpr float kWeaponCardUnits = 1.4f;

}  // namespace

UI::UIViewType ScanSuspectMinigameManager::GetSubmenuType() const { return UI::UIViewType::Of<Panel>(); }

std::string ScanSuspectMinigameManager::GetMinigameType() const {
  return std::string(MiniGameTypeName(MiniGameType::ScanSuspect));
}

void ScanSuspectMinigameManager::Awake() {
  // The event is static and outlives this object, while the callback holds this; OnDestroy
  // therefore resets the subscription.
  m_choiceDone = Panel::onChoiceDone.Subscribe([this](bool culpritFound) { OnChoiceDone(culpritFound); });
}

void ScanSuspectMinigameManager::OnDestroy() {
  AMinigameManager::OnDestroy();
  m_choiceDone.Reset();
}

void ScanSuspectMinigameManager::Init(int stepIndex) {
  AMinigameManager::Init(stepIndex);
  // The lens comes first because both the weapon picture and the whole scene are made through it.
  // Without a panel it gets a null asset manager.
  m_lens = std::make_unique<ScanLens>(attachedUI != nullptr ? attachedUI->Assets() : nullptr);
  if (Step() != nullptr) {
    const auto& settings = Step()->SettingsAs<ScanSuspectSettings>();
    m_isLeftSuspect = settings.isLeftSuspect;
    m_weaponSprite = m_lens->Load(settings.weapon, kFaceDeclared, kWeaponCardUnits);
    BuildScene(settings);
  }
  if (attachedUI != nullptr) {
    // The panel judges taps by the same flag that BuildSuspect uses to fill the pockets, so the
    // verdict matches what the glass shows.
    attachedUI->Init(m_isLeftSuspect, m_weaponSprite);
  } else {
    engine::Log::Error("ScanSuspectMinigameManager - no suspect-scan panel to show the step on");
  }
  GetGameObject().SetActive(true);
  // Set last, because UpdateManager, OnChoiceDone and the built-in player all hold back until it
  // is true. It is also set when there is no step, and then no glass exists, which is why
  // UpdateManager tests the glass pointer as well.
  m_isInitialized = true;
}

void ScanSuspectMinigameManager::UpdateManager() {
  if (FXManager::IsFading() || !m_isInitialized || !InputManager::isMoving() || m_scannerTransform == nullptr)
    return;
  // The finger is read from the screen's centre; the camera stands over the suspects.
  engine::Vec2 point = InputManager::cursorPosition();
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const Vec3 at = camera->GetTransform().Position();
    point += engine::Vec2{at.x, at.y};
  }
  engine::Transform& glass = m_scannerTransform->GetTransform();
  // Only x and y follow the finger; z is kept. With the camera at x 10, a finger 1 unit left of
  // centre puts the glass at x 9.
  glass.SetPosition({point.x, point.y, glass.Position().z});
}

void ScanSuspectMinigameManager::OnChoiceDone(bool culpritFound) {
  // Every suspect-scan step of a case hears the panel; only the one being played answers.
  if (!m_isInitialized || !GetGameObject().ActiveInHierarchy()) return;
  // The verdict is passed on unchanged, right or wrong, with no delay of the manager's own making.
  Finish(culpritFound, 0.0f);
}

Vec3 ScanSuspectMinigameManager::PocketPosition(int side) const {
  const engine::GameObject* coat = m_coats[static_cast<std::size_t>(side)];
  // Valid only after BuildScene has filled m_coats. The offset is added without rotation or scale,
  // so the left pocket lies at x -1.4 and y -1.0 - 0.25 = -1.25 from the step's place.
  return coat->GetTransform().Position() + Vec3{kPocket.x, kPocket.y, 0.0f};
}

// ---------------------------------------------------------------- the scene

void ScanSuspectMinigameManager::BuildScene(const ScanSuspectSettings& settings) {
  // A repeated Init replaces the earlier scene instead of stacking a second one on it.
  if (m_scene != nullptr) engine::Object::Destroy(*m_scene);
  m_scene = &engine::GameObject::Create("ScanSuspectScene", &GetTransform());
  const Vec3 place = Step() != nullptr ? Step()->position : Vec3{0.0f};
  m_scene->GetTransform().SetPosition({place.x, place.y, 0.0f});
  engine::Transform& root = m_scene->GetTransform();

  // The glass first: the hidden pictures honour its window.
  ScanLens::Look look;
  look.picture = kGlassPicture;
  look.declared = {320.0f, 460.0f};
  m_scannerTransform = &m_lens->Build(root, "LookingGlass", look, kWindowUnits, kGlassOrder);
  m_scannerTransform->GetTransform().SetLocalPosition(kGlassStart);

  engine::GameObject& room = engine::GameObject::Create("Room", &root);
  m_lens->AddPicture(room, settings.room, kRoomDeclared, kRoomWidth, kRoomOrder, false);
  engine::GameObject& roomLens = engine::GameObject::Create("RoomUnderGlass", &root);
  // Same declared size and width as the plain room, so the two pictures line up at the edge of the
  // glass.
  m_lens->AddPicture(roomLens, ScanSuspectSettings::LensPicture(settings.room), kRoomDeclared, kRoomWidth,
                     kRoomLensOrder, true);
  for (int side = 0; side < kSideCount; ++side) BuildSuspect(settings, side);
}

void ScanSuspectMinigameManager::BuildSuspect(const ScanSuspectSettings& settings, int side) {
  const auto index = static_cast<std::size_t>(side);
  const float x = side == 0 ? -kColumnX : kColumnX;
  engine::GameObject& coat =
      engine::GameObject::Create(side == 0 ? "LeftSuspect" : "RightSuspect", &m_scene->GetTransform());
  coat.GetTransform().SetLocalPosition({x, kCoatY, 0.0f});
  m_lens->AddPicture(coat, ScanSuspectSettings::CoatPicture(settings.coats[index], false), kCoatDeclared,
                     kCoatWidth, kCoatOrder, false);
  // A child of the coat with no offset and the same width, so the X-ray lies exactly over the
  // cloth.
  engine::GameObject& xray = engine::GameObject::Create("Xray", &coat.GetTransform());
  m_lens->AddPicture(xray, ScanSuspectSettings::CoatPicture(settings.coats[index], true), kCoatDeclared,
                     kCoatWidth, kXrayOrder, true);
  // The culprit carries the weapon; the other one something else.
  const bool culprit = (side == 0) == settings.isLeftSuspect;
  engine::GameObject& item = engine::GameObject::Create("Pocket", &coat.GetTransform());
  item.GetTransform().SetLocalPosition({kPocket.x, kPocket.y, 0.0f});
  item.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, side == 0 ? 18.0f : -14.0f});
  // With isLeftSuspect false, side 1 compares false == false and the right pocket gets the weapon.
  // The renderer is kept for PocketItem.
  m_items[index] =
      &m_lens->AddPicture(item, ScanSuspectSettings::XrayPicture(culprit ? settings.weapon : settings.decoy),
                          kFaceDeclared, kItemWidth, kItemOrder, true);

  // The coat comes out 2.3 * 440 / 300, about 3.37 units high, and the face 1.6 * 320 / 256 = 2.0.
  // The face's centre then sits 1.69 + 2.0 * 0.3 = 2.29 above the coat's, so its lowest 0.4 units,
  // a fifth of its height, cover the collar.
  const float coatHeight = kCoatWidth * kCoatDeclaredHeight / kCoatDeclared;
  const float faceHeight = kFaceWidth * kFaceDeclaredHeight / kFaceDeclared;
  engine::GameObject& face = engine::GameObject::Create("Face", &coat.GetTransform());
  face.GetTransform().SetLocalPosition(
      {0.0f, coatHeight / 2.0f + faceHeight * (0.5f - kCollarOverlap), 0.0f});
  const std::string& suspect = side == 0 ? settings.leftSuspect : settings.rightSuspect;
  m_lens->AddPicture(face, ScanSuspectSettings::HeadPicture(suspect), kFaceDeclared, kFaceWidth, kFaceOrder,
                     false);
  m_coats[index] = &coat;
}

}  // namespace Vantor
