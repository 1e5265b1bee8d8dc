/*
 * Builds and runs the offer shown after a lost step: pay with a rewarded video to go on, or accept
 * the defeat. Either click locks both buttons first, so one choice is handled at a time. A
 * rewarded video raises the second-chance event and closes at once. Giving up raises the defeat
 * event and, when there is an animator, leaves closing to the event at the end of the hide clip.
 * Init must run at each opening, because a finished choice leaves the buttons locked.
 */
#include "cases/LoseRVPopup.h"

#include "cases/FXAnimationEvents.h"
#include "cases/Level.h"
#include "cases/PopupLook.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "root/ApplicationManager.h"
#include "ui/ASceneManager.h"
#include "ui/GamePalette.h"
#include "ui/PushButton.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"

namespace Vantor::Scene::MainScene::UI {

using engine::ui::RectTransform;
using Vantor::UI::PushButton;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

LoseRVPopup& LoseRVPopup::Create(engine::Transform& parent, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "LoseRVPopup");
  return rect.GetGameObject().AddComponent<LoseRVPopup>(assets);
}

void LoseRVPopup::Awake() {
  engine::Transform& root = GetTransform();
  root.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
  RectTransform& card =
      PopupLook::BuildCard(root, m_assets, {920, 900}, ViewBuilder::Term("lose_rv_title", "Second chance?"));
  RectTransform& body = ViewBuilder::AddRect(card.GetTransform(), "Body", {0.5f, 0.5f}, {0, 120}, {780, 220});
  UIStyle::StyleBody(
      ViewBuilder::AddText(body,
                           ViewBuilder::Term("lose_rv_body",
                                             "The trail went cold. Watch a video to pick it up "
                                             "where you left it."),
                           UIStyle::kBodySize, GamePalette::kInk),
      GamePalette::kSlate);
  PushButton& rv = UIStyle::CreateButton(card.GetTransform(), "ContinueButton",
                                         ViewBuilder::Term("lose_rv_continue", "Keep going"),
                                         UIStyle::ButtonKind::Video, m_assets);
  static_cast<RectTransform&>(rv.GetTransform()).SetAnchoredPosition({0, -110});
  rv.SetIsBouncing(true);
  PushButton& lose = UIStyle::CreateButton(card.GetTransform(), "GiveUpButton",
                                           ViewBuilder::Term("lose_rv_give_up", "Give up"),
                                           UIStyle::ButtonKind::Danger, m_assets, UIStyle::kSmallButtonSize);
  static_cast<RectTransform&>(lose.GetTransform()).SetAnchoredPosition({0, -320});
  SetButtons(&rv, &lose);

  auto& events = root.GetGameObject().AddComponent<FXAnimationEvents>();
  // The name must match the event PopupLook::Controller puts at the end of the hide clip;
  // otherwise giving up would play the animation and never reach Close.
  events.RegisterAnimationEvent(PopupLook::kHideFinishedEvent,
                                [this](const engine::AnimationEvent&) { OnHideFinishedAE(); });
  auto& animator = root.GetGameObject().AddComponent<engine::Animator>();
  animator.SetController(PopupLook::Controller("lose_rv"));
  SetAnimator(&animator);
}

// Drops the old subscriptions before taking new ones, so a replaced button no longer triggers this
// popup. Either pointer may be null, which leaves that choice unconnected.
void LoseRVPopup::SetButtons(Vantor::UI::ViewButton* rvButton, Vantor::UI::ViewButton* loseButton) {
  m_rvClicked.Reset();
  m_loseClicked.Reset();
  m_RVbtn = rvButton;
  m_loseBtn = loseButton;
  if (rvButton != nullptr) m_rvClicked = Vantor::UI::ClickOf(*rvButton).Subscribe([this] { OnClickRvBtn(); });
  if (loseButton != nullptr)
    m_loseClicked = Vantor::UI::ClickOf(*loseButton).Subscribe([this] { OnClickLoseButton(); });
}

void LoseRVPopup::SetAnimator(engine::Animator* animator) { m_animator = animator; }

void LoseRVPopup::OnDestroy() {
  m_rvClicked.Reset();
  m_loseClicked.Reset();
}

void LoseRVPopup::Init() { SetButtonsInteractable(true); }

void LoseRVPopup::OnClickRvBtn() {
  SetButtonsInteractable(false);
  ASceneManager* scene = ApplicationManager::currentSceneManager();
  // The video's answer arrives later, so the callback holds a handle and does nothing if the popup
  // has been destroyed meanwhile.
  engine::Handle<LoseRVPopup> self = *this;
  const bool asked = scene != nullptr && scene->ShowRewardedVideo(
                                             [self](RewardedVideoEvent event) {
                                               if (LoseRVPopup* popup = self.Get())
                                                 popup->OnRewardedContinue(event);
                                             },
                                             kPlacement);
  // No video can be shown: the choice comes back, as after a failed video.
  if (!asked) SetButtonsInteractable(true);
}

void LoseRVPopup::OnRewardedContinue(RewardedVideoEvent event) {
  if (event == RewardedVideoEvent::Failed) {
    SetButtonsInteractable(true);
    return;
  }
  // Events other than Failed and Rewarded change nothing here: the second chance is granted on the
  // reward alone.
  if (event != RewardedVideoEvent::Rewarded) return;
  // Cleared before the listeners run, so they already see the step as unfinished when they restore
  // it.
  Level::minigameFinished = false;
  onSecondChanceGranted.Invoke();
  Close();
}

void LoseRVPopup::OnClickLoseButton() {
  SetButtonsInteractable(false);
  // With an animator only the trigger is set here; Close follows from OnHideFinishedAE. The defeat
  // is announced right away in both cases, without waiting for the animation.
  if (engine::Animator* animator = m_animator.Get()) {
    animator->SetTrigger(kHideTrigger);
  } else {
    // Nothing to wait for: the popup goes now.
    Lose();
    Close();
    return;
  }
  Lose();
}

void LoseRVPopup::Lose() { onAcceptDefeat.Invoke(); }

// The shown check keeps the close callbacks from running again if something already hid the popup
// during the animation.
void LoseRVPopup::OnHideFinishedAE() {
  if (IsShown()) Close();
}

void LoseRVPopup::Close() {
  OnClose();
  Hide();
}

// A PushButton is switched through its own SetIsInteractable, other buttons through the base call.
// Missing buttons are skipped.
void LoseRVPopup::SetButtonsInteractable(bool interactable) {
  for (Vantor::UI::ViewButton* button : {m_RVbtn.Get(), m_loseBtn.Get()}) {
    if (button == nullptr) continue;
    if (auto* push = dynamic_cast<PushButton*>(button)) {
      push->SetIsInteractable(interactable);
    } else {
      button->SetInteractable(interactable);
    }
  }
}

}  // namespace Vantor::Scene::MainScene::UI
