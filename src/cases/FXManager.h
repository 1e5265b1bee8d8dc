#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RoutineHandle.h"
#include "engine/render/Sprite.h"
#include "platform/IHaptics.h"
#include "util/Singleton.h"

namespace engine {
class Animator;
class AssetManager;
class Camera;
class GameObject;
class ParticleSystem;
class Scene;
namespace ui {
class Image;
}
}  // namespace engine

namespace Vantor {

class Camera2DResizer;
struct GameSettings;

// The main scene's director of full-screen feedback: the black fade of every
// screen change, the celebrations of a clue, weapon or piece of evidence found
// between two minigames, the camera's placement, coin bursts, unlock sparks
// and the paced haptic pulses of continuous actions.
//
// While a fade or a celebration runs IsFading() is true and the screen's taps
// are caught by the fade: screens and minigames refuse input meanwhile.
//
// A screen change: put one-shot work in onFadeInFinished, FadeIn(delay); the
// work runs once the screen is black and ends with FadeOut (or starts a
// celebration, which fades back by itself).
class FXManager : public engine::Component, public Utils::Singleton<FXManager> {
 public:
  static constexpr int kSortOrder = 500;
  static constexpr float kFadeSeconds = 0.4f;
  static constexpr float kOverlaySeconds = 1.9f;
  static constexpr float kCameraDepth = -3.0f;
  static constexpr float kCameraMoveSeconds = 1.0f;
  // The view size every screen starts from once the screen is black.
  static constexpr float kDefaultViewSize = 5.0f;
  static constexpr float kDefaultHapticTimer = 0.2f;
  static constexpr float kSparkSeconds = 0.9f;

  // Animator names, as content knows them.
  static constexpr const char* kFadeInTrigger = "FadeIn";
  static constexpr const char* kFadeOutTrigger = "FadeOut";
  static constexpr const char* kShowTrigger = "Show";

  // The canvas the fade and celebrations draw on, with the director, and the
  // coin burst in the world. `assets` (may be null: plain shapes) loads the
  // pictures; `settings` (may be null: defaults) paces haptics.
  static FXManager& Create(engine::Scene& scene, engine::AssetManager* assets, const GameSettings* settings);

  FXManager(engine::AssetManager* assets, const GameSettings* settings);

  static bool IsFading() { return s_isFading; }

  // Run once each, in order, when the screen is next black; then dropped.
  std::vector<std::function<void()>> onFadeInFinished;

  // The camera the director places, with its fitter and its animation (each may be null).
  void SetCamera(engine::Camera* camera, Camera2DResizer* resizer);
  void SetCameraAnimator(engine::Animator* animator) { m_camAnimator = animator; }
  // Null plays no pulses.
  void SetHaptics(platform::IHaptics* haptics) { m_haptics = haptics; }

  // To black after `delay` seconds of game time; input is refused from the call on.
  void FadeIn(float delay = 0.0f, bool isSlow = false);
  // Back to the scene.
  void FadeOut(bool isSlow = false);

  void ClueFound();
  void WeaponFound();
  void EvidenceFound();
  // The suspect's picture and the clue's go into the card's two slots.
  void ConvertToSuspect(const engine::Sprite& suspect, const engine::Sprite& clue);

  // At (x, y, -3); with `useTween` it travels there over one second.
  void SetCameraPos(engine::Vec2 newPos, bool useTween);
  // Coins fly: ten at a time eight times, or two waves of twenty when rewarded.
  void PlayMoney(bool isRewarded);
  void SpawnUnlockSparkFx(engine::Vec3 position);
  // Once a frame while a continuous action lasts: one pulse per haptic interval.
  void UpdateHapticTimer(platform::HapticImpact type);

  // The ends of the animations, called by their clips.
  void OnFadeInCompleteAE();
  void OnFadeOutCompleteAE();
  void OnEndMinigameAnimationCompletedAE();

  // For the screens and tests.
  bool IsBlack() const { return m_phase == Phase::Black; }
  engine::Animator& FadeAnimator() const { return *m_fadeAnimator; }
  engine::Animator& ClueFoundAnimator() const { return *m_clueFoundAnimator; }
  engine::Animator& WeaponFoundAnimator() const { return *m_weaponFoundAnimator; }
  engine::Animator& EvidenceFoundAnimator() const { return *m_evidenceFoundAnimator; }
  engine::Animator& ConvertToSuspectAnimator() const { return *m_convertToSuspectAnimator; }
  engine::ui::Image& SuspectSlot() const { return *m_suspectSlot; }
  engine::ui::Image& ClueSlot() const { return *m_clueSlot; }
  engine::ParticleSystem& MoneyParticles() const { return *m_moneyPS; }
  float FadeAlpha() const;
  float HapticInterval() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  enum class Phase { Visible, Waiting, FadingIn, Black, FadingOut };

  void BuildFade();
  engine::Animator& BuildOverlay(const std::string& name, const char* picture, const char* term,
                                 const char* english);
  void BuildSuspectSlots(engine::Animator& overlay);
  void BuildMoney();
  engine::Routine FadeInAfter(float delay);
  void StartFadeIn();
  void ShowOverlay(engine::Animator& overlay);
  engine::Routine RemoveAfter(engine::GameObject& object, float seconds);

  inline static bool s_isFading = false;

  engine::AssetManager* m_assets;
  const GameSettings* m_settings;
  platform::IHaptics* m_haptics = nullptr;
  Phase m_phase = Phase::Visible;
  engine::RoutineHandle m_pendingFade;
  engine::GameObject* m_black = nullptr;
  engine::ui::Image* m_blackImage = nullptr;
  engine::Animator* m_fadeAnimator = nullptr;
  engine::Animator* m_clueFoundAnimator = nullptr;
  engine::Animator* m_weaponFoundAnimator = nullptr;
  engine::Animator* m_evidenceFoundAnimator = nullptr;
  engine::Animator* m_convertToSuspectAnimator = nullptr;
  engine::ui::Image* m_suspectSlot = nullptr;
  engine::ui::Image* m_clueSlot = nullptr;
  engine::Animator* m_camAnimator = nullptr;
  engine::Camera* m_camera = nullptr;
  Camera2DResizer* m_cam2DResizer = nullptr;
  engine::ParticleSystem* m_moneyPS = nullptr;
  engine::Sprite m_sparkSprite;
  float m_currentHapticTime = 0.0f;
};

}  // namespace Vantor
