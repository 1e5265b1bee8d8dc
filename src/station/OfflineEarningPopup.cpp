/*
 * Shows the coins earned while away and pays them once, plain or doubled after a rewarded video.
 * Awake builds the widgets, and SetValue then supplies the amount and opens a new round of
 * collecting. The plain button pays straight away, while the double button only requests a video
 * and leaves the payment to OnRewardedVideo. Both paths share m_hasCollectCoins, so whichever pays
 * first shuts out the other.
 */
#include "station/OfflineEarningPopup.h"

#include "cases/FXManager.h"
#include "cases/PopupLook.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "root/ApplicationManager.h"
#include "root/Haptics.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"
#include "ui/GameFonts.h"
#include "ui/GamePalette.h"
#include "ui/MathHelper.h"
#include "ui/PushButton.h"
#include "ui/ScenePicture.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"

namespace Vantor::Scene::MainScene::UI {

using engine::ui::RectTransform;
using Vantor::UI::PushButton;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

namespace {
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr const char* kCoinIcon = "sprites/ui/coin_icon.svg";
}  // namespace

OfflineEarningPopup& OfflineEarningPopup::Create(engine::Transform& parent, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "OfflineEarningPopup");
  return rect.GetGameObject().AddComponent<OfflineEarningPopup>(assets);
}

// Only placeholder text is shown until SetValue runs. The click handlers are connected last, once
// both buttons exist and their handles are stored.
void OfflineEarningPopup::Awake() {
  RectTransform& card = PopupLook::BuildCard(GetTransform(), m_assets, {860.0f, 900.0f},
                                             ViewBuilder::Term("welcome_back", "Welcome back!"));
  engine::Transform& page = card.GetTransform();
  RectTransform& body = ViewBuilder::AddRect(page, "Body", kCentre, {0.0f, 220.0f}, {740.0f, 130.0f});
  auto& bodyText = ViewBuilder::AddText(
      body, ViewBuilder::Term("offline_body", "Your station kept working while you were away"),
      UIStyle::kBodySize, GamePalette::kSlate);
  UIStyle::StyleBody(bodyText, GamePalette::kSlate);
  RectTransform& coin = ViewBuilder::AddRect(page, "Coin", kCentre, {-230.0f, 40.0f}, {140.0f, 140.0f});
  auto& coinImage = ViewBuilder::AddImage(coin, engine::Color::White(), false);
  coinImage.SetPreserveAspect(true);
  if (auto sprite = ScenePicture::TryLoad(m_assets, kCoinIcon)) coinImage.SetSprite(*sprite);
  RectTransform& gain = ViewBuilder::AddRect(page, "CoinGain", kCentre, {80.0f, 40.0f}, {460.0f, 150.0f});
  auto& gainText = ViewBuilder::AddText(gain, "$ 0", UIStyle::kTitleSize, GamePalette::kInk, true);
  gainText.SetFont(Vantor::UI::GameFonts::Display());
  // Kept on one line and shrunk between the title and body sizes, so a long amount fits its box
  // without wrapping.
  gainText.SetWrap(false);
  gainText.SetBestFit(true, UIStyle::kBodySize, UIStyle::kTitleSize);
  m_coinGainText = &gainText;

  PushButton& twice =
      UIStyle::CreateButton(page, "CollectDoubleButton", ViewBuilder::Term("offline_double", "Collect x2"),
                            UIStyle::ButtonKind::Video, m_assets);
  static_cast<RectTransform&>(twice.GetTransform()).SetAnchoredPosition({0.0f, -160.0f});
  twice.SetIsBouncing(true);
  m_collectCoinsRewardButton = &twice;
  PushButton& plain =
      UIStyle::CreateButton(page, "CollectButton", ViewBuilder::Term("collect", "Collect"),
                            UIStyle::ButtonKind::Secondary, m_assets, UIStyle::kSmallButtonSize);
  static_cast<RectTransform&>(plain.GetTransform()).SetAnchoredPosition({0.0f, -350.0f});
  m_collectCoinsButton = &plain;
  m_collectClicked = plain.AddOnClick([this] { OnCollectButton(); });
  m_doubleClicked = twice.AddOnClick([this] { OnCollectDoubleButton(); });
}

// Clears both flags so that the same instance can serve another offer. The label gets a shortened
// form of the number, while payments use the exact m_coinGain.
void OfflineEarningPopup::SetValue(std::uint64_t value) {
  m_hasCollectCoins = false;
  m_rewardedVideoRewarded = false;
  m_coinGain = value;
  if (m_coinGainText) {
    m_coinGainText->SetText("$ " + Vantor::UI::MathHelper::ConvertToEngineeringNotation(value, 3, 3));
  }
  SetButtonsInteractable(true);
}

void OfflineEarningPopup::SetButtonsInteractable(bool interactable) {
  if (m_collectCoinsButton) m_collectCoinsButton->SetIsInteractable(interactable);
  if (m_collectCoinsRewardButton) m_collectCoinsRewardButton->SetIsInteractable(interactable);
}

// Pays the plain amount and closes. The flag is set before coins are added, so a repeated press
// returns at the first line.
void OfflineEarningPopup::OnCollectButton() {
  if (m_hasCollectCoins) return;
  if (FXManager* fx = FXManager::Instance()) fx->PlayMoney(false);
  m_hasCollectCoins = true;
  SetButtonsInteractable(false);
  if (const Haptics* haptics = ApplicationManager::haptics()) haptics->Play(platform::HapticImpact::Medium);
  if (ApplicationManager::isInitialized()) ApplicationManager::AddCoins(m_coinGain, true);
  // Without a manager the popup has to close itself.
  if (Vantor::UI::AUIManager* manager = UIManager()) {
    manager->CloseActivePopup(true);
  } else {
    Close();
  }
}

// Pays nothing itself: it locks the buttons and waits for the video's answer. A press after
// collecting is ignored.
void OfflineEarningPopup::OnCollectDoubleButton() {
  if (m_hasCollectCoins) return;
  SetButtonsInteractable(false);
  // Starts each request clean, since OnRewardedVideo uses this flag to tell a watched video from
  // one closed early.
  m_rewardedVideoRewarded = false;
  // The callback keeps a handle, so an answer that arrives after the popup is gone finds null and
  // does nothing.
  engine::Handle<OfflineEarningPopup> self(this);
  ASceneManager* scene = ApplicationManager::currentSceneManager();
  const bool requested = scene != nullptr && scene->ShowRewardedVideo(
                                                 [self](RewardedVideoEvent event) {
                                                   if (OfflineEarningPopup* popup = self.Get())
                                                     popup->OnRewardedVideo(event);
                                                 },
                                                 kDoublePlacement);
  // When no video could be requested no answer will follow, so the failure path is run directly to
  // unlock the buttons.
  if (!requested) OnRewardedVideo(RewardedVideoEvent::Failed);
}

void OfflineEarningPopup::CloseProcessing() {
  if (Vantor::UI::AUIManager* manager = UIManager()) manager->CloseProcessingPopup();
}

// Takes the events of one video in whatever order they come. Rewarded pays, Closed without a
// reward counts as a failure, and Opened changes nothing.
void OfflineEarningPopup::OnRewardedVideo(RewardedVideoEvent event) {
  switch (event) {
    case RewardedVideoEvent::Rewarded: {
      // A second reward for the same video pays nothing more.
      if (m_rewardedVideoRewarded || m_hasCollectCoins) return;
      if (FXManager* fx = FXManager::Instance()) fx->PlayMoney(true);
      m_rewardedVideoRewarded = true;
      // Set along with the reward flag, so the plain button cannot pay on top of the doubled
      // amount.
      m_hasCollectCoins = true;
      // Twice the stored gain in a single payment: 450 offered coins add 900.
      if (ApplicationManager::isInitialized()) ApplicationManager::AddCoins(2 * m_coinGain, true);
      Vantor::UI::AUIManager* manager = UIManager();
      if (manager != nullptr) {
        manager->CloseActivePopup(true);
      } else {
        Close();
      }
      // Called after this popup has been closed, so the processing popup goes away on the rewarded
      // path as well.
      CloseProcessing();
      return;
    }
    case RewardedVideoEvent::Closed:
      // After a reward the payment and both closes are already done. Without one, control falls
      // through to the failure handling.
      if (m_rewardedVideoRewarded) return;
      [[fallthrough]];
    case RewardedVideoEvent::Failed:
      // Unlocks the buttons for another try or a plain collect. A reward that still arrives later
      // pays only if nothing was collected in the meantime.
      if (!m_hasCollectCoins) SetButtonsInteractable(true);
      CloseProcessing();
      return;
    case RewardedVideoEvent::Opened:
      return;
  }
}

std::string OfflineEarningPopup::CoinGainText() const {
  return m_coinGainText ? m_coinGainText->GetText() : "";
}

}  // namespace Vantor::Scene::MainScene::UI
