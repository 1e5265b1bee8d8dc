/*
 * Builds and runs the popup that pays out the station's gems, either as they are through the plain
 * button or doubled after a rewarded video. Create adds the component, Awake builds the widgets,
 * and Init then supplies the amount and starts the two timed routines. Both payment paths end in
 * Pay, which credits the gems at once and leaves the rest to a chain of routines: CountDown, then
 * Hide, then OnHideFinishedAE. m_paid guards the entry points against a second payment, while
 * m_stopNoThxBtnAppearance lets a press on the video button cancel the delayed plain button.
 */
#include "station/GemPopUp.h"

#include <cmath>
#include <string>

#include "cases/PopupLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "root/ApplicationManager.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"
#include "ui/GameFonts.h"
#include "ui/GamePalette.h"
#include "ui/PushButton.h"
#include "ui/ScenePicture.h"
#include "ui/UIParticles.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"
#include "ui/motion/AutoScaleLoop.h"

namespace Vantor::Scene::MainScene::UI {

using engine::ui::RectTransform;
using Vantor::UI::AutoScaleLoop;
using Vantor::UI::PushButton;
using Vantor::UI::UIParticles;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kCardSize{860.0f, 980.0f};
constexpr const char* kGemIcon = "sprites/ui/gem_icon.svg";
constexpr const char* kSpark = "sprites/fx/spark.svg";
constexpr const char* kStar = "sprites/ui/star.svg";

// share x amount to the nearest gem, halves to even.
int Rounded(double share, int amount) { return static_cast<int>(std::nearbyint(share * amount)); }

// Gives each emitter the same upward-shooting defaults and returns it by reference, so a caller
// can override single values, as the confetti does. A picture that fails to load leaves the
// component's own sprite in place.
UIParticles& AddParticles(engine::Transform& parent, const char* name, engine::AssetManager* assets,
                          const char* picture) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, kCentre, {0, 0}, {1, 1});
  auto& particles = rect.GetGameObject().AddComponent<UIParticles>();
  if (auto sprite = ScenePicture::TryLoad(assets, picture)) particles.sprite = *sprite;
  particles.size = 54.0f;
  particles.rate = 24.0f;
  particles.speed = 800.0f;
  particles.spread = 40.0f;
  particles.gravity = -1200.0f;
  return particles;
}

}  // namespace

GemPopUp& GemPopUp::Create(engine::Transform& parent, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "GemPopUp");
  return rect.GetGameObject().AddComponent<GemPopUp>(assets);
}

void GemPopUp::Awake() { Build(); }

// Creates the widgets with placeholder texts of "0"; the real numbers come from Init. The handles
// stored here are what the later methods work on, and those methods check them before use.
void GemPopUp::Build() {
  engine::Transform& root = GetTransform();
  RectTransform& card =
      PopupLook::BuildCard(root, m_assets, kCardSize, ViewBuilder::Term("gem_popup_title", "Station yield"));
  m_card = &card.GetGameObject();
  engine::Transform& page = card.GetTransform();

  RectTransform& caption = ViewBuilder::AddRect(page, "Caption", kCentre, {0.0f, 225.0f}, {740.0f, 60.0f});
  auto& captionText =
      ViewBuilder::AddText(caption, ViewBuilder::Term("gem_popup_body", "Your station's hour is over"),
                           UIStyle::kBodySize, GamePalette::kSlate);
  UIStyle::StyleBody(captionText, GamePalette::kSlate);

  RectTransform& gem = ViewBuilder::AddRect(page, "Gem", kCentre, {-90.0f, 80.0f}, {200.0f, 200.0f});
  auto& gemImage = ViewBuilder::AddImage(gem, engine::Color::White(), false);
  gemImage.SetPreserveAspect(true);
  if (auto sprite = ScenePicture::TryLoad(m_assets, kGemIcon)) gemImage.SetSprite(*sprite);
  RectTransform& centre =
      ViewBuilder::AddRect(page, "CenterReward", kCentre, {120.0f, 80.0f}, {260.0f, 160.0f});
  auto& centreText = ViewBuilder::AddText(centre, "0", UIStyle::kTitleSize * 1.3f, GamePalette::kInk, true);
  centreText.SetFont(Vantor::UI::GameFonts::Display());
  centreText.SetAlignment(engine::ui::Alignment::MiddleLeft);
  m_centerRewardTxt = &centreText;
  UIParticles& confetti = AddParticles(gem.GetTransform(), "Confetti", m_assets, kStar);
  // One burst instead of a stream: with a rate of 0 only the burst emits, and the pool of 24 holds
  // exactly its 24 pieces.
  confetti.looping = false;
  confetti.rate = 0.0f;
  confetti.burst = 24.0f;
  confetti.poolSize = 24;
  confetti.spread = 180.0f;
  confetti.speed = 700.0f;
  m_confettiPS = &confetti;

  PushButton& rv = UIStyle::CreateButton(page, "RVGemButton", "0", UIStyle::ButtonKind::Video, m_assets);
  static_cast<RectTransform&>(rv.GetTransform()).SetAnchoredPosition({0.0f, -170.0f});
  rv.SetIsBouncing(true);
  m_RVGemBtn = &rv;
  m_RVGemRewardTxt = rv.Label();
  RectTransform& tag =
      ViewBuilder::AddRect(rv.GetTransform(), "Times2", {1.0f, 1.0f}, {-30.0f, -10.0f}, {150.0f, 96.0f});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(tag, GamePalette::kGold, false), m_assets,
                             GamePalette::kGold);
  RectTransform& tagText = ViewBuilder::AddStretched(tag.GetTransform(), "Label");
  auto& times = ViewBuilder::AddText(tagText, "x2", UIStyle::kButtonLabelSize, GamePalette::kInk, true);
  times.SetFont(Vantor::UI::GameFonts::Display());
  tag.SetLocalEulerAngles({0, 0, -8.0f});
  m_RVGemPS = &AddParticles(rv.GetTransform(), "Gems", m_assets, kSpark);
  m_RVGemAutoScales = {&rv.GetGameObject().AddComponent<AutoScaleLoop>()};

  PushButton& plain = UIStyle::CreateButton(page, "NormalGemButton", "0", UIStyle::ButtonKind::Secondary,
                                            m_assets, UIStyle::kSmallButtonSize);
  static_cast<RectTransform&>(plain.GetTransform()).SetAnchoredPosition({0.0f, -370.0f});
  m_normalGemBtn = &plain;
  m_normalGemTxt = plain.Label();
  m_normalGemPS = &AddParticles(plain.GetTransform(), "Gems", m_assets, kSpark);
  m_normalGemAutoScales = {&plain.GetGameObject().AddComponent<AutoScaleLoop>()};
  // The video button keeps its video mark; the plain one shows what it pays.
  if (auto sprite = ScenePicture::TryLoad(m_assets, kGemIcon)) plain.SetIcon(*sprite);
  // The pulses must not run just because their button becomes active. CountDown starts them when a
  // payment begins and stops them when it ends.
  for (auto* pulses : {&m_RVGemAutoScales, &m_normalGemAutoScales}) {
    for (auto& pulse : *pulses) {
      pulse->SetLoopWhenActive(false);
      pulse->SetScales({1, 1, 1}, {1.06f, 1.06f, 1.06f});
      pulse->SetSpeed(5.0f);
    }
  }
  m_rvClicked = rv.AddOnClick([this] { OnClickRVGemBtn(); });
  m_normalClicked = plain.AddOnClick([this] { OnClickNormalGemBtn(); });
}

// Ends the counting, delay and hide routines along with the popup, so none of them goes on to
// change labels or close something after it is disabled.
void GemPopUp::OnDisable() {
  AClosablePopup::OnDisable();
  StopAllRoutines();
}

// Prepares the popup for a new amount and may be called again on the same instance. Old routines
// are stopped first, otherwise an earlier count would keep writing to the same labels or an
// earlier Hide would close the popup under the new offer.
void GemPopUp::Init(int gemToEarn) {
  StopAllRoutines();
  m_paid = false;
  m_hiding = false;
  // Hide leaves the card scaled to 0 in x and y, so a reused popup would stay invisible without
  // this.
  if (m_card) m_card->GetTransform().SetLocalScale({1, 1, 1});
  // Hidden until NormalButtonAfterDelay, or a failed video, brings it back.
  if (m_normalGemBtn) m_normalGemBtn->GetGameObject().SetActive(false);
  SetButtonsInteractable(true);
  if (m_confettiPS) {
    // Stopped before playing so that the burst starts afresh even if the last one is still
    // running.
    m_confettiPS->Stop();
    m_confettiPS->Play();
  }
  // Payments are computed from this value and not from the labels, which change during the
  // animations. It is cast back to int there; a float holds whole numbers exactly up to
  // 16,777,216.
  m_gemToEarn = static_cast<float>(gemToEarn);
  if (m_centerRewardTxt) m_centerRewardTxt->SetText(std::to_string(gemToEarn));
  if (m_normalGemTxt) m_normalGemTxt->SetText(std::to_string(gemToEarn));
  StartRoutine(CountUp());
  StartRoutine(NormalButtonAfterDelay());
}

// Runs the video button's label from 0 up to the doubled amount. With 15 gems the target is 30,
// and at 0.375 of the 0.75 seconds the share is 0.5, so the label reads 15.
engine::Routine GemPopUp::CountUp() {
  const int target = 2 * static_cast<int>(m_gemToEarn);
  float timer = 0.0f;
  while (timer < kCountUpSeconds) {
    if (m_RVGemRewardTxt) m_RVGemRewardTxt->SetText(std::to_string(Rounded(timer / kCountUpSeconds, target)));
    co_await engine::NextFrame();
    timer += engine::Time::DeltaTime();
  }
  // The loop ends before a share of 1 is drawn, so the exact target has to be written here.
  if (m_RVGemRewardTxt) m_RVGemRewardTxt->SetText(std::to_string(target));
}

engine::Routine GemPopUp::NormalButtonAfterDelay() {
  // Cleared on each run, or a video press made for an earlier amount would keep the plain button
  // away this time too.
  m_stopNoThxBtnAppearance = false;
  float elapsed = 0.0f;
  while (elapsed < kPlainButtonDelay) {
    // Checked every frame, so a video press ends the wait early. The check after the loop covers a
    // press made during the last awaited frame.
    if (m_stopNoThxBtnAppearance) co_return;
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
  }
  if (!m_stopNoThxBtnAppearance) ShowNormalButton();
}

void GemPopUp::ShowNormalButton() {
  if (m_normalGemBtn) m_normalGemBtn->GetGameObject().SetActive(true);
}

void GemPopUp::SetButtonsInteractable(bool interactable) {
  if (m_RVGemBtn) m_RVGemBtn->SetIsInteractable(interactable);
  if (m_normalGemBtn) m_normalGemBtn->SetIsInteractable(interactable);
}

// Locks both buttons and cancels the delayed plain button before asking for the video, so no
// second choice can be made while the answer is pending.
void GemPopUp::OnClickRVGemBtn() {
  if (m_paid) return;
  SetButtonsInteractable(false);
  m_stopNoThxBtnAppearance = true;
  // The answer may come after the popup is gone. The callback therefore holds a handle and looks
  // the popup up again instead of keeping a raw pointer.
  engine::Handle<GemPopUp> self(this);
  ASceneManager* scene = ApplicationManager::currentSceneManager();
  const bool requested = scene != nullptr && scene->ShowRewardedVideo(
                                                 [self](RewardedVideoEvent event) {
                                                   if (GemPopUp* popup = self.Get())
                                                     popup->OnRewardedGemsDouble(event);
                                                 },
                                                 kDoublePlacement);
  // With no scene, or a refused request, the failure is reported by hand so that the player gets
  // the buttons back.
  if (!requested) OnRewardedGemsDouble(RewardedVideoEvent::Failed);
}

// Handles the video's answer; an answer arriving after payment is dropped by the m_paid check.
void GemPopUp::OnRewardedGemsDouble(RewardedVideoEvent event) {
  if (m_paid) return;
  if (event == RewardedVideoEvent::Failed) {
    // The press on the video button cancelled the delayed appearance, so the plain button must be
    // shown here or the player would have only the video to choose.
    ShowNormalButton();
    SetButtonsInteractable(true);
    return;
  }
  if (event != RewardedVideoEvent::Rewarded) return;
  // Doubles the base amount, the same figure CountUp ended on: 15 gems pay 30.
  Pay(2 * static_cast<int>(m_gemToEarn), m_RVGemRewardTxt.Get(), m_decreaseRVGoldTime, m_RVGemPS.Get(),
      m_RVGemAutoScales);
}

void GemPopUp::OnClickNormalGemBtn() {
  if (m_paid) return;
  SetButtonsInteractable(false);
  Pay(static_cast<int>(m_gemToEarn), m_normalGemTxt.Get(), m_decreaseNormalGoldTime, m_normalGemPS.Get(),
      m_normalGemAutoScales);
}

// Common end of both payment paths. The gems are credited before the animation starts, so
// disabling the popup halfway through the count does not lose them.
void GemPopUp::Pay(int amount, engine::ui::Text* text, float seconds, UIParticles* particles,
                   const std::vector<engine::Handle<AutoScaleLoop>>& pulses) {
  // Set before anything else, so that a further press or video answer finds the payment already
  // made.
  m_paid = true;
  SetButtonsInteractable(false);
  // Zero or less credits nothing; a negative amount would turn into a huge number in the unsigned
  // cast. The countdown still runs, so the popup closes in this case as well.
  if (ApplicationManager::isInitialized() && amount > 0) {
    ApplicationManager::AddHardCurrency(static_cast<std::uint64_t>(amount), true);
  }
  StartRoutine(CountDown(text, amount, seconds, particles, pulses));
}

// Takes its arguments by value because the routine lives on across frames after Pay has returned.
// The handles are tested again at each use, since a widget may vanish between two frames.
engine::Routine GemPopUp::CountDown(engine::Handle<engine::ui::Text> text, int amount, float seconds,
                                    engine::Handle<UIParticles> particles,
                                    std::vector<engine::Handle<AutoScaleLoop>> pulses) {
  for (auto& pulse : pulses) {
    if (pulse) pulse->StartLoop();
  }
  if (particles) particles->Play();
  float left = seconds;
  while (left > 0.0f) {
    // The label starts at the full amount and falls with the time left: 30 gems over 1 second show
    // 15 when 0.5 seconds remain. The final "0" is written after the loop.
    if (text) text->SetText(std::to_string(Rounded(left / seconds, amount)));
    co_await engine::NextFrame();
    left -= engine::Time::DeltaTime();
  }
  for (auto& pulse : pulses) {
    if (pulse) pulse->StopLoop();
  }
  if (particles) particles->Stop();
  if (text) text->SetText("0");
  co_await engine::WaitForSeconds(1.0);
  StartRoutine(Hide());
}

engine::Routine GemPopUp::Hide() {
  m_hiding = true;
  if (m_card) {
    engine::Tween::Scale(m_card->GetTransform(), {0.0f, 0.0f, 1.0f}, kHideSeconds)
        .SetEase(engine::Ease::InBack);
  }
  // Waits exactly as long as the scale tween lasts, then reports the end itself; no animation
  // callback is used.
  co_await engine::WaitForSeconds(kHideSeconds);
  OnHideFinishedAE();
}

// Closes through the manager only while this popup is the active one, since CloseActivePopup would
// otherwise close whichever popup is on top. In the other case it closes itself directly.
void GemPopUp::OnHideFinishedAE() {
  m_hiding = false;
  // The manager's close runs the closed callbacks (the next hour starts) and hides the popup.
  if (Vantor::UI::AUIManager* manager = UIManager(); manager != nullptr && manager->ActivePopup() == this) {
    manager->CloseActivePopup(true);
    return;
  }
  Close();
}

std::string GemPopUp::CenterText() const { return m_centerRewardTxt ? m_centerRewardTxt->GetText() : ""; }
std::string GemPopUp::RVGemText() const { return m_RVGemRewardTxt ? m_RVGemRewardTxt->GetText() : ""; }
std::string GemPopUp::NormalGemText() const { return m_normalGemTxt ? m_normalGemTxt->GetText() : ""; }

}  // namespace Vantor::Scene::MainScene::UI
