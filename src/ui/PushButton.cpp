/*
 * Drives a button's state, motion and sound from the press, release and click events subscribed in
 * Awake. The asked-for state and, for a video button, the availability combine into one effective
 * state, which OnInteractableChanged passes on to the overlay, the greyed parts and the attention
 * tweens. Shine and bounce are kept as wishes in flags, apart from the tweens that carry them out,
 * so they can stop and start again. Press feedback and bounce both write the transform's scale, so
 * a press stops the bounce first, and both work from m_unitScale.
 */
#include "ui/PushButton.h"

#include <algorithm>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "root/ApplicationManager.h"
#include "root/Haptics.h"
#include "ui/GamePalette.h"
#include "ui/UISounds.h"

namespace Vantor::UI {

namespace {

constexpr float kPressTime = 0.1f;
constexpr float kClickPopTime = 0.05f;
constexpr float kReleasePopTime = 0.1f;
constexpr float kBouncePunch = 0.1f;
constexpr int kBounceVibrato = 10;
constexpr float kBounceElasticity = 0.6f;

}  // namespace

void PushButton::Awake() {
  // Read before any feedback moves the scale: sinks, pops and punches are multiples of this value,
  // and stopping them returns to it.
  m_unitScale = GetTransform().LocalScale();
  m_canvasGroup = GetComponent<engine::ui::CanvasGroup>();
  // On a phone there is no hover; pressed and disabled are the states that speak.
  SetColors({engine::Color::White(), engine::Color::White(), GamePalette::kPressedTint,
             GamePalette::kDisabledTint});
  m_pressSubscription = OnPress().Subscribe([this] { OnPressed(); });
  m_releaseSubscription = OnRelease().Subscribe([this] { OnReleased(); });
  m_clickSubscription = OnClick().Subscribe([this] { OnClicked(); });
  m_availabilitySubscription =
      ApplicationManager::onRewardedVideoAvailabilityChange.Subscribe([this](bool available) {
        // The event is shared by the whole application, so a plain button ignores it. SetAdButton
        // reads the availability afresh when a button becomes a video button.
        if (!m_adButton) return;
        m_isAdAvailable = available;
        UpdateInteractableState();
      });
}

void PushButton::OnEnable() {
  Button::OnEnable();
  if (m_adButton) m_isAdAvailable = ApplicationManager::canWatchRewardedVideo();
  // Re-applied even when unchanged: deactivation stopped the shine and bounce.
  const bool effective = m_isInteractable && (!m_adButton || m_isAdAvailable);
  SetInteractable(effective);
  OnInteractableChanged(effective);
}

void PushButton::OnDisable() {
  Button::OnDisable();
  // The tweens are stopped before the scale is reset below, since one still running could write
  // over it. The shine and bounce flags stay set, which lets OnEnable start them again.
  StopAttention();
  StopHold();
  KillFeedback();
  GetTransform().SetLocalScale(m_unitScale);
}

void PushButton::OnApplicationPause(bool paused) {
  if (!paused) return;
  StopAttention();
  StopHold();
}

void PushButton::SetIsInteractable(bool interactable) {
  m_isInteractable = interactable;
  UpdateInteractableState();
}

void PushButton::UpdateInteractableState() {
  // A video button that is asked for but has no video gives true && (false || false), so it is
  // disabled; a plain button follows m_isInteractable alone. Returning when nothing changed keeps
  // repeated calls from restarting a shine or bounce that is under way.
  const bool effective = m_isInteractable && (!m_adButton || m_isAdAvailable);
  if (effective == Interactable()) return;
  SetInteractable(effective);
  OnInteractableChanged(effective);
}

void PushButton::SetAdButton(bool adButton) {
  m_adButton = adButton;
  if (m_adButton) m_isAdAvailable = ApplicationManager::canWatchRewardedVideo();
  UpdateInteractableState();
}

void PushButton::OnInteractableChanged(bool interactable) {
  ShowOverlay(!interactable);
  if (!interactable) {
    // Only the running tweens stop here. The flags keep what was asked for, and the lines below
    // read them when the button comes back.
    StopAttention();
    StopHold();
    return;
  }
  if (m_isShining) StartShine();
  if (m_isBouncing) StartBounce();
}

// ---- parts ----

void PushButton::SetDisableImage(engine::ui::Image* overlay) {
  m_disableImage = overlay;
  // Brings a newly attached overlay in line with the state the button already has, without waiting
  // for the next change.
  ShowOverlay(!Interactable());
}

engine::ui::Image* PushButton::DisableImage() const { return m_disableImage.Get(); }
void PushButton::SetLabel(engine::ui::Text* label) {
  const bool grey = m_partsGreyed;
  // The old label gets its own colour back before it is let go, and the new one is greyed
  // afterwards if the button was grey. Without this round trip GreyParts would see no change and
  // return, leaving the new label ungreyed and m_labelColor holding the old label's colour.
  GreyParts(false);
  m_text = label;
  GreyParts(grey);
}

engine::ui::Text* PushButton::Label() const { return m_text.Get(); }

void PushButton::SetIconImage(engine::ui::Image* icon) {
  const bool grey = m_partsGreyed;
  // The same round trip as in SetLabel; one flag covers both parts, so the label is restored and
  // greyed again along with the icon.
  GreyParts(false);
  m_icon = icon;
  GreyParts(grey);
}

engine::ui::Image* PushButton::IconImage() const { return m_icon.Get(); }

void PushButton::ShowOverlay(bool shown) {
  if (engine::ui::Image* overlay = m_disableImage.Get()) overlay->GetGameObject().SetActive(shown);
  GreyParts(shown);
}

// One slate for the label and icon of every disabled button, whatever its kind's colours;
// their own colours come back with the button. Alpha is left alone: fades own it.
void PushButton::GreyParts(bool grey) {
  // Greying twice would save the slate as the part's own colour, and the real one would be lost.
  if (grey == m_partsGreyed) return;
  m_partsGreyed = grey;
  auto swap = [grey](engine::ui::AGraphic* part, engine::Color& kept) {
    if (part == nullptr) return;
    const float alpha = part->GetAlpha();
    if (grey) kept = part->GetColor();
    const engine::Color shown = grey ? GamePalette::kDisabledLabel : kept;
    part->SetColor({shown.r, shown.g, shown.b, alpha});
  };
  swap(m_text.Get(), m_labelColor);
  swap(m_icon.Get(), m_iconColor);
}

void PushButton::SetText(std::string text) {
  if (engine::ui::Text* label = m_text.Get()) label->SetText(std::move(text));
}

void PushButton::SetTextColor(engine::Color color) {
  engine::ui::Text* label = m_text.Get();
  if (label == nullptr) return;
  if (!m_partsGreyed) {
    label->SetColor(color);
    return;
  }
  // While the parts are grey the new colour goes into the saved slot, from where GreyParts
  // restores it. Its alpha is applied now, because GreyParts keeps whatever alpha the part has and
  // wouldn't bring it in later.
  m_labelColor = color;
  label->SetAlpha(color.a);
}

void PushButton::SetIcon(engine::Sprite sprite) {
  if (engine::ui::Image* icon = m_icon.Get()) icon->SetSprite(std::move(sprite));
}

void PushButton::SetIconColor(engine::Color color) {
  engine::ui::Image* icon = m_icon.Get();
  if (icon == nullptr) return;
  if (!m_partsGreyed) {
    icon->SetColor(color);
    return;
  }
  m_iconColor = color;
  icon->SetAlpha(color.a);
}

// ---- press, release, click, hold ----

void PushButton::OnPressed() {
  // The bounce would fight the sink for the same scale, and stopping it also puts the scale back
  // to m_unitScale.
  StopBounce();
  m_pressWasClick = false;
  if (m_bounceOnClick) ScaleTo(kPressedScale, kPressTime);
  if (!m_repeatOnHold) return;
  m_isHolding = true;
  m_holdTimer = 0.0f;
  m_repeatTimer = 0.0f;
}

void PushButton::OnReleased() {
  StopHold();
  // The press stopped the bounce, so it has to be started again here. With the default timing it
  // waits 1 s, long after the 0.1 s return or 0.2 s pop below has ended.
  if (m_isBouncing && Interactable()) StartBounce();
  if (!m_bounceOnClick) return;
  // The click of a tap arrives just after its release and pops the button
  // itself; a press that slid off the button only comes back up.
  if (m_pressWasClick) {
    // At this point the flag can have been set by a hold repeat, which clicks while the finger is
    // still down.
    Pop(kReleasePopTime, kReleasePopTime);
  } else {
    ScaleTo(1.0f, kPressTime);
  }
}

void PushButton::OnClicked() {
  // Reached both from the button's click event and from Update's hold repeat, so a repeated click
  // gives the same pop, sound and haptic pulse as a tap.
  m_pressWasClick = true;
  if (m_bounceOnClick) Pop(kClickPopTime, kClickPopTime);
  UISounds::PlayClickSound();
  InvokeOnClick();
  if (const Haptics* haptics = ApplicationManager::haptics()) haptics->Play(platform::HapticImpact::Medium);
}

void PushButton::SetRepeatOnHold(bool repeat, float delay, float frequency) {
  m_repeatOnHold = repeat;
  m_holdDelay = delay;
  m_holdFrequency = frequency;
  // Turning the repeat off ends a hold in progress. Turning it on takes effect at the next press,
  // since OnPressed is what starts a hold.
  if (!repeat) StopHold();
}

void PushButton::Update() {
  if (!m_isHolding) return;
  const float dt = engine::Time::DeltaTime();
  m_holdTimer += dt;
  if (m_holdTimer < m_holdDelay) return;
  // Counting starts on the frame that reaches the delay. With the default 0.5 s and 0.1 s and
  // frames of 0.04 s, that is at 0.52 s; the timer passes 0.1 at 0.60 s and clicks. The rest is
  // dropped at the reset, so the next click comes at 0.72 s, and a slow frame gives one click at
  // most.
  m_repeatTimer += dt;
  if (m_repeatTimer <= m_holdFrequency) return;
  m_repeatTimer = 0.0f;
  OnClicked();
}

void PushButton::StopHold() {
  m_isHolding = false;
  m_holdTimer = 0.0f;
  m_repeatTimer = 0.0f;
}

// ---- scale feedback ----

void PushButton::KillFeedback() { m_feedbackTween.Kill(); }

void PushButton::ScaleTo(float factor, float duration) {
  KillFeedback();
  m_feedbackTween = engine::Tween::Sequence();
  // The factor applies to the unit scale, not the current one, so quick presses don't add up: two
  // in a row still aim at 0.85, not 0.85 times 0.85.
  m_feedbackTween.Append(
      engine::Tween::Scale(GetTransform(), m_unitScale * factor, duration).SetEase(engine::Ease::OutCubic));
  m_feedbackTween.SetTarget(static_cast<engine::Component&>(*this));
}

void PushButton::Pop(float up, float down) {
  KillFeedback();
  m_feedbackTween = engine::Tween::Sequence();
  // Overshoots to 1.1 times the unit scale, then lands on exactly the unit scale, whatever scale
  // the pop started from. A click takes 0.05 s each way, a release 0.1 s.
  m_feedbackTween
      .Append(
          engine::Tween::Scale(GetTransform(), m_unitScale * kPopScale, up).SetEase(engine::Ease::OutCubic))
      .Append(engine::Tween::Scale(GetTransform(), m_unitScale, down).SetEase(engine::Ease::OutBounce));
  m_feedbackTween.SetTarget(static_cast<engine::Component&>(*this));
}

// ---- attention ----

void PushButton::SetIsBouncing(bool bouncing) {
  // Stored even when the button can't bounce now; OnInteractableChanged and OnReleased read it to
  // start the bounce later.
  m_isBouncing = bouncing;
  if (bouncing && Interactable()) {
    StartBounce();
  } else {
    StopBounce();
  }
}

void PushButton::SetBounceTiming(float startDelay, float pauseDuration, float duration) {
  // Read when a bounce starts, so a sequence already running keeps its old timing.
  m_bounceStartDelay = startDelay;
  m_bouncePauseDuration = pauseDuration;
  m_bounceDuration = duration;
}

void PushButton::StartBounce() {
  StopBounce();
  if (!IsActiveAndEnabled()) return;
  m_bounceTween = engine::Tween::Sequence();
  // Punches by a tenth of the unit scale, rests, and repeats until stopped. With the defaults a
  // punch and its rest take 0.6 + 1.5 = 2.1 s.
  m_bounceTween
      .Append(engine::Tween::PunchScale(GetTransform(), m_unitScale * kBouncePunch, m_bounceDuration,
                                        kBounceVibrato, kBounceElasticity))
      .AppendInterval(m_bouncePauseDuration)
      .SetLoops(-1)
      .SetDelay(m_bounceStartDelay)
      .SetTarget(static_cast<engine::Component&>(*this));
}

void PushButton::StopBounce() {
  // Without a running bounce the scale may belong to a press or pop tween, and resetting it would
  // make the button jump.
  if (!m_bounceTween.IsActive()) return;
  m_bounceTween.Kill();
  GetTransform().SetLocalScale(m_unitScale);
}

void PushButton::SetIsShining(bool shining) {
  m_isShining = shining;
  if (shining && Interactable()) {
    StartShine();
  } else {
    StopShine();
  }
}

void PushButton::SetShineImage(engine::ui::Image* shine) {
  // Runs while the handle still points at the old image, so the old band is parked off the left
  // edge and not left lying across the button.
  StopShine();
  m_shineImage = shine;
  if (m_isShining && Interactable()) StartShine();
}

void PushButton::SetShineTiming(float startDelay, float pauseDuration, float duration) {
  m_shineStartDelay = startDelay;
  m_shinePauseDuration = pauseDuration;
  m_shineDuration = duration;
}

void PushButton::StartShine() {
  StopShine();
  engine::ui::Image* shine = m_shineImage.Get();
  auto* button = dynamic_cast<engine::ui::RectTransform*>(&GetTransform());
  // An inactive button starts nothing here; OnEnable comes back to it through
  // OnInteractableChanged while the flag is set.
  if (shine == nullptr || button == nullptr || !IsActiveAndEnabled()) return;
  auto* band = dynamic_cast<engine::ui::RectTransform*>(&shine->GetTransform());
  if (band == nullptr) return;
  // From just off the left edge to just off the right one, so it enters and leaves unseen.
  const float reach = (button->Size().x + band->Size().x) * 0.5f;
  const float y = band->AnchoredPosition().y;
  band->SetAnchoredPosition({-reach, y});
  // The tween's callbacks hold a handle and test it before use, so a band destroyed during a sweep
  // is skipped rather than reached through a stale pointer.
  engine::Handle<engine::ui::RectTransform> target(band);
  m_shineTween = engine::Tween::Sequence();
  m_shineTween
      .Append(engine::Tween::To<engine::Vec2>(
                  [target] {
                    return target ? target->AnchoredPosition() : engine::Vec2{0, 0};
                  },
                  [target](const engine::Vec2& p) {
                    if (target) target->SetAnchoredPosition(p);
                  },
                  engine::Vec2{reach, y}, m_shineDuration)
                  .SetEase(engine::Ease::InOutQuad)
                  .SetTarget(static_cast<engine::Component&>(*band)))
      .AppendInterval(m_shinePauseDuration)
      .SetLoops(-1)
      .SetDelay(m_shineStartDelay)
      .SetTarget(static_cast<engine::Component&>(*this));
}

void PushButton::StopShine() {
  m_shineTween.Kill();
  engine::ui::Image* shine = m_shineImage.Get();
  auto* button = dynamic_cast<engine::ui::RectTransform*>(&GetTransform());
  if (shine == nullptr || button == nullptr) return;
  if (auto* band = dynamic_cast<engine::ui::RectTransform*>(&shine->GetTransform())) {
    // Killing the tween leaves the band where it was, so it is moved back out of sight. The
    // distance is worked out again in case the button has been resized since the start.
    const float reach = (button->Size().x + band->Size().x) * 0.5f;
    band->SetAnchoredPosition({-reach, band->AnchoredPosition().y});
  }
}

void PushButton::StopAttention() {
  StopShine();
  StopBounce();
}

// ---- showing ----

void PushButton::Hide(float fadeTime) {
  m_isInteractable = false;
  UpdateInteractableState();
  FadeGraphics(false, fadeTime);
}

void PushButton::Show(float fadeTime) {
  // Sets the asked-for state to true whatever it was before Hide; a screen that wants the button
  // shown but disabled has to say so after this call.
  m_isInteractable = true;
  UpdateInteractableState();
  FadeGraphics(true, fadeTime);
}

void PushButton::FadeGraphics(bool visible, float fadeTime) {
  // Old fades go first, so that a Show during a Hide doesn't leave two tweens pulling one
  // graphic's alpha in opposite directions.
  for (auto& fade : m_graphicFades) fade.Kill();
  m_graphicFades.clear();
  engine::ui::AGraphic* parts[] = {GetComponent<engine::ui::AGraphic>(), m_text.Get(), m_icon.Get(),
                                   m_disableImage.Get()};
  for (engine::ui::AGraphic* graphic : parts) {
    if (graphic == nullptr) continue;
    auto known = std::find_if(m_opaqueAlphas.begin(), m_opaqueAlphas.end(),
                              [graphic](const auto& entry) { return entry.first.Get() == graphic; });
    if (known == m_opaqueAlphas.end()) {
      // The opacity is recorded once, when the graphic is first met, and not updated by later
      // fades. A veil at 0.6 hides to 0; if another Hide comes while it is back at only 0.3, Show
      // still returns it to 0.6. A graphic first met by Show counts as fully opaque, since its
      // current alpha may not be its own.
      m_opaqueAlphas.emplace_back(engine::Handle<engine::ui::AGraphic>(graphic),
                                  visible ? 1.0f : graphic->GetAlpha());
      known = std::prev(m_opaqueAlphas.end());
    }
    const float to = visible ? known->second : 0.0f;
    m_graphicFades.push_back(engine::Tween::Fade(*graphic, to, fadeTime).SetEase(engine::Ease::InSine));
  }
  // The veil stops catching touches once the button has gone, and catches them again once it is back.
  engine::Handle<engine::ui::Image> overlay = m_disableImage;
  auto done = [overlay, visible] {
    if (overlay) overlay->SetRaycastTarget(visible);
  };
  if (m_graphicFades.empty() || fadeTime <= 0.0f) {
    // With no time to fade, the alphas reach their targets before this call returns.
    for (auto& fade : m_graphicFades) fade.Complete();
    done();
    return;
  }
  // The fades start together and last equally long, so the end of the last one stands for them
  // all.
  m_graphicFades.back().OnComplete(done);
}

void PushButton::Fade(float value, float time) {
  engine::ui::CanvasGroup* group = m_canvasGroup.Get();
  if (group == nullptr) return;
  // Replaces a group fade still in progress. This alpha belongs to the canvas group and is
  // separate from the ones FadeGraphics changes.
  m_groupFade.Kill();
  m_groupFade = engine::Tween::Fade(*group, value, time);
}

}  // namespace Vantor::UI
