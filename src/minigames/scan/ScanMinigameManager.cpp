/*
 * Runs one scan step from its settings to its win. Init takes over the settings and tuning, resets
 * the panel and builds the scene; from then on UpdateManager carries the scanner to the finger.
 * The Scanner component measures progress itself and reports through its onEvidenceFound event,
 * which this manager hears while enabled and answers by finishing the step. The panel is reached
 * through the static attachedUI and lends its progress widgets to the scanner, so it has to be
 * reset before the scanner is built.
 */
#include "minigames/scan/ScanMinigameManager.h"

#include <exception>

#include "cases/FXManager.h"
#include "engine/animation/AnimationLoader.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "input/InputManager.h"
#include "minigames/common/Scanner.h"
#include "minigames/common/WorldSparkRing.h"
#include "minigames/scan/ScanMinigamePanel.h"
#include "minigames/scan/ScanSettings.h"
#include "root/ApplicationManager.h"
#include "ui/ViewBuilder.h"

namespace Vantor {

using Scene::MainScene::Scanner;
using Scene::MainScene::UI::ScanMinigamePanel;

namespace {

using engine::Vec3;

constexpr const char* kScannerPicture = "sprites/scan/scanner.svg";
constexpr const char* kController = "animations/scan/scanner_controller.json";
constexpr const char* kHumSound = "audio/scan_hum.wav";
constexpr const char* kFoundSound = "audio/scan_found.wav";
constexpr const char* kRingPicture = "sprites/fx/tap_ring.svg";
constexpr const char* kSparkPicture = "sprites/fx/spark.svg";

// Drawing order: the surface, its lens form, the evidence under the lens, the scanner.
constexpr int kSurfaceOrder = -20;
constexpr int kLensSurfaceOrder = -19;
constexpr int kEvidenceOrder = -18;
constexpr int kScannerOrder = 30;
constexpr float kSurfaceDeclared = 450.0f;
// Every hidden picture shares the 256 x 320 canvas of the pools.
constexpr float kEvidenceDeclared = 256.0f;

}  // namespace

// The match is exact and case-sensitive. Any word other than "DNA" and "Weapon" becomes
// Fingerprint, so a wrong word is not reported here.
ScanMinigameManager::ScanType ScanMinigameManager::TypeOf(const std::string& subKind) {
  if (subKind == "DNA") return ScanType::DNA;
  if (subKind == "Weapon") return ScanType::Weapon;
  return ScanType::Fingerprint;
}

// These are the same words as the sub-kinds in ScanSettings, so TypeOf turns each of them back
// into its type. GetMinigameType appends them after an underscore, as in "_DNA".
const char* ScanMinigameManager::TypeName(ScanType type) {
  switch (type) {
    case ScanType::Fingerprint:
      return "Fingerprint";
    case ScanType::DNA:
      return "DNA";
    case ScanType::Weapon:
      return "Weapon";
  }
  return "";
}

const char* ScanMinigameManager::TitleTerm(ScanType type) {
  switch (type) {
    case ScanType::Weapon:
      return "scan_search_weapon";
    case ScanType::DNA:
      return "scan_scan_dna";
    case ScanType::Fingerprint:
      return "scan_scan_fingerprint";
  }
  return "";
}

UI::UIViewType ScanMinigameManager::GetSubmenuType() const { return UI::UIViewType::Of<ScanMinigamePanel>(); }

std::string ScanMinigameManager::GetMinigameType() const {
  return std::string(MiniGameTypeName(MiniGameType::Scan)) + "_" + TypeName(m_scanType);
}

engine::Sprite ScanMinigameManager::GetClueSprite() const {
  // The clue the case keeps is the pool picture itself: the same print,
  // profile or weapon a later step shows.
  if (m_lens != nullptr) return m_lens->Load(m_clueToFind, kEvidenceDeclared, 2.8f);
  // Until BuildScene has made the lens there is nothing to load with, so the sprite carries only
  // the picture's name.
  engine::Sprite sprite;
  sprite.name = m_clueToFind;
  return sprite;
}

void ScanMinigameManager::OnEnable() {
  // Only the step being played hears its scanner.
  m_evidenceFound = Scanner::onEvidenceFound.Subscribe([this] { OnEvidenceFound(); });
}

void ScanMinigameManager::OnDisable() { m_evidenceFound.Reset(); }

void ScanMinigameManager::OnDestroy() {
  m_evidenceFound.Reset();
  AMinigameManager::OnDestroy();
}

// ---------------------------------------------------------------- start

void ScanMinigameManager::Init(int stepIndex) {
  AMinigameManager::Init(stepIndex);
  const ScanSettings* settings = Step() != nullptr ? &Step()->SettingsAs<ScanSettings>() : nullptr;
  if (settings != nullptr) {
    m_scanType = TypeOf(settings->subKind);
    m_clueToFind = settings->evidence.picture;
  }
  // StartPosition adds the tuning's start offset, so the tuning is taken before the scanner is
  // placed. Without a running application m_tuning is left as it is.
  if (ApplicationManager::isInitialized())
    m_tuning = ApplicationManager::config().game.minigames.Get<ScanTuning>(MiniGameType::Scan);

  const char* term = TitleTerm(m_scanType);
  m_title = *term == '\0' ? "NO TITLE" : UI::ViewBuilder::Term(term, "");
  // The panel is reset before BuildScene creates the scanner, because the scanner takes the ring's
  // fill at its start as the full scan.
  if (attachedUI != nullptr) {
    attachedUI->Init(m_title);
    attachedUI->SetHintVisible(true);
  } else {
    engine::Log::Error("ScanMinigameManager - no scan panel to show the step on");
  }
  GetGameObject().SetActive(true);
  if (settings != nullptr) BuildScene(*settings);
  // Needs the scanner object from BuildScene, whose z StartPosition keeps.
  m_scannerObject->GetTransform().SetPosition(StartPosition());
  m_touched = false;
  m_nextHint = kHintAfter;
  m_hintsShown = 0;
  // Set last: UpdateManager and OnEvidenceFound do nothing until the scene and the hint counters
  // are ready.
  m_isInitialized = true;
}

Vec3 ScanMinigameManager::StartPosition() const {
  // Read from the step's place: every step has its own spot in the world.
  const Vec3 place = Step() != nullptr ? Step()->position : Vec3{0.0f};
  // The tuned start is an offset from the step's place: a place at (10, 0) and an offset of (0,
  // -3) put the scanner at (10, -3).
  const Vec3 start = m_tuning.scanGPEScannerStartPos;
  const float z = m_scannerObject != nullptr ? m_scannerObject->GetTransform().Position().z : 0.0f;
  return {place.x + start.x, place.y + start.y, z};
}

// ---------------------------------------------------------------- sweeping

void ScanMinigameManager::UpdateManager() {
  if (!m_isInitialized || FXManager::IsFading() || m_scanner == nullptr) return;
  // Comes before the test for a moving finger, since a player who has stopped moving needs the
  // glint too.
  GlintWhenIdle();
  if (!InputManager::isMoving() || m_scanner->ScanFinished()) return;
  if (!m_touched) {
    m_touched = true;
    if (attachedUI != nullptr) attachedUI->SetHintVisible(false);
  }
  // The finger is read from the screen's centre; the camera stands over the surface.
  engine::Vec2 point = InputManager::cursorPosition();
  if (const engine::Camera* camera = engine::Camera::Main()) {
    // Adding the camera's position turns the finger's offset into a world point: (1, -2) under a
    // camera at (10, 0) becomes (11, -2). The scanner's own z stays as it was.
    const Vec3 at = camera->GetTransform().Position();
    point += engine::Vec2{at.x, at.y};
  }
  engine::Transform& scanner = m_scannerObject->GetTransform();
  scanner.SetPosition({point.x, point.y, scanner.Position().z});
}

void ScanMinigameManager::GlintWhenIdle() {
  // A player lost on the surface sees the spot glint now and then.
  if (m_scanner->ScanFinished() || m_scanner->IsLoadingEvidence() || m_scanner->IdleTime() < m_nextHint) {
    // An idle time below 8 s means the count has started afresh, so the next glint again waits the
    // full 8 s rather than the later mark set by earlier glints.
    if (m_scanner->IdleTime() < kHintAfter) m_nextHint = kHintAfter;
    return;
  }
  // A glint at 8 s sets the next mark to 12 s, and one there sets it to 16 s. Counting from the
  // current idle time rather than the old mark keeps a long frame from setting off several glints
  // in a row.
  m_nextHint = m_scanner->IdleTime() + kHintEvery;
  ++m_hintsShown;
  const Vec3 at = m_evidence->GetTransform().Position();
  WorldSparkRing::Spawn({at.x, at.y, 0.0f}, m_lens->Load(kRingPicture, 64.0f, WorldSparkRing::kRingUnits),
                        m_lens->Load(kSparkPicture, 64.0f, 0.25f), "ScanHint");
}

void ScanMinigameManager::OnEvidenceFound() {
  // The event belongs to the Scanner class, not to one scanner, so a manager that is not ready or
  // not active in the scene must ignore it.
  if (!m_isInitialized || !GetGameObject().ActiveInHierarchy()) return;
  // Found: the evidence stays lit on the surface while the scanner goes.
  m_hiddenEvidence->maskInteraction = engine::MaskInteraction::None;
  engine::Transform& evidence = m_evidence->GetTransform();
  engine::Tween::PunchScale(evidence, {0.18f, 0.18f, 0.0f}, 0.5f, 4, 0.5f).SetTarget(*this);
  const Vec3 at = evidence.Position();
  WorldSparkRing::Spawn({at.x, at.y, 0.0f}, m_lens->Load(kRingPicture, 64.0f, WorldSparkRing::kRingUnits),
                        m_lens->Load(kSparkPicture, 64.0f, 0.25f), "ScanFound");
  Finish(true, kEndDelay);
}

// ---------------------------------------------------------------- the scene

void ScanMinigameManager::BuildScene(const ScanSettings& settings) {
  // A repeated Init starts from a new scene. The raw pointers into the old one (scanner, evidence
  // and its renderer) are all replaced further down, so nothing may read them in between.
  if (m_scene != nullptr) engine::Object::Destroy(*m_scene);
  m_lens = std::make_unique<ScanLens>(attachedUI != nullptr ? attachedUI->Assets() : nullptr);
  m_scene = &engine::GameObject::Create("ScanScene", &GetTransform());
  const Vec3 place = Step() != nullptr ? Step()->position : Vec3{0.0f};
  // The root stands at the step's place, which lets the evidence use its authored offset as a
  // local position: a place at (10, 0) and an offset of (1.5, -2) put it at (11.5, -2).
  m_scene->GetTransform().SetPosition({place.x, place.y, 0.0f});
  engine::Transform& root = m_scene->GetTransform();

  // The scanner first: the hidden pictures honour its window.
  BuildScanner(root);
  engine::GameObject& surface = engine::GameObject::Create("Surface", &root);
  m_lens->AddPicture(surface, settings.scene, kSurfaceDeclared, kSurfaceWidth, kSurfaceOrder, false);
  // The lamp's view of the surface has the same width and place as the plain one and is drawn one
  // order above it, so inside the window it covers the plain picture exactly.
  engine::GameObject& lensSurface = engine::GameObject::Create("SurfaceUnderLens", &root);
  m_lens->AddPicture(lensSurface, ScanSettings::LensPicture(settings.scene), kSurfaceDeclared, kSurfaceWidth,
                     kLensSurfaceOrder, true);

  const ScanSettings::Evidence& authored = settings.evidence;
  m_evidence = &engine::GameObject::Create("Evidence", &root);
  m_evidence->SetTag(Scanner::kEvidenceTag);
  m_evidence->GetTransform().SetLocalPosition({authored.position.x, authored.position.y, 0.0f});
  m_evidence->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, authored.rotation});
  // The renderer is kept because OnEvidenceFound later lifts its mask, which makes the evidence
  // visible outside the lens.
  m_hiddenEvidence = &m_lens->AddPicture(*m_evidence, ScanSettings::HiddenPicture(authored.picture),
                                         kEvidenceDeclared, authored.size, kEvidenceOrder, true);
  auto& area = m_evidence->AddComponent<engine::CircleCollider2D>();
  area.SetIsTrigger(true);
  // A size of 2 gives a radius of 0.6, well inside the picture's half width of 1, so brushing the
  // edge of the evidence does not count.
  area.SetRadius(authored.size * kEvidenceReach);
  // Loaded now, so the transition after the step shows the clue at once.
  GetClueSprite();
}

// m_lens must exist before this runs. It leaves m_scannerObject and m_scanner set for Init,
// UpdateManager and the hints.
void ScanMinigameManager::BuildScanner(engine::Transform& root) {
  ScanLens::Look look;
  look.picture = kScannerPicture;
  look.declared = {320.0f, 420.0f};
  m_scannerObject = &m_lens->Build(root, "Scanner", look, kWindowUnits, kScannerOrder);
  auto& body = m_scannerObject->AddComponent<engine::Rigidbody2D>();
  // Kinematic, because UpdateManager sets the position directly and physics must not move the
  // scanner as well.
  body.SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto& area = m_scannerObject->AddComponent<engine::CircleCollider2D>();
  area.SetIsTrigger(true);
  area.SetRadius(kScannerRadius);
  m_scanner = &m_scannerObject->AddComponent<Scanner>();
  if (attachedUI != nullptr) {
    // The scanner drives these widgets itself from here on; without a panel it gets none.
    m_scanner->SetDisplay(&attachedUI->ProgressionGO(), &attachedUI->ProgressionCG(),
                          &attachedUI->ProgressionImage(), &attachedUI->ProgressionText());
  }
  m_scanner->SetDisplayOffset(kDisplayOffset);
  // Has to follow the creation of the Scanner component, since Animate hands the animator to
  // m_scanner.
  Animate(*m_scannerObject);
  engine::AssetManager* assets = m_lens->Assets();
  // Without assets no sound can be resolved, so the scanner gets no audio sources and the step
  // plays silently.
  if (assets == nullptr) return;
  auto& hum = m_scannerObject->AddComponent<engine::AudioSource>();
  hum.SetClip(assets->Resolve(kHumSound));
  hum.SetLoop(true);
  hum.SetVolume(0.35f);
  // The chime has an object of its own beside the scanner, so it does not depend on the scanner
  // object, which hides at the end.
  engine::GameObject& chimeObject = engine::GameObject::Create("Chime", &root);
  auto& chime = chimeObject.AddComponent<engine::AudioSource>();
  chime.SetClip(assets->Resolve(kFoundSound));
  chime.SetVolume(0.6f);
  m_scanner->SetSounds(&hum, &chime);
}

void ScanMinigameManager::Animate(engine::GameObject& object) {
  engine::AssetManager* assets = m_lens->Assets();
  if (assets == nullptr) return;
  try {
    auto& animator = object.AddComponent<engine::Animator>();
    // Loading can throw. The scanner is given the animator only after the controller is in place,
    // so it never holds one that failed to load.
    animator.SetController(engine::AnimationLoader::LoadController(assets->Resolve(kController)));
    m_scanner->SetAnimator(&animator);
  } catch (const std::exception& error) {
    // The scanner then stays in view at the end; the step still ends.
    engine::Log::Warning(std::string("ScanMinigameManager - the scanner does not hide: ") + error.what());
  }
}

}  // namespace Vantor
