#pragma once

#include <array>
#include <vector>

#include "cases/CaseType.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "ui/AUIPanel.h"
#include "ui/PushButton.h"
#include "util/Event.h"

namespace engine {
class AssetManager;
class GameObject;
class Transform;
}  // namespace engine

namespace Vantor::Scene::MainScene::UI {

class ClassicTab;
class FamousTab;
class VIPTab;

// The case book, reached from the main screen: a board of famous cases, the
// gallery of classic cases and a board of VIP cases, one tab each. Famous and
// VIP cases can all be played until solved; a case started here plays as its
// kind and pays that kind's reward.
class FamousPanel : public Vantor::UI::AUIPanel {
 public:
  enum Tab { FamousTabIndex = 0, ClassicTabIndex = 1, VIPTabIndex = 2 };
  static constexpr int kTabCount = 3;
  static constexpr float kCaseFadeDelay = 0.5f;
  static constexpr engine::Vec2 kCameraPos{-80.0f, 0.0f};

  static FamousPanel& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit FamousPanel(engine::AssetManager* assets) : m_assets(assets) {}

  void ChangeTab(int index);
  void OnPlayButtonClicked(int caseId, float delay);
  void OnVIPPlayButtonClicked(int caseId, float delay);
  void LaunchCase(int caseId, float delay, CaseType caseType);
  void StartCase();
  void OnBackButtonPressed() override;
  bool OnBackAction() override;

  // ---- state, for the case book's player and tests ----
  int CurrentTab() const { return m_currentTab; }
  Vantor::UI::PushButton& TabButton(int index) const {
    return *m_tabsButtons[static_cast<std::size_t>(index)];
  }
  bool IsTabShown(int index) const;
  bool IsTabHighlighted(int index) const;
  FamousTab& GetFamousTab() const { return *m_famousTab; }
  VIPTab& GetVIPTab() const { return *m_vipTab; }
  ClassicTab& GetClassicTab() const { return *m_classicTab; }
  int actualCaseId() const { return m_actualCaseId; }
  CaseType actualCaseType() const { return m_actualCaseType; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Build();
  void BuildHeader(engine::Transform& root);
  void BuildTabs(engine::Transform& root);
  void Leave();
  void OnLeaveFaded();
  void OnCaseFaded();
  engine::Routine StartCaseAfter(float seconds);

  engine::AssetManager* m_assets;
  engine::GameObject* m_blockClickGO = nullptr;
  std::array<engine::Handle<Vantor::UI::PushButton>, kTabCount> m_tabsButtons;
  std::array<engine::GameObject*, kTabCount> m_tabBtnHighlightedContainers{};
  std::array<engine::GameObject*, kTabCount> m_tabContainers{};
  FamousTab* m_famousTab = nullptr;
  VIPTab* m_vipTab = nullptr;
  ClassicTab* m_classicTab = nullptr;
  int m_actualCaseId = 0;
  CaseType m_actualCaseType = CaseType::FamousCase;
  int m_currentTab = 0;
  // A case or the way back is under way: nothing else starts until it ends.
  bool m_launching = false;
  bool m_leaving = false;
  bool m_goingBack = false;
  std::vector<Utils::Event<>::Subscription> m_tabClicks;
  std::vector<Utils::Event<int, float>::Subscription> m_playClicks;
};

}  // namespace Vantor::Scene::MainScene::UI
