/*
 * Declares the popup that offers the coins earned while away, plain or doubled. Create it, then
 * call SetValue for each offer; the button handlers and the video callback do the rest and close
 * it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "root/RewardedVideoEvent.h"
#include "ui/AClosablePopup.h"
#include "ui/PushButton.h"

namespace engine {
class AssetManager;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace Vantor::UI {
class PushButton;
}

namespace Vantor::Scene::MainScene::UI {

// What the station earned while the player was away: collected as it is, or
// twice over after a video. It only closes by collecting.
class OfflineEarningPopup : public Vantor::UI::AClosablePopup {
 public:
  static constexpr const char* kDoublePlacement = "double_offline_earnings";

  static OfflineEarningPopup& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit OfflineEarningPopup(engine::AssetManager* assets = nullptr) : m_assets(assets) {}

  bool IsClosable() override { return false; }

  // Must be called for each offer: it sets the amount and allows collecting again.
  void SetValue(std::uint64_t value);
  void OnCollectButton();
  void OnCollectDoubleButton();
  // Reached from the video callback, and directly with Failed when no video could be requested.
  void OnRewardedVideo(RewardedVideoEvent event);

  // ---- state, for tests ----
  std::uint64_t CoinGain() const { return m_coinGain; }
  std::string CoinGainText() const;
  Vantor::UI::PushButton* CollectButton() const { return m_collectCoinsButton.Get(); }
  Vantor::UI::PushButton* CollectDoubleButton() const { return m_collectCoinsRewardButton.Get(); }

 protected:
  void Awake() override;

 private:
  void SetButtonsInteractable(bool interactable);
  void CloseProcessing();

  engine::AssetManager* m_assets;
  // Handles rather than raw pointers, tested before use because they are empty until Awake has
  // run.
  engine::Handle<engine::ui::Text> m_coinGainText;
  engine::Handle<Vantor::UI::PushButton> m_collectCoinsButton;
  engine::Handle<Vantor::UI::PushButton> m_collectCoinsRewardButton;
  // The undoubled amount; doubling happens only when the reward is paid.
  std::uint64_t m_coinGain = 0;
  // True only after a rewarded video, whereas m_hasCollectCoins becomes true on either way of
  // collecting.
  bool m_rewardedVideoRewarded = false;
  bool m_hasCollectCoins = false;
  Utils::Event<>::Subscription m_collectClicked;
  Utils::Event<>::Subscription m_doubleClicked;
};

}  // namespace Vantor::Scene::MainScene::UI
