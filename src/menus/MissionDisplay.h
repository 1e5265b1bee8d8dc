#pragma once

#include <array>
#include <string>

#include "content/MissionInfo.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "ui/PushButton.h"
#include "util/Event.h"

namespace engine {
class AssetManager;
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor::UI {
class UIParticles;
}

namespace Vantor::Scene::MainScene::UI {

// One of the day's three missions on the mission screen: what to do, its
// gauge, its reward, and, once done, the claim button; once claimed, the done
// stamp. Claiming pays the reward (not counted toward a collect mission).
class MissionDisplay : public engine::Component {
 public:
  // Raised after every claim, with the mission's slot.
  inline static Utils::Event<int> onMissionClaimedAction;

  // The term of a mission's text: the mission type's name, with the counted
  // minigame's type string appended for a minigame mission
  // ("CheckXMinigameCountScan_DNA").
  static std::string TermKey(const MissionInfo& mission);
  // The mission's requirement as the card shows it, in capitals.
  static std::string RequirementText(const MissionInfo& mission);

  // A card under `parent`, its centre at `position`.
  static MissionDisplay& Create(engine::Transform& parent, engine::AssetManager* assets,
                                engine::Vec2 position);

  explicit MissionDisplay(engine::AssetManager* assets = nullptr) : m_assets(assets) {}

  // Reads mission `index` of today's set and shows its state.
  void CheckAndUpdateDisplay(int index);
  void OnClaimButton();

  // ---- state, for the screen and tests ----
  int Index() const { return m_index; }
  bool IsClaimButtonShown() const;
  bool IsCompletedMarkShown() const;
  bool IsGaugeShown() const;
  bool IsCollectLayoutShown() const;
  std::string GaugeText() const;
  float GaugeWidth() const;
  std::string MissionText() const;
  std::string CollectValueText() const;
  std::string RewardText() const;
  bool RewardIsHardCurrency() const { return m_currentMission.rewardIsHardCurrency; }
  int ClaimEffectsPlayed() const { return m_claimEffects; }
  Vantor::UI::PushButton* ClaimButton() const { return m_claimButton.Get(); }

  static constexpr float kGaugeWidthMax = 434.0f;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Build();
  void BuildRequirement(engine::Transform& card);
  void BuildGauge(engine::Transform& card);
  void BuildReward(engine::Transform& card);
  void ShowRequirement();
  void ShowReward();
  void ShowGauge();
  void PlayClaimEffect();

  engine::AssetManager* m_assets;
  engine::Handle<engine::GameObject> m_normalMissionContainer;
  engine::Handle<engine::ui::Text> m_missionInfoTxt;
  engine::Handle<engine::ui::Image> m_missionIcon;
  engine::Handle<engine::GameObject> m_collectMissionContainer;
  engine::Handle<engine::ui::Text> m_collectMissionValueTxt;
  engine::Handle<engine::ui::Image> m_collectMissionIcon;
  engine::Handle<engine::GameObject> m_rewardContainer;
  engine::Handle<engine::ui::Image> m_rewardIcon;
  engine::Handle<engine::ui::Text> m_rewardValueTxt;
  engine::Handle<engine::GameObject> m_gaugeContainer;
  engine::Handle<engine::ui::RectTransform> m_gaugeImg;
  engine::Handle<engine::ui::Text> m_gaugeCompletionTxt;
  engine::Handle<Vantor::UI::PushButton> m_claimButton;
  engine::Handle<Vantor::UI::UIParticles> m_claimPS;
  engine::Handle<engine::GameObject> m_completedContainer;
  // Picture 0 coins, picture 1 gems.
  std::array<engine::Sprite, 2> m_currencySprites{};
  MissionInfo m_currentMission;
  bool m_missionCompleted = false;
  int m_index = 0;
  int m_currentProgessValue = 0;
  int m_targetValue = 1;
  engine::Vec2 m_gaugeSizeDelta{};
  float m_gaugeWidthMax = kGaugeWidthMax;
  int m_claimEffects = 0;
  Utils::Event<>::Subscription m_claimClicked;
};

}  // namespace Vantor::Scene::MainScene::UI
