#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "ui/PushButton.h"
#include "util/Event.h"

namespace engine {
class AssetManager;
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace Vantor::Scene::MainScene::UI {

class APhotoCard;
class PagePoint;

// A page of the case book laid out as a board of polaroids, four to a page,
// with page dots and arrows that wrap around. Each time the tab shows it goes
// back to its first page and reveals the cards one after another. The famous
// and VIP tabs differ only in their case list, their solved count and their
// card.
class ACaseBookTab : public engine::Component {
 public:
  static constexpr int kLeftArrow = 0;
  static constexpr int kRightArrow = 1;
  static constexpr float kBuildDelay = 0.2f;
  static constexpr float kBetweenCardDelay = 0.1f;
  // Where the case book's camera stands while a board is shown.
  static constexpr engine::Vec2 kCameraPos{-80.0f, 0.0f};

  explicit ACaseBookTab(engine::AssetManager* assets) : m_assets(assets) {}

  // Runs each time the tab becomes active.
  void Init();
  void ClearCreateAndShowPage();
  void RefreshPage();
  void ShowPreviousPage();
  void ShowNextPage();

  // ---- what the tab shows, for the case book's player and tests ----
  int currentPage() const { return m_currentPage; }
  int DotCount() const { return static_cast<int>(m_pagePointList.size()); }
  const std::vector<PagePoint*>& PagePoints() const { return m_pagePointList; }
  const std::vector<APhotoCard*>& CurrentPageCards() const { return m_currentPageCards; }
  Vantor::UI::PushButton* NavButton(int which) const {
    return m_navBtns[static_cast<std::size_t>(which)].Get();
  }
  bool IsNavShown(int which) const;
  std::string CompletionText() const;
  // The page's cards are built (they appear one by one after that).
  bool IsPageBuilt() const { return m_pageBuilt; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  virtual int CaseCount() const = 0;
  virtual int SolvedCount() const = 0;
  virtual APhotoCard& CreateCard(engine::Transform& parent, engine::Vec2 position) = 0;
  // The tab's name over its board.
  virtual std::string Title() const = 0;

 private:
  void Build();
  void BuildPagePoints();
  void ShowArrows();
  engine::Routine BuildPageAfter(float seconds);
  engine::Routine RevealCards();

  engine::AssetManager* m_assets;
  engine::Handle<engine::ui::Text> m_titleTxt;
  engine::Handle<engine::ui::Text> m_caseCompletionTxt;
  engine::GameObject* m_caseContainer = nullptr;
  std::array<engine::Handle<Vantor::UI::PushButton>, 2> m_navBtns;
  engine::GameObject* m_pagePointParent = nullptr;
  std::vector<PagePoint*> m_pagePointList;
  int m_currentPage = 0;
  int m_cardCountPerPage = 4;
  std::vector<APhotoCard*> m_currentPageCards;
  bool m_pageBuilt = false;
  bool m_pointsBuilt = false;
  std::vector<Utils::Event<>::Subscription> m_subscriptions;
};

}  // namespace Vantor::Scene::MainScene::UI
