/*
 * Runs a photo step: it builds the pieces of evidence and the viewfinder from the step's settings,
 * renders a snapshot of each piece, and moves the viewfinder with the finger. ScanCamera reports a
 * found piece through a static event; the manager passes it to the panel and finishes the step
 * when the last one is in. Init must come before the per-frame update has any effect, as it builds
 * the scene, places the viewfinder and sizes the record of found pieces.
 */
#include "minigames/photo/PhotoMinigameManager.h"

#include <algorithm>
#include <exception>

#include "cases/FXManager.h"
#include "content/GameConfig.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "input/InputManager.h"
#include "minigames/common/EvidenceSnapshots.h"
#include "minigames/photo/PhotoEvidence.h"
#include "minigames/photo/PhotoMinigamePanel.h"
#include "minigames/photo/PhotoSettings.h"
#include "minigames/photo/PhotoTuning.h"
#include "minigames/photo/ScanCamera.h"
#include "root/ApplicationManager.h"

namespace Vantor {

using Scene::MainScene::ScanCamera;
using Scene::MainScene::UI::PhotoMinigamePanel;

namespace {

constexpr const char* kViewfinderPicture = "sprites/photo/viewfinder.svg";
constexpr const char* kRingPicture = "sprites/photo/focus_ring.svg";
constexpr const char* kFlashPicture = "sprites/photo/flash.svg";
constexpr const char* kTakenPicture = "sprites/photo/check.svg";
// Above every authored object of the scene.
constexpr int kViewfinderOrder = 50;
constexpr int kTakenOrder = 40;

}  // namespace

UI::UIViewType PhotoMinigameManager::GetSubmenuType() const {
  return UI::UIViewType::Of<PhotoMinigamePanel>();
}

std::string PhotoMinigameManager::GetMinigameType() const {
  return std::string(MiniGameTypeName(MiniGameType::Photo));
}

void PhotoMinigameManager::Awake() {
  AMinigameManager::Awake();
  // The event is static and so shared by every manager alive, which is why OnEvidenceFound checks
  // that the piece is its own.
  m_evidenceFound = ScanCamera::onEvidenceFound.Subscribe([this](PhotoEvidence& e) { OnEvidenceFound(e); });
}

void PhotoMinigameManager::OnDestroy() {
  AMinigameManager::OnDestroy();
  // The handler captures this, so the subscription has to end with the component.
  m_evidenceFound.Reset();
}

engine::Vec3 PhotoMinigameManager::StartPosition() const {
  engine::Vec3 start{0.0f, 0.0f, 0.0f};
  if (ApplicationManager::isInitialized())
    start =
        ApplicationManager::config().game.minigames.Get<PhotoTuning>(MiniGameType::Photo).photoGPECamStartPos;
  // The scene stands at the step's place, and so does the camera: the start is
  // read from there, which keeps the tuning one value for every case.
  const engine::Vec3 place = Step() != nullptr ? Step()->position : engine::Vec3{0.0f};
  // Only x and y are added; z is fixed at 0. A step placed at (10, 2) with a tuned start of (0,
  // -3) begins at (10, -1).
  return {place.x + start.x, place.y + start.y, 0.0f};
}

void PhotoMinigameManager::Init(int stepIndex) {
  AMinigameManager::Init(stepIndex);
  GetGameObject().SetActive(true);
  // The scene is built once per manager, and before the panel is filled, because the panel is told
  // how many pieces there are.
  if (!m_built && Step() != nullptr) BuildScene(Step()->SettingsAs<PhotoSettings>());
  if (attachedUI != nullptr) {
    attachedUI->Init(static_cast<int>(m_evidences.size()));
  } else {
    engine::Log::Error("PhotoMinigameManager - no photo panel to show the step on");
  }
  m_scanCameraTransform->GetTransform().SetPosition(StartPosition());
  m_scanCamera->ResetForStep();
  m_isInitialized = true;
  // One flag per piece, in the order of m_evidences; OnEvidenceFound uses the same index for both
  // lists.
  m_evidencesFound.assign(m_evidences.size(), false);
  m_evidenceCount = 0;
  // Comes after the scene is built, since it renders the pieces where they stand.
  SecureScreenshot();
}

void PhotoMinigameManager::UpdateManager() {
  if (!m_isInitialized || FXManager::IsFading() || !InputManager::isMoving()) return;
  // The finger is read from the screen's centre; the camera stands over the scene.
  engine::Vec2 point = InputManager::cursorPosition();
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const engine::Vec3 at = camera->GetTransform().Position();
    // With the camera at (3, 0), a cursor at (1, 2) means the world point (4, 2).
    point += engine::Vec2{at.x, at.y};
  }
  engine::Transform& viewfinder = m_scanCameraTransform->GetTransform();
  viewfinder.SetPosition({point.x, point.y, viewfinder.Position().z});
}

// One camera serves all the snapshots: it is moved over each piece in turn, keeping its own depth,
// and draws into the picture held for that piece's index. A piece without a picture is logged and
// skipped, and the others are still drawn.
void PhotoMinigameManager::SecureScreenshot() {
  engine::RenderSystem* rendering = engine::RenderSystem::Current();
  engine::Transform& camera = m_photoEvidenceCameraTransform->GetTransform();
  for (PhotoEvidence* evidence : m_evidences) {
    std::shared_ptr<engine::RenderTexture> target = EvidenceSnapshots::Get(evidence->index);
    if (target == nullptr) {
      engine::Log::Warning("PhotoMinigameManager - no snapshot picture " + std::to_string(evidence->index) +
                           " in the content tables");
      continue;
    }
    const engine::Vec3 at = evidence->GetTransform().Position();
    camera.SetPosition({at.x, at.y, camera.Position().z});
    m_snapshotCamera->targetTexture = target;
    if (rendering != nullptr) rendering->RenderCamera(*m_snapshotCamera);
    // Drops the camera's share of the texture, so it neither keeps it alive nor draws into it
    // again.
    m_snapshotCamera->targetTexture.reset();
  }
}

void PhotoMinigameManager::OnEvidenceFound(PhotoEvidence& evidence) {
  if (FXManager::IsFading()) return;
  const auto found = std::find(m_evidences.begin(), m_evidences.end(), &evidence);
  if (found == m_evidences.end()) return;
  const auto i = static_cast<std::size_t>(found - m_evidences.begin());
  // A piece counts once, however often it is reported. The size check covers a report arriving
  // before Init has sized the flags.
  if (i >= m_evidencesFound.size() || m_evidencesFound[i]) return;
  // The count is passed before it is raised, so the panel gets 0 for the first piece. With three
  // pieces the third is passed as 2, then the count reaches 3 and the step finishes.
  if (attachedUI != nullptr) attachedUI->CollectEvidence(m_evidenceCount, evidence.index, evidence.sprite());
  m_evidencesFound[i] = true;
  ++m_evidenceCount;
  if (m_evidenceCount == static_cast<int>(m_evidences.size())) Finish(true, m_endDelay);
}

// ---------------------------------------------------------------- the scene

void PhotoMinigameManager::BuildScene(const PhotoSettings& settings) {
  m_built = true;
  engine::Transform& host = GetTransform();
  for (const PhotoSettings::Evidence& authored : settings.evidences) {
    engine::GameObject& object =
        engine::GameObject::Create("Evidence " + std::to_string(m_evidences.size()), &host);
    object.SetTag(PhotoEvidence::kTag);
    engine::Transform& transform = object.GetTransform();
    transform.SetLocalPosition({authored.position.x, authored.position.y, 0.0f});
    transform.SetLocalEulerAngles({0.0f, 0.0f, authored.rotation});
    auto& evidence = object.AddComponent<PhotoEvidence>();
    evidence.index = authored.index;
    // The picture has to be added before the collider is sized, because AddPicture sets the
    // object's scale. At a scale of 0.5, an authored radius of 0.6 is stored as 1.2.
    evidence.spriteRenderer = &AddPicture(object, authored.picture, authored.scale, authored.order);
    auto& area = object.AddComponent<engine::CircleCollider2D>();
    area.SetIsTrigger(true);
    // Through the object's scale: the authored radius is in world units.
    area.SetRadius(authored.radius / std::max(0.01f, transform.LocalScale().x));
    // The mark hangs from the host, not from the piece, so it does not turn or pulse with it. For
    // a piece at (1, 1) with a scale of 2 it sits up and to the right, at (1.7, 1.6).
    engine::GameObject& mark = engine::GameObject::Create("Taken", &host);
    mark.GetTransform().SetLocalPosition(
        {authored.position.x + authored.scale * 0.35f, authored.position.y + authored.scale * 0.3f, 0.0f});
    AddPicture(mark, kTakenPicture, 0.6f, kTakenOrder);
    mark.SetActive(false);
    evidence.SetTakenMark(&mark);
    m_evidences.push_back(&evidence);
  }
  BuildViewfinder();
  m_photoEvidenceCameraTransform = &engine::GameObject::Create("PhotoEvidenceCamera", &host);
  m_photoEvidenceCameraTransform->GetTransform().SetPosition({0.0f, 0.0f, kCameraDepth});
  m_snapshotCamera = &m_photoEvidenceCameraTransform->AddComponent<engine::Camera>();
  m_snapshotCamera->orthographicSize = kSnapshotHalfHeight;
  // Every layer but the viewfinder's, so the frame, ring and flash stay out of the snapshots.
  m_snapshotCamera->cullingMask = ~(1u << ScanCamera::kLayer);
  m_snapshotCamera->backgroundColor = engine::Color::FromRgba8(0xdf, 0xe7, 0xef);
  // Drawn by hand, once per piece; never onto the screen.
  m_snapshotCamera->SetEnabled(false);
}

void PhotoMinigameManager::BuildViewfinder() {
  m_scanCameraTransform = &engine::GameObject::Create("ScanCamera", &GetTransform());
  engine::GameObject& viewfinder = *m_scanCameraTransform;
  // The parent and its looks all carry this layer, which the snapshot camera's mask leaves out. A
  // look left on another layer would show up in the snapshots.
  viewfinder.SetLayer(ScanCamera::kLayer);
  // Each look on its own child: a picture's fit scales its object only.
  const auto addLook = [&](const char* name, const char* picture, float unitsWide,
                           int order) -> engine::SpriteRenderer& {
    engine::GameObject& part = engine::GameObject::Create(name, &viewfinder.GetTransform());
    part.SetLayer(ScanCamera::kLayer);
    return AddPicture(part, picture, unitsWide, order);
  };
  // The looks stack as flash 50, frame 51 and ring 52, all above the taken marks at 40.
  auto& flash = addLook("Flash", kFlashPicture, kViewfinderSize * 0.9f, kViewfinderOrder);
  auto& frame = addLook("Frame", kViewfinderPicture, kViewfinderSize, kViewfinderOrder + 1);
  auto& ring = addLook("FocusRing", kRingPicture, kViewfinderSize * 0.42f, kViewfinderOrder + 2);
  auto& body = viewfinder.AddComponent<engine::Rigidbody2D>();
  body.SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto& area = viewfinder.AddComponent<engine::CircleCollider2D>();
  area.SetIsTrigger(true);
  area.SetRadius(kViewfinderRadius);
  m_scanCamera = &viewfinder.AddComponent<ScanCamera>();
  m_scanCamera->SetLooks(&frame, &ring, &flash);
}

// Adds a renderer and fits the picture to unitsWide. If there is no asset manager or the load
// throws, the renderer is still returned, without the picture and with the object's scale
// unchanged, so the scene can be built all the same.
engine::SpriteRenderer& PhotoMinigameManager::AddPicture(engine::GameObject& object,
                                                         const std::string& picture, float unitsWide,
                                                         int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sortingOrder = order;
  engine::AssetManager* assets = Assets();
  if (assets == nullptr) return renderer;
  try {
    // Adding 0.5 before the cast rounds to the nearest pixel: 0.6 units at 96 pixels per unit is
    // 57.6, which becomes 58. The width is never below 4 pixels.
    engine::SpriteSettings settings;
    // Rasterised at the size it is shown, so it stays sharp on any screen.
    settings.width = std::max(4, static_cast<int>(unitsWide * ScreenPixelsPerUnit() + 0.5f));
    renderer.sprite = assets->LoadSprite(picture, settings);
    const float declaredWide = renderer.sprite.WorldSize().x;
    if (declaredWide > 0.0f) {
      // The same factor goes on both axes, so the proportions hold: a sprite 2 units wide shown at
      // 3 is scaled by 1.5. A width of zero is skipped to avoid dividing by it.
      const float scale = unitsWide / declaredWide;
      object.GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
  } catch (const std::exception& error) {
    engine::Log::Warning("PhotoMinigameManager - " + picture + " is not shown: " + error.what());
  }
  return renderer;
}

// Pictures are loaded through the panel's asset manager, so with no panel attached the renderers
// stay without sprites.
engine::AssetManager* PhotoMinigameManager::Assets() const {
  return attachedUI != nullptr ? attachedUI->Assets() : nullptr;
}

float PhotoMinigameManager::ScreenPixelsPerUnit() const {
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const float ppu = camera->PixelsPerUnit();
    if (ppu > 0.0f) return ppu;
  }
  // With no main camera, or one giving no usable density, the density is the screen height over
  // twice the default view size. A height of 1920 and a view size of 5, for instance, would give
  // 192.
  return static_cast<float>(engine::Camera::ScreenSize().y) / (2.0f * FXManager::kDefaultViewSize);
}

}  // namespace Vantor
