/*
 * Runs the black fade, the celebrations and the smaller effects, building their views in code and
 * letting animation clips call back when they end. A fade takes m_phase from Visible through
 * Waiting and FadingIn to Black, where the queued callbacks run, then through FadingOut back to
 * Visible. A celebration leaves m_phase alone and calls FadeOut when its clip ends. Both raise the
 * shared s_isFading flag and OnFadeOutCompleteAE lowers it, so a FadeIn needs a later FadeOut to
 * give input back. Awake builds the views, so it must run before a fade, celebration or coin burst
 * is asked for.
 */
#include "cases/FXManager.h"

#include <memory>
#include <optional>
#include <utility>

#include "cases/Camera2DResizer.h"
#include "cases/FXAnimationEvents.h"
#include "content/GameSettings.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GamePalette.h"
#include "ui/ScenePicture.h"
#include "ui/ViewBuilder.h"

namespace Vantor {

using engine::AnimationClip;
using engine::AnimationProperty;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::Vec4;
using engine::ui::RectTransform;
using UI::ViewBuilder;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kPictureSize{720, 720};
constexpr float kPictureHeight = 140.0f;
// Frame times add up with rounding: four frames of 0.05 s must make 0.2 s.
constexpr float kTimeTolerance = 1e-5f;

// The suspect card's two picture slots, as parts of the card picture
// (left, bottom, right, top), matching sprites/fx/suspect_card.svg.
constexpr Vec4 kSuspectSlotArea{64.0f / 512, 1 - 372.0f / 512, 240.0f / 512, 1 - 172.0f / 512};
// The slot edges are counted down from the top of a 512-unit picture, while anchors count up from
// the bottom, hence the 1 - y: 372 becomes a bottom edge of about 0.27 and 172 a top edge of about
// 0.66.
constexpr Vec4 kClueSlotArea{272.0f / 512, 1 - 372.0f / 512, 448.0f / 512, 1 - 172.0f / 512};

// Tracks take four-part keys: alpha and active use only the first part, scale uses the first
// three.
Vec4 Value(float x) { return {x, 0, 0, 0}; }
Vec4 Value(float x, float y, float z) { return {x, y, z, 0}; }

// Black comes up, then goes: each end tells the director.
std::shared_ptr<AnimatorController> FadeController() {
  auto clear = std::make_shared<AnimationClip>("fade_clear");
  // The track finds its target by name, so "Black" here must match the child that BuildFade
  // creates.
  clear->AddTrack("Black", AnimationProperty::Alpha).AddKey(0, Value(0));
  auto in = std::make_shared<AnimationClip>("fade_in");
  in->AddTrack("Black", AnimationProperty::Alpha)
      .AddKey(0, Value(0))
      .AddKey(FXManager::kFadeSeconds, Value(1), engine::Ease::InOutSine);
  // The event sits on the clip's last key, so the director hears of it when the screen is fully
  // black and not before. Its name must match the one registered in BuildFade.
  in->AddEvent(FXManager::kFadeSeconds, "OnFadeInCompleteAE");
  auto out = std::make_shared<AnimationClip>("fade_out");
  out->AddTrack("Black", AnimationProperty::Alpha)
      .AddKey(0, Value(1))
      .AddKey(FXManager::kFadeSeconds, Value(0), engine::Ease::InOutSine);
  out->AddEvent(FXManager::kFadeSeconds, "OnFadeOutCompleteAE");

  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter(FXManager::kFadeInTrigger, AnimatorParameterType::Trigger)
      .AddParameter(FXManager::kFadeOutTrigger, AnimatorParameterType::Trigger)
      .AddState("Clear", clear)
      .AddState("FadeIn", in)
      .AddState("FadeOut", out)
      .AddTransition("", "FadeIn", {{FXManager::kFadeInTrigger}})
      .AddTransition("", "FadeOut", {{FXManager::kFadeOutTrigger}});
  return controller;
}

// A celebration: it pops in over the black screen, holds, fades away and
// tells the director, which fades back to the scene.
std::shared_ptr<AnimatorController> OverlayController(const std::string& name) {
  auto hidden = std::make_shared<AnimationClip>(name + "_hidden");
  hidden->AddTrack("Content", AnimationProperty::Active).AddKey(0, Value(0));
  // The empty path is the animator's own object. BuildOverlay puts a CanvasGroup there, so one
  // alpha fades the picture and the caption together.
  hidden->AddTrack("", AnimationProperty::Alpha).AddKey(0, Value(0));

  const float end = FXManager::kOverlaySeconds;
  auto show = std::make_shared<AnimationClip>(name + "_show");
  show->AddTrack("Content", AnimationProperty::Active).AddKey(0, Value(1));
  // With 1.9 s in all, the card is opaque from 0.2 s to 1.55 s and gone at 1.9 s. The later keys
  // are counted back from the end, so a longer kOverlaySeconds lengthens the hold and not the
  // fades.
  show->AddTrack("", AnimationProperty::Alpha)
      .AddKey(0, Value(0))
      .AddKey(0.2f, Value(1))
      .AddKey(end - 0.35f, Value(1))
      .AddKey(end, Value(0), engine::Ease::InQuad);
  // The scale overshoots to 1.08 at 0.3 s, settles at 1 by 0.45 s, and grows to 1.15 during the
  // closing fade.
  show->AddTrack("Content", AnimationProperty::Scale)
      .AddKey(0, Value(0.3f, 0.3f, 1))
      .AddKey(0.3f, Value(1.08f, 1.08f, 1), engine::Ease::OutBack)
      .AddKey(0.45f, Value(1, 1, 1))
      .AddKey(end - 0.35f, Value(1, 1, 1))
      .AddKey(end, Value(1.15f, 1.15f, 1));
  show->AddEvent(end, "OnEndMinigameAnimationCompletedAE");

  auto controller = std::make_shared<AnimatorController>();
  // Show returns to Hidden with no trigger to wait for, which makes the overlay ready for its next
  // use: Show can only be entered from Hidden.
  controller->AddParameter(FXManager::kShowTrigger, AnimatorParameterType::Trigger)
      .AddState("Hidden", hidden)
      .AddState("Show", show)
      .AddTransition("Hidden", "Show", {{FXManager::kShowTrigger}})
      .AddTransition("Show", "Hidden", {}, 1.0f);
  return controller;
}

}  // namespace

FXManager& FXManager::Create(engine::Scene& scene, engine::AssetManager* assets,
                             const GameSettings* settings) {
  // The canvas parts go on before the director, because its Awake hangs the fade and the overlays
  // under this object.
  engine::GameObject& canvasObject = scene.CreateObject("FXCanvas");
  canvasObject.AddComponent<RectTransform>();
  canvasObject.AddComponent<engine::ui::Canvas>().SetSortOrder(kSortOrder);
  return canvasObject.AddComponent<FXManager>(assets, settings);
}

FXManager::FXManager(engine::AssetManager* assets, const GameSettings* settings)
    : m_assets(assets), m_settings(settings) {}

void FXManager::Awake() {
  // A duplicate leaves before building anything, so its view pointers stay null and it must not be
  // used.
  if (!RegisterInstance()) {
    engine::Log::Warning("FXManager - a second director removes itself");
    GetGameObject().Destroy();
    return;
  }
  // The flag is static and outlives a scene, so each new director starts it afresh.
  s_isFading = false;
  BuildFade();
  m_clueFoundAnimator =
      &BuildOverlay("ClueFound", "sprites/fx/clue_found.svg", "fx_clue_found", "Clue found!");
  m_weaponFoundAnimator =
      &BuildOverlay("WeaponFound", "sprites/fx/weapon_found.svg", "fx_weapon_found", "Weapon found!");
  m_evidenceFoundAnimator =
      &BuildOverlay("EvidenceFound", "sprites/fx/evidence_found.svg", "fx_evidence_found", "Evidence found!");
  m_convertToSuspectAnimator =
      &BuildOverlay("ConvertToSuspect", "sprites/fx/suspect_card.svg", "fx_new_suspect", "New suspect!");
  // The slots are children of the card picture, so the ConvertToSuspect overlay has to be built
  // first.
  BuildSuspectSlots(*m_convertToSuspectAnimator);
  BuildMoney();
  if (auto spark = ScenePicture::TryLoad(m_assets, "sprites/fx/spark.svg")) m_sparkSprite = std::move(*spark);
}

// The instance check matters when a duplicate is destroyed: it must not lower the flag during a
// fade of the director that stays.
void FXManager::OnDestroy() {
  // A scene left in the middle of a fade must not keep the next one's input refused.
  if (IsInstance()) s_isFading = false;
}

// ---- building ----

void FXManager::BuildFade() {
  RectTransform& root = ViewBuilder::AddStretched(GetTransform(), "Fade");
  RectTransform& black = ViewBuilder::AddStretched(root.GetTransform(), "Black");
  // It catches every tap while a fade runs, even while still transparent.
  m_blackImage = &ViewBuilder::AddImage(black, engine::Color::Black().WithAlpha(0.0f), true);
  m_black = &black.GetGameObject();
  auto& events = root.GetGameObject().AddComponent<FXAnimationEvents>();
  events.RegisterAnimationEvent("OnFadeInCompleteAE",
                                [this](const engine::AnimationEvent&) { OnFadeInCompleteAE(); });
  events.RegisterAnimationEvent("OnFadeOutCompleteAE",
                                [this](const engine::AnimationEvent&) { OnFadeOutCompleteAE(); });
  // The animator and its event receiver sit on the root, which stays active, while only the Black
  // child is switched on and off.
  m_fadeAnimator = &root.GetGameObject().AddComponent<engine::Animator>();
  m_fadeAnimator->SetController(FadeController());
  // Black would catch taps if left active, so it starts switched off, in step with the Visible
  // phase.
  m_black->SetActive(false);
}

engine::Animator& FXManager::BuildOverlay(const std::string& name, const char* picture, const char* term,
                                          const char* english) {
  RectTransform& root = ViewBuilder::AddStretched(GetTransform(), name);
  auto& group = root.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
  // The fade under it catches the taps.
  group.SetBlocksRaycasts(false);
  RectTransform& content = ViewBuilder::AddStretched(root.GetTransform(), "Content");

  RectTransform& pictureRect =
      ViewBuilder::AddRect(content.GetTransform(), "Picture", kCentre, {0, kPictureHeight}, kPictureSize);
  auto& image = pictureRect.GetGameObject().AddComponent<engine::ui::Image>();
  image.SetRaycastTarget(false);
  image.SetPreserveAspect(true);
  if (auto sprite = ScenePicture::TryLoad(m_assets, picture)) {
    image.SetSprite(std::move(*sprite));
  } else {
    // No picture on this platform: a gold seal stands in for it.
    pictureRect.SetSizeDelta({360, 360});
    image.SetColor(GamePalette::kGold);
  }
  // The caption's centre lies 110 below the picture's lower edge: 140 - 720 / 2 - 110 = -330. It
  // keeps that place when the smaller seal is shown.
  RectTransform& caption = ViewBuilder::AddRect(content.GetTransform(), "Caption", kCentre,
                                                {0, kPictureHeight - kPictureSize.y / 2 - 110}, {1000, 170});
  ViewBuilder::AddText(caption, ViewBuilder::Term(term, english), 104.0f, GamePalette::kGold, true);

  auto& events = root.GetGameObject().AddComponent<FXAnimationEvents>();
  events.RegisterAnimationEvent("OnEndMinigameAnimationCompletedAE", [this](const engine::AnimationEvent&) {
    OnEndMinigameAnimationCompletedAE();
  });
  auto& animator = root.GetGameObject().AddComponent<engine::Animator>();
  animator.SetController(OverlayController(name));
  // Matches the hidden clip's values, so nothing shows before the animator first applies them.
  content.GetGameObject().SetActive(false);
  group.SetAlpha(0.0f);
  return animator;
}

void FXManager::BuildSuspectSlots(engine::Animator& overlay) {
  // This path depends on the "Content" and "Picture" names given in BuildOverlay. The result is
  // used without a null check, so rename them together.
  engine::Transform* picture = overlay.GetTransform().Find("Content/Picture");
  auto slot = [picture](const char* name, Vec4 area) -> engine::ui::Image& {
    engine::GameObject& object = picture->GetGameObject().GetScene().CreateObject(name, picture);
    auto& rect = object.AddComponent<RectTransform>();
    // With anchors at the area's corners and no extra size, the slot fills its share of the
    // picture at whatever size that has: at 720 wide, 176 / 512 gives a slot 247.5 wide.
    rect.SetAnchors({area.x, area.y}, {area.z, area.w});
    rect.SetSizeDelta({0, 0});
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    // Empty until a picture goes in: a blank image would draw a white block.
    image.SetEnabled(false);
    return image;
  };
  m_suspectSlot = &slot("SuspectSlot", kSuspectSlotArea);
  m_clueSlot = &slot("ClueSlot", kClueSlotArea);
}

void FXManager::BuildMoney() {
  engine::GameObject& object = GetGameObject().GetScene().CreateObject("MoneyFX");
  m_moneyPS = &object.AddComponent<engine::ParticleSystem>();
  m_moneyPS->playOnAwake = false;
  m_moneyPS->looping = false;
  m_moneyPS->duration = 1.0f;
  // No steady stream: coins come only from the bursts that PlayMoney sets.
  m_moneyPS->rateOverTime = 0.0f;
  m_moneyPS->startLifetime = 1.4f;
  m_moneyPS->startSpeed = 7.0f;
  m_moneyPS->startSize = 0.55f;
  m_moneyPS->startColor = GamePalette::kGold;
  m_moneyPS->gravityModifier = 1.0f;
  m_moneyPS->shape = engine::EmissionShape::Cone;
  m_moneyPS->radius = 0.3f;
  m_moneyPS->coneAngle = 35.0f;
  // Leaves room for the larger reward: two waves of 20 coins eight times make 320.
  m_moneyPS->maxParticles = 400;
  if (auto coin = ScenePicture::TryLoad(m_assets, "sprites/fx/coin.svg")) {
    m_moneyPS->sprite = std::move(*coin);
    // The gold was for plain particles; white leaves the coin picture's own colours untinted.
    m_moneyPS->startColor = engine::Color::White();
  }
}

void FXManager::SetCamera(engine::Camera* camera, Camera2DResizer* resizer) {
  m_camera = camera;
  m_cam2DResizer = resizer;
}

// ---- fades ----

void FXManager::FadeIn(float delay, bool /*isSlow*/) {
  s_isFading = true;
  m_black->SetActive(true);
  // The fade under way ends black and runs every callback registered by then.
  if (m_phase == Phase::Waiting || m_phase == Phase::FadingIn) return;
  // A screen that is already black keeps its phase, so StartFadeIn can see that no animation is
  // needed.
  if (m_phase != Phase::Black) m_phase = Phase::Waiting;
  if (delay <= 0.0f) {
    StartFadeIn();
    return;
  }
  // The handle is kept so that FadeOut can cancel a fade that has not started yet.
  m_pendingFade = StartRoutine(FadeInAfter(delay));
}

engine::Routine FXManager::FadeInAfter(float delay) {
  co_await engine::WaitForSeconds(delay);
  StartFadeIn();
}

void FXManager::StartFadeIn() {
  if (m_phase == Phase::Black) {
    // Already black: the clip is skipped and the queued callbacks run at once, as they would at
    // its end.
    OnFadeInCompleteAE();
    return;
  }
  m_phase = Phase::FadingIn;
  m_fadeAnimator->SetTrigger(kFadeInTrigger);
}

void FXManager::FadeOut(bool /*isSlow*/) {
  // Both forms of a pending fade are dropped, the delayed routine and a trigger not yet acted on.
  // Either could otherwise turn the screen black again after this call.
  StopRoutine(m_pendingFade);
  m_fadeAnimator->ResetTrigger(kFadeInTrigger);
  // Nothing black to lift: the screen is simply the player's again.
  if (m_phase == Phase::Visible || m_phase == Phase::Waiting) {
    // Also the way out for a celebration shown without a fade: ShowOverlay raised the flag and
    // switched Black on while the phase stayed Visible, and this undoes both without a clip.
    OnFadeOutCompleteAE();
    return;
  }
  m_phase = Phase::FadingOut;
  m_fadeAnimator->SetTrigger(kFadeOutTrigger);
}

void FXManager::OnFadeInCompleteAE() {
  // Set before the callbacks run, so that a FadeIn made by one of them is not dropped as a fade
  // already under way.
  m_phase = Phase::Black;
  // The view is reset while the screen is black, so the player does not see the jump, and before
  // the callbacks, so that they can choose another size.
  if (m_camAnimator != nullptr) m_camAnimator->SetEnabled(false);
  if (m_cam2DResizer != nullptr) m_cam2DResizer->SetOrtographicSize(kDefaultViewSize);
  // Taken out first: work registered by a callback waits for the next fade.
  std::vector<std::function<void()>> callbacks = std::exchange(onFadeInFinished, {});
  for (auto& callback : callbacks) {
    // Empty entries are skipped, since calling an empty std::function throws.
    if (callback) callback();
  }
}

void FXManager::OnFadeOutCompleteAE() {
  m_phase = Phase::Visible;
  s_isFading = false;
  // Switching Black off is what lets taps through again; a transparent image would still catch
  // them.
  m_black->SetActive(false);
}

// An inactive Black counts as 0 whatever alpha its image was left with.
float FXManager::FadeAlpha() const { return m_black->ActiveSelf() ? m_blackImage->GetColor().a : 0.0f; }

// ---- celebrations ----

void FXManager::ShowOverlay(engine::Animator& overlay) {
  // m_phase is left as it is on purpose: from Black, the FadeOut at the end plays the full fade
  // back to the scene.
  s_isFading = true;
  m_black->SetActive(true);
  overlay.SetTrigger(kShowTrigger);
}

void FXManager::ClueFound() { ShowOverlay(*m_clueFoundAnimator); }

void FXManager::WeaponFound() { ShowOverlay(*m_weaponFoundAnimator); }

void FXManager::EvidenceFound() { ShowOverlay(*m_evidenceFoundAnimator); }

void FXManager::ConvertToSuspect(const engine::Sprite& suspect, const engine::Sprite& clue) {
  m_suspectSlot->SetSprite(suspect);
  // Decided afresh on each call: a sprite without a texture hides its slot, and a later one with a
  // texture shows it again.
  m_suspectSlot->SetEnabled(static_cast<bool>(suspect.texture));
  m_clueSlot->SetSprite(clue);
  m_clueSlot->SetEnabled(static_cast<bool>(clue.texture));
  ShowOverlay(*m_convertToSuspectAnimator);
}

void FXManager::OnEndMinigameAnimationCompletedAE() { FadeOut(); }

// ---- camera, coins, sparks ----

void FXManager::SetCameraPos(engine::Vec2 newPos, bool useTween) {
  engine::Camera* camera = m_camera != nullptr ? m_camera : engine::Camera::Main();
  if (camera == nullptr) {
    engine::Log::Warning("FXManager - no camera to place");
    return;
  }
  engine::Transform& transform = camera->GetTransform();
  // A move still running would keep pulling the camera away from the new place, so it is stopped
  // even when the camera is set directly.
  engine::Tween::Kill(transform);
  const engine::Vec3 target{newPos.x, newPos.y, kCameraDepth};
  if (!useTween) {
    transform.SetPosition(target);
    return;
  }
  engine::Tween::Move(transform, target, kCameraMoveSeconds).SetEase(engine::Ease::InOutSine);
}

void FXManager::PlayMoney(bool isRewarded) {
  // The bursts of the last call are still in the list and would fire again along with the new
  // ones.
  m_moneyPS->bursts.clear();
  if (isRewarded) {
    m_moneyPS->bursts.push_back({0.0f, 20, 8, 0.05f});
    // The second wave starts while the first is still going and fires last at 0.25 + 7 x 0.05 =
    // 0.6 s, inside the system's duration of 1 s.
    m_moneyPS->bursts.push_back({0.25f, 20, 8, 0.05f});
  } else {
    m_moneyPS->bursts.push_back({0.0f, 10, 8, 0.05f});
  }
  m_moneyPS->Play();
}

void FXManager::SpawnUnlockSparkFx(engine::Vec3 position) {
  // Each call gets an object of its own, so unlocks close together do not cut each other's sparks
  // short.
  engine::GameObject& object = GetGameObject().GetScene().CreateObject("UnlockSparkFx");
  object.GetTransform().SetPosition(position);
  auto& sparks = object.AddComponent<engine::ParticleSystem>();
  sparks.looping = false;
  sparks.duration = 0.5f;
  sparks.rateOverTime = 0.0f;
  sparks.bursts = {{0.0f, 28, 1, 0.01f}};
  sparks.startLifetime = 0.6f;
  sparks.startSpeed = 4.0f;
  sparks.startSize = 0.16f;
  sparks.startColor = GamePalette::kGold;
  sparks.fadeOut = true;
  sparks.gravityModifier = 0.3f;
  sparks.shape = engine::EmissionShape::Circle;
  sparks.radius = 0.15f;
  sparks.sprite = m_sparkSprite;
  // Sparks born at the start live 0.6 s, so they are gone before the object is removed at 0.9 s.
  StartRoutine(RemoveAfter(object, kSparkSeconds));
}

engine::Routine FXManager::RemoveAfter(engine::GameObject& object, float seconds) {
  // The object may be destroyed by something else during the wait. The handle then gives null,
  // where the reference would dangle.
  engine::Handle<engine::GameObject> handle(&object);
  co_await engine::WaitForSeconds(seconds);
  if (engine::GameObject* live = handle.Get()) live->Destroy();
}

// ---- haptics ----

float FXManager::HapticInterval() const {
  return m_settings != nullptr ? m_settings->hapticTimer : kDefaultHapticTimer;
}

void FXManager::UpdateHapticTimer(platform::HapticImpact type) {
  m_currentHapticTime += engine::Time::DeltaTime();
  const float interval = HapticInterval();
  // The tolerance lets a sum that rounding left just under the interval count as reached.
  if (m_currentHapticTime + kTimeTolerance < interval) return;
  // The remainder is carried over to keep the average pace: at an interval of 0.2 s, a total of
  // 0.22 s pulses and leaves 0.02 s. A call gives one pulse at most, however long the frame. An
  // interval of zero or less pulses on each call and keeps nothing.
  m_currentHapticTime = interval > 0.0f ? m_currentHapticTime - interval : 0.0f;
  if (m_haptics != nullptr) m_haptics->Play(type);
}

}  // namespace Vantor
