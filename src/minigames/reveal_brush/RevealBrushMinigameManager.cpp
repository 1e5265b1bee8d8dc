/*
 * Runs a dusting step: the finger moves a brush, and traces near its tip fade in until they count
 * as found. Init reads the settings and tuning, builds the scene and gives each trace its progress
 * record; it must come before UpdateManager, which moves the brush, ages the traces in reach and
 * switches the powder. The last trace found starts the EndDelay routine, which reports the win and
 * plays the closing animation. Pictures all come through LoadPicture, whose cache also supplies
 * the clue sprite.
 */
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "cases/FXManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "input/InputManager.h"
#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"
#include "minigames/reveal_brush/RevealBrushSettings.h"
#include "root/ApplicationManager.h"
#include "ui/UISounds.h"
#include "ui/ViewBuilder.h"

namespace Vantor {

namespace {

using engine::Vec3;

constexpr const char* kSolid = "sprites/snapface/solid.svg";
constexpr const char* kMat = "sprites/reveal_brush/mat.svg";
constexpr const char* kBrush = "sprites/reveal_brush/brush.svg";
constexpr const char* kPowder = "sprites/reveal_brush/powder.svg";
constexpr const char* kHand = "sprites/snapface/hand.svg";
constexpr const char* kSpark = "sprites/fx/spark.svg";

// Drawing order: backdrop, mat, object, traces, powder, reveal effect, brush, hand.
constexpr int kBackdropOrder = -10;
constexpr int kMatOrder = -5;
constexpr int kObjectOrder = 0;
constexpr int kTraceOrder = 1;
constexpr int kPowderOrder = 2;
constexpr int kFxOrder = 3;
constexpr int kBrushOrder = 5;
constexpr int kHandOrder = 8;

// A dusting bench: slate under a paper mat, the colours of the case file.
constexpr engine::Color kBackdropColor = engine::Color::FromRgba8(0x3d, 0x41, 0x60);
constexpr float kMatWidth = 3.9f;
constexpr float kBackdropSize = 14.0f;

// Width of each picture in its own drawing units. LoadPicture divides it by the wanted world
// width: the mat gives 320 / 3.9, about 82 units of drawing per world unit. A new picture that is
// not 256 wide needs its own entry here, or it is drawn at the wrong size.
float DeclaredWidth(const std::string& path) {
  if (path == kSolid) return 16.0f;
  if (path == kMat) return 320.0f;
  if (path == kBrush) return 128.0f;
  if (path == kPowder) return 32.0f;
  if (path == kHand) return 160.0f;
  if (path == kSpark) return 64.0f;
  return 256.0f;  // objects and traces
}

// The object's pulse at the end: out and back once.
float EndScaleCurve(float p) { return std::sin(std::numbers::pi_v<float> * std::clamp(p, 0.0f, 1.0f)); }

}  // namespace

RevealBrushMinigameManager::BrushType RevealBrushMinigameManager::TypeOf(const std::string& subKind) {
  // Any other text, an empty one included, counts as Fingerprint.
  return subKind == "DNA" ? BrushType::DNA : BrushType::Fingerprint;
}

const char* RevealBrushMinigameManager::TypeName(BrushType type) {
  return type == BrushType::DNA ? "DNA" : "Fingerprint";
}

UI::UIViewType RevealBrushMinigameManager::GetSubmenuType() const {
  return UI::UIViewType::Of<Scene::MainScene::UI::RevealBrushMinigamePanel>();
}

std::string RevealBrushMinigameManager::GetMinigameType() const {
  // Gives RevealBrush_DNA or RevealBrush_Fingerprint, so it is right for a step only after
  // ReadSettings has set the brush type.
  return std::string("RevealBrush_") + TypeName(m_brushType);
}

engine::Sprite RevealBrushMinigameManager::GetClueSprite() const {
  // The clue the case keeps is the pool picture the first trace stands for:
  // the same print or profile a later choice shows.
  if (const auto found = m_pictures.find(m_cluePicture); found != m_pictures.end()) return found->second;
  engine::Sprite sprite;
  // Not loaded yet: the caller still gets the picture's name, without an image.
  sprite.name = m_cluePicture;
  return sprite;
}

bool RevealBrushMinigameManager::AllFound() const {
  // With no traces this is true from the start (0 >= 0), so UpdateManager never brushes and no
  // collection can start the ending.
  return m_collectedCount >= static_cast<int>(m_fingerprints.size());
}

// ---------------------------------------------------------------- start

void RevealBrushMinigameManager::Init(int stepIndex) {
  // The order in this method matters: the settings choose the title and the clue picture, the
  // tuning is needed by StartPosition, and BuildScene creates the brush and the trace renderers
  // used at the end.
  AMinigameManager::Init(stepIndex);
  m_collectedCount = 0;
  m_revealFxCount = 0;
  const RevealBrushSettings* settings =
      Step() != nullptr ? &Step()->SettingsAs<RevealBrushSettings>() : nullptr;
  if (settings != nullptr) ReadSettings(*settings);
  // Before the application is initialized the tuning keeps the values it already holds.
  if (ApplicationManager::isInitialized())
    m_tuning = ApplicationManager::config().game.minigames.Get<RevealBrushTuning>(MiniGameType::RevealBrush);

  const char* term =
      m_brushType == BrushType::DNA ? "revealbrush_reveal_dna" : "revealbrush_reveal_fingerprint";
  // A missing translation leaves the panel's title as it stands.
  m_title = UI::ViewBuilder::Term(term, "");
  BuildScene(settings);
  if (attachedUI != nullptr) {
    attachedUI->Init(m_title);
    attachedUI->SetHintVisible(true);
  } else {
    engine::Log::Error("RevealBrushMinigameManager - no brush panel to show the step on");
  }
  m_brushContainer->GetTransform().SetPosition(StartPosition());

  m_fingerprints.clear();
  for (engine::SpriteRenderer* renderer : m_fingerprintsSpriteRenderer) {
    m_fingerprints.push_back({renderer, false, 0.0f});
    // Hidden by alpha rather than switched off, because BrushTraces raises that same alpha as the
    // brush works.
    renderer->color = renderer->color.WithAlpha(0.0f);
  }
  if (m_fingerprints.empty())
    engine::Log::Error("RevealBrushMinigameManager - a brush step without traces can never end");
  m_inTuto = true;
  StartTutoHand();
}

void RevealBrushMinigameManager::ReadSettings(const RevealBrushSettings& settings) {
  m_brushType = TypeOf(settings.subKind);
  m_objectPicture = settings.object;
  // Must be set before BuildScene: LoadPicture compares paths with it to file the clue under its
  // plain name.
  m_cluePicture = settings.traces.empty() ? std::string() : settings.traces.front().picture;
}

Vec3 RevealBrushMinigameManager::StartPosition() const {
  // The tuning's rest position is read from the step's place: every step has
  // its own spot in the world, and the brush rests on its bench.
  const Vec3 place = Step() != nullptr ? Step()->position : Vec3{0.0f};
  // For a step at x = 20 and a tuned x of -1.5 the brush rests at 18.5. Depth is always 0,
  // whatever the step's own z.
  return {place.x + m_tuning.revealGPEBrushStartPos.x, place.y + m_tuning.revealGPEBrushStartPos.y, 0.0f};
}

void RevealBrushMinigameManager::OnDestroy() {
  // The hand's tween loops without end, so it has to be killed here if the player never touched
  // the brush.
  m_handTween.Kill();
  AMinigameManager::OnDestroy();
}

// ---------------------------------------------------------------- the scene

void RevealBrushMinigameManager::BuildScene(const RevealBrushSettings* settings) {
  if (m_scene != nullptr) engine::Object::Destroy(*m_scene);
  // These renderers belonged to the scene just destroyed; the list is refilled below in the order
  // of the settings, which m_fingerprints then follows.
  m_fingerprintsSpriteRenderer.clear();
  m_scene = &engine::GameObject::Create("RevealBrushScene", &GetTransform());
  const Vec3 place = Step() != nullptr ? Step()->position : Vec3{0.0f};
  m_scene->GetTransform().SetPosition({place.x, place.y, 0.0f});
  engine::Transform& root = m_scene->GetTransform();

  engine::GameObject& backdrop = engine::GameObject::Create("Backdrop", &root);
  AddSprite(backdrop, kSolid, 1.0f, kBackdropOrder).color = kBackdropColor;
  // The picture is loaded one unit wide and stretched, so a plain colour fills 14 units without a
  // large raster.
  backdrop.GetTransform().SetLocalScale({kBackdropSize, kBackdropSize, 1.0f});
  engine::GameObject& mat = engine::GameObject::Create("Mat", &root);
  AddSprite(mat, kMat, kMatWidth, kMatOrder);
  mat.GetTransform().SetLocalPosition({0.0f, kObjectOffsetY, 0.0f});

  // Parent of the object and its traces, so the closing pulse scales them together while the mat
  // stays still.
  m_clue = &engine::GameObject::Create("Clue", &root);
  m_clue->GetTransform().SetLocalPosition({0.0f, kObjectOffsetY, 0.0f});
  engine::GameObject& object = engine::GameObject::Create("Object", &m_clue->GetTransform());
  if (!m_objectPicture.empty()) AddSprite(object, m_objectPicture, kObjectWidth, kObjectOrder);
  if (settings != nullptr) {
    for (const RevealBrushSettings::Trace& trace : settings->traces) {
      engine::GameObject& print = engine::GameObject::Create("Trace", &m_clue->GetTransform());
      // Measured from the clue's centre, not from the step's place, so a trace keeps its spot on
      // the object.
      print.GetTransform().SetLocalPosition({trace.position.x, trace.position.y, 0.0f});
      print.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, trace.rotation});
      // The trace on the object uses the hidden variant of the picture; the picture as authored is
      // loaded apart, as the clue.
      m_fingerprintsSpriteRenderer.push_back(
          &AddSprite(print, RevealBrushSettings::HiddenPicture(trace.picture), kTraceWidth, kTraceOrder));
    }
    // Loaded now, so the transition after the step shows the clue at once.
    if (!m_cluePicture.empty()) LoadPicture(m_cluePicture, kTraceWidth * 2.0f);
  }

  m_brushContainer = &engine::GameObject::Create("Brush", &root);
  // The brush wiggles about its tip: the handle sways, the bristles stay on
  // the spot the finger points at.
  m_brushRotationPivot = &engine::GameObject::Create("BrushPivot", &m_brushContainer->GetTransform());
  m_brushRotationPivot->GetTransform().SetLocalPosition({0.0f, kTipAboveFinger, 0.0f});
  // Sits at the pivot's origin, so the wiggle turns the tip without moving it, and the distances
  // measured in BrushTraces stay steady.
  m_brushDetectionTfm = &engine::GameObject::Create("BrushTip", &m_brushRotationPivot->GetTransform());
  engine::GameObject& brush =
      engine::GameObject::Create("BrushPicture", &m_brushRotationPivot->GetTransform());
  // Held by the handle below, bristles up: the brush never hides the spot it
  // dusts. The picture (twice as tall as wide) has its tip at its bottom, so
  // it is drawn upside down.
  brush.GetTransform().SetLocalPosition({0.0f, -kBrushWidth, 0.0f});
  // Being twice as tall as wide, the picture has a half height of kBrushWidth; lowered by that
  // much, its upper edge, where the flip puts the tip, meets the pivot.
  AddSprite(brush, kBrush, kBrushWidth, kBrushOrder).flipY = true;
  m_powderSmall = &BuildPowder(*m_brushDetectionTfm, "PowderSmall", false);
  m_powderBig = &BuildPowder(*m_brushDetectionTfm, "PowderBig", true);

  // Loaded ahead, so finding a trace needs no loading in the middle of brushing.
  m_revealFX = LoadPicture(kSpark, 1.0f);
  m_tutoHand = &engine::GameObject::Create("TutoHand", &root);
  AddSprite(*m_tutoHand, kHand, 1.0f, kHandOrder);
}

engine::ParticleSystem& RevealBrushMinigameManager::BuildPowder(engine::GameObject& parent, const char* name,
                                                                bool heavy) {
  engine::GameObject& object = engine::GameObject::Create(name, &parent.GetTransform());
  auto& powder = object.AddComponent<engine::ParticleSystem>();
  // Silent until SetPowder starts it.
  powder.playOnAwake = false;
  powder.looping = true;
  powder.duration = 1.0f;
  powder.shape = engine::EmissionShape::Circle;
  powder.radius = heavy ? 0.25f : 0.15f;
  powder.rateOverTime = heavy ? 45.0f : 14.0f;
  powder.startLifetime = heavy ? 0.7f : 0.45f;
  powder.startSpeed = heavy ? 0.9f : 0.5f;
  powder.startSize = heavy ? 0.2f : 0.12f;
  powder.gravityModifier = 0.05f;
  powder.fadeOut = true;
  // Room to spare for both kinds: the heavy one keeps about 45 * 0.7 = 31 particles alive, the
  // light one 14 * 0.45, about 6.
  powder.maxParticles = 64;
  powder.randomSeed = heavy ? 11u : 7u;
  powder.sortingOrder = kPowderOrder;
  powder.sprite = LoadPicture(kPowder, 0.2f);
  return powder;
}

engine::SpriteRenderer& RevealBrushMinigameManager::AddSprite(engine::GameObject& object,
                                                              const std::string& path, float unitsWide,
                                                              int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sortingOrder = order;
  // The world width is built into the sprite through its pixels per unit, so the object's scale
  // stays free for placement and animation.
  renderer.sprite = LoadPicture(path, unitsWide);
  return renderer;
}

void RevealBrushMinigameManager::StartTutoHand() {
  // The hand rubs where the first trace hides, until the player takes over.
  engine::Transform& hand = m_tutoHand->GetTransform();
  m_tutoHand->SetActive(true);
  // The hand hangs from the scene root but the trace from the clue, so the trace's world position
  // is taken back to the root's space; plain subtraction is enough because the root is neither
  // turned nor scaled.
  const Vec3 local = m_fingerprintsSpriteRenderer.empty()
                         ? Vec3{0.0f, kObjectOffsetY, 0.0f}
                         : m_fingerprintsSpriteRenderer.front()->GetTransform().Position() -
                               m_scene->GetTransform().Position();
  // The fingertip of the picture is at its top, about 0.55 units above its centre.
  const Vec3 from{local.x - 0.4f, local.y - 0.65f, 0.0f};
  hand.SetLocalPosition(from);
  // Sweeps 0.8 units, from 0.4 left of the trace to 0.4 right of it, in 0.6 seconds and back
  // again. The fingertip passes about 0.1 below the trace's centre (-0.65 + 0.55). It runs until
  // HideTuto or OnDestroy kills it.
  m_handTween = engine::Tween::LocalMove(hand, {local.x + 0.4f, from.y, 0.0f}, 0.6f)
                    .SetEase(engine::Ease::InOutSine)
                    .SetLoops(-1, engine::LoopType::Yoyo);
  m_handTween.SetTarget(*this);
}

void RevealBrushMinigameManager::HideTuto() {
  // Cleared so that UpdateManager calls this once per step, on the first brushing movement.
  m_inTuto = false;
  m_handTween.Kill();
  if (m_tutoHand != nullptr) m_tutoHand->SetActive(false);
  if (attachedUI != nullptr) attachedUI->SetHintVisible(false);
}

// ---------------------------------------------------------------- brushing

void RevealBrushMinigameManager::UpdateManager() {
  if (FXManager::IsFading()) return;
  // Found afresh each frame: BrushTraces sets it again when an unfound trace is in reach.
  m_onClueZone = false;
  // The check for all found also leaves the brush to EndDelay, which is carrying it back to rest;
  // following the finger would fight that movement.
  if (!InputManager::isMoving() || AllFound()) {
    SetPowder(false, false);
    return;
  }
  if (m_inTuto) HideTuto();
  MoveBrushToFinger();
  // True means a trace was finished in this frame. Going on would switch the heavy powder back on
  // right after the last trace had stopped it.
  if (BrushTraces()) return;
  // On an unfound trace the heavy powder replaces the light one; the two never emit together.
  SetPowder(!m_onClueZone, m_onClueZone);
  if (FXManager* fx = FXManager::Instance()) fx->UpdateHapticTimer(platform::HapticImpact::Light);
}

void RevealBrushMinigameManager::MoveBrushToFinger() {
  // The finger is read relative to the screen centre; the camera's place
  // turns it into a world point.
  engine::Vec2 point = InputManager::cursorPosition();
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const Vec3 at = camera->GetTransform().Position();
    point += engine::Vec2{at.x, at.y};
  }
  m_brushContainer->GetTransform().SetPosition({point.x, point.y, 0.0f});
  // Driven by game time, not by the finger's path, so the handle sways evenly between plus and
  // minus kWiggleDegrees even under slow strokes.
  const float wiggle = std::sin(static_cast<float>(engine::Time::GameTime()) * kWiggleSpeed) * kWiggleDegrees;
  m_brushRotationPivot->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, wiggle});
}

bool RevealBrushMinigameManager::BrushTraces() {
  const Vec3 tip = TipPosition();
  const float revealTime = m_tuning.revealBrushTime;
  // Several traces in reach gain time together. When one is finished the loop ends, so those after
  // it in the list wait until the next frame.
  for (Fingerprint& fingerprint : m_fingerprints) {
    if (fingerprint.found) continue;
    const float distance = glm::length(fingerprint.spriteRenderer->GetTransform().Position() - tip);
    if (distance > m_tuning.detectionRadius + kReachTolerance) continue;
    m_onClueZone = true;
    if (FXManager* fx = FXManager::Instance()) fx->UpdateHapticTimer(platform::HapticImpact::Medium);
    // Time adds up and is not lost when the brush leaves, so a trace can be rubbed in several
    // goes. With a reveal time of 2 seconds, 0.5 seconds of brushing gives an alpha of 0.25.
    fingerprint.elapsedTime += engine::Time::DeltaTime();
    const float alpha =
        revealTime > 0.0f ? std::clamp(fingerprint.elapsedTime / revealTime, 0.0f, 1.0f) : 1.0f;
    fingerprint.spriteRenderer->color = fingerprint.spriteRenderer->color.WithAlpha(alpha);
    if (fingerprint.elapsedTime >= revealTime) {
      CollectFingerprint(fingerprint);
      return true;
    }
  }
  return false;
}

void RevealBrushMinigameManager::SetPowder(bool small, bool big) {
  // Nothing to switch before BuildScene has made both systems.
  if (m_powderSmall == nullptr || m_powderBig == nullptr) return;
  // Called during brushing frame after frame, so it acts on a change alone; an emitting system is
  // not started again.
  if (small && !m_powderSmall->IsEmitting()) m_powderSmall->Play();
  if (!small && m_powderSmall->IsEmitting()) m_powderSmall->Stop();
  if (big && !m_powderBig->IsEmitting()) m_powderBig->Play();
  if (!big && m_powderBig->IsEmitting()) m_powderBig->Stop();
}

void RevealBrushMinigameManager::CollectFingerprint(Fingerprint& fingerprint) {
  // Counting a trace twice would upset the comparison below, which decides when the step ends.
  if (fingerprint.found) return;
  fingerprint.found = true;
  SpawnRevealFx(fingerprint);
  UI::UISounds::PlayClickSound();
  ++m_collectedCount;
  // The count rises by one per trace, so it meets the total once and a single ending is started.
  if (m_collectedCount == static_cast<int>(m_fingerprints.size())) {
    SetPowder(false, false);
    StartRoutine(EndDelay());
  }
}

void RevealBrushMinigameManager::SpawnRevealFx(const Fingerprint& fingerprint) {
  ++m_revealFxCount;
  // At the centre of the trace as drawn, on no parent: it outlives the step's
  // switch-off by a moment and removes itself.
  engine::GameObject& fx = engine::GameObject::Create("RevealFX");
  fx.GetTransform().SetPosition(fingerprint.spriteRenderer->GetTransform().Position());
  auto& renderer = fx.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = m_revealFX;
  renderer.sortingOrder = kFxOrder;
  // The spark was loaded one unit wide, so it grows from 0.3 to 1.6 units, passing the end size
  // briefly because of the OutBack ease.
  fx.GetTransform().SetLocalScale({0.3f, 0.3f, 1.0f});
  engine::Tween::Scale(fx.GetTransform(), 1.6f, kRevealFxSeconds).SetEase(engine::Ease::OutBack);
  // The object has no owner to clean it up, so the end of the fade destroys it. The captured
  // reference stays good until then, and the scale tween lasts equally long.
  engine::Tween::Fade(renderer, 0.0f, kRevealFxSeconds).SetEase(engine::Ease::InQuad).OnComplete([&fx] {
    engine::Object::Destroy(fx);
  });
}

engine::Routine RevealBrushMinigameManager::EndDelay() {
  // The win is reported first, with the same delay the animation below fills. A delay of zero
  // skips the loop, and so the division by it.
  Finish(true, m_endDelay);
  const engine::Color from =
      m_fingerprints.empty() ? engine::Color::White() : m_fingerprints.front().spriteRenderer->color;
  engine::Transform& clue = m_clue->GetTransform();
  // Kept from before the pulse: each frame scales from this value, so the growth does not pile up.
  const Vec3 scale = clue.LocalScale();
  engine::Transform& brush = m_brushContainer->GetTransform();
  const Vec3 rest = StartPosition();
  float elapsed = 0.0f;
  while (elapsed < m_endDelay) {
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
    // Capped at 1, so the last frame lands exactly on the end state even when it runs past the
    // delay.
    const float p = std::min(elapsed / m_endDelay, 1.0f);
    // All traces take the same colour, starting from that of the first one, and are kept fully
    // opaque.
    const engine::Color colour =
        engine::Lerp(from, m_highlightColor, engine::Easing::Evaluate(m_endCurve, p)).WithAlpha(1.0f);
    for (Fingerprint& fingerprint : m_fingerprints) fingerprint.spriteRenderer->color = colour;
    // The added part is kEndPulse times the curve: nothing at p = 0, full at p = 0.5, and back to
    // nothing at p = 1, so the clue ends at its starting size.
    clue.SetLocalScale(scale + (scale * (1.0f + kEndPulse) - scale) * EndScaleCurve(p));
    // Covers the share p of the distance still left, not of the whole way: at p = 0.5 it halves
    // the gap, and at p = 1 it closes it.
    brush.SetPosition(brush.Position() + (rest - brush.Position()) * p);
  }
}

// ---------------------------------------------------------------- queries

Vec3 RevealBrushMinigameManager::TracePosition(std::size_t index) const {
  // World position. The index is not checked and must be below the number of traces, which stand
  // in the order of the settings.
  return m_fingerprints[index].spriteRenderer->GetTransform().Position();
}

Vec3 RevealBrushMinigameManager::TipPosition() const {
  return m_brushDetectionTfm->GetTransform().Position();
}

// ---------------------------------------------------------------- pictures

engine::AssetManager* RevealBrushMinigameManager::Assets() const {
  // The panel owns the way to the pictures: with none attached this is null, and LoadPicture
  // returns sprites that carry just a name.
  return attachedUI != nullptr ? attachedUI->Assets() : nullptr;
}

float RevealBrushMinigameManager::ScreenPixelsPerUnit() const {
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const float ppu = camera->PixelsPerUnit();
    if (ppu > 0.0f) return ppu;
  }
  // Without a usable camera the screen height is spread over the default view, whose size is a
  // half height: 1920 pixels and a size of 5 would give 192 per unit.
  return static_cast<float>(engine::Camera::ScreenSize().y) / (2.0f * FXManager::kDefaultViewSize);
}

engine::Sprite RevealBrushMinigameManager::LoadPicture(const std::string& path, float unitsWide) {
  // The width is part of the key because the same picture at another size needs its own raster.
  const std::string key = path + "@" + std::to_string(unitsWide);
  if (const auto found = m_pictures.find(key); found != m_pictures.end()) return found->second;
  engine::Sprite sprite;
  sprite.name = path;
  if (engine::AssetManager* assets = Assets()) {
    try {
      engine::SpriteSettings settings;
      // Rasterised at the size it is shown, so it stays sharp on any screen.
      settings.width = std::max(4, static_cast<int>(unitsWide * ScreenPixelsPerUnit() + 0.5f));
      // Counted in the picture's declared units, not in raster pixels, so the world size stays the
      // same on any screen while the raster width above follows its resolution.
      settings.pixelsPerUnit = DeclaredWidth(path) / unitsWide;
      sprite = assets->LoadSprite(path, settings);
      sprite.name = path;
    } catch (const std::exception& error) {
      engine::Log::Warning("RevealBrushMinigameManager - " + path + " is not shown: " + error.what());
    }
  }
  // A picture that failed to load is kept too, so its warning is logged once per size instead of
  // at each request.
  m_pictures.emplace(key, sprite);
  // The clue is also filed under its bare path, without a width, because GetClueSprite looks it up
  // that way.
  if (path == m_cluePicture) m_pictures[path] = sprite;
  return sprite;
}

}  // namespace Vantor
