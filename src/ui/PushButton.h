#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "util/Event.h"

namespace engine::ui {
class AGraphic;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace Vantor::UI {

// The game's button. Every press answers with motion (it sinks to 85 % and
// pops back), a click sound and, when the player allows it, a medium haptic
// pulse. It can shine and bounce to draw the eye, repeat its click while held
// (the upgrade buttons), and, as a video button, stays disabled (shown with
// its veil, never dead to the eye) while no rewarded video can be watched:
// with ads off, offline, or before the network has a video ready.
class PushButton : public engine::ui::Button {
 public:
  static constexpr float kPressedScale = 0.85f;
  static constexpr float kPopScale = 1.1f;

  // ---- clicks ----
  [[nodiscard]] Utils::Event<>::Subscription AddOnClick(std::function<void()> action) {
    return m_onClick.Subscribe(std::move(action));
  }
  void ResetOnClick() { m_onClick.Clear(); }
  void InvokeOnClick() { m_onClick.Invoke(); }
  std::size_t OnClickCount() const { return m_onClick.HandlerCount(); }

  // ---- interactability ----
  // What the screen asks for; a video button also needs a video to be available.
  bool isInteractable() const { return m_isInteractable; }
  void SetIsInteractable(bool interactable);
  void UpdateInteractableState();
  bool isAdButton() const { return m_adButton; }
  // Reads the current video availability at once.
  void SetAdButton(bool adButton);
  bool isAdAvailable() const { return m_isAdAvailable; }

  // ---- parts (set by the screen that builds the button) ----
  void SetDisableImage(engine::ui::Image* overlay);
  engine::ui::Image* DisableImage() const;
  void SetLabel(engine::ui::Text* label);
  engine::ui::Text* Label() const;
  void SetIconImage(engine::ui::Image* icon);
  engine::ui::Image* IconImage() const;

  // Label and icon accessors; ignored when the part is missing.
  void SetText(std::string text);
  void SetTextColor(engine::Color color);
  void SetIcon(engine::Sprite sprite);
  void SetIconColor(engine::Color color);

  // ---- feedback and attention ----
  void SetBounceOnClick(bool bounce) { m_bounceOnClick = bounce; }
  bool bounceOnClick() const { return m_bounceOnClick; }
  void SetIsBouncing(bool bouncing);
  bool isBouncing() const { return m_isBouncing; }
  void SetBounceTiming(float startDelay, float pauseDuration, float duration);
  void SetIsShining(bool shining);
  bool isShining() const { return m_isShining; }
  void SetShineImage(engine::ui::Image* shine);
  void SetShineTiming(float startDelay, float pauseDuration, float duration);
  // After `delay` seconds held, click again every `frequency` seconds.
  void SetRepeatOnHold(bool repeat, float delay = 0.5f, float frequency = 0.1f);
  bool isHolding() const { return m_isHolding; }

  // Whether the attention animations run now.
  bool IsBounceRunning() const { return m_bounceTween.IsActive(); }
  bool IsShineRunning() const { return m_shineTween.IsActive(); }

  // ---- showing ----
  // Fade the button's own graphics out (and stop it taking clicks) or back in.
  void Hide(float fadeTime);
  void Show(float fadeTime);
  // Fades the button's canvas group, when it has one.
  void Fade(float value, float time);

  // The scale the feedback returns to: the button's scale when it was made.
  engine::Vec3 UnitScale() const { return m_unitScale; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnInteractableChanged(bool interactable);
  void OnPressed();
  void OnReleased();
  void OnClicked();
  void StartBounce();
  void StopBounce();
  void StartShine();
  void StopShine();
  void StopHold();
  void StopAttention();
  void ShowOverlay(bool shown);
  void GreyParts(bool grey);
  void ScaleTo(float factor, float duration);
  void Pop(float up, float down);
  void FadeGraphics(bool visible, float fadeTime);
  void KillFeedback();

  Utils::Event<> m_onClick;
  Utils::Event<>::Subscription m_pressSubscription;
  Utils::Event<>::Subscription m_releaseSubscription;
  Utils::Event<>::Subscription m_clickSubscription;
  Utils::Event<bool>::Subscription m_availabilitySubscription;

  engine::Handle<engine::ui::Image> m_disableImage;
  engine::Handle<engine::ui::Text> m_text;
  engine::Handle<engine::ui::Image> m_icon;
  engine::Handle<engine::ui::Image> m_shineImage;
  engine::Handle<engine::ui::CanvasGroup> m_canvasGroup;

  bool m_isShining = false;
  float m_shineStartDelay = 1.0f;
  float m_shinePauseDuration = 2.5f;
  float m_shineDuration = 0.6f;
  bool m_isBouncing = false;
  float m_bounceStartDelay = 1.0f;
  float m_bouncePauseDuration = 1.5f;
  float m_bounceDuration = 0.6f;
  bool m_bounceOnClick = true;
  bool m_repeatOnHold = false;
  float m_holdDelay = 0.5f;
  float m_holdFrequency = 0.1f;
  bool m_adButton = false;
  bool m_isInteractable = true;
  bool m_isAdAvailable = false;

  bool m_isHolding = false;
  float m_holdTimer = 0.0f;
  float m_repeatTimer = 0.0f;
  bool m_pressWasClick = false;
  engine::Vec3 m_unitScale{1, 1, 1};
  // The label's and icon's own colours while a disabled button shows them greyed.
  bool m_partsGreyed = false;
  engine::Color m_labelColor;
  engine::Color m_iconColor;
  // Each graphic's own opacity, the one Show() fades back to.
  std::vector<std::pair<engine::Handle<engine::ui::AGraphic>, float>> m_opaqueAlphas;

  engine::SequenceHandle m_feedbackTween;
  engine::SequenceHandle m_bounceTween;
  engine::SequenceHandle m_shineTween;
  engine::TweenHandle m_groupFade;
  std::vector<engine::TweenHandle> m_graphicFades;
};

}  // namespace Vantor::UI
