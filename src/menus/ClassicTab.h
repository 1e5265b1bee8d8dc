#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AssetManager;
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace Vantor::Scene::MainScene::UI {

class CaseGalleryScroll;
class ClassicPhotoCard;

// The case book's gallery of every classic case, three to a row in a window
// the finger slides: a case shows its culprit once it is solved.
class ClassicTab : public engine::Component {
 public:
  static constexpr int kColumns = 3;
  static constexpr float kColumnSpacing = 350.0f;
  static constexpr float kRowSpacing = 510.0f;

  static ClassicTab& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit ClassicTab(engine::AssetManager* assets) : m_assets(assets) {}

  // ---- what the tab shows, for tests ----
  const std::vector<ClassicPhotoCard*>& Cards() const { return m_cards; }
  std::string CompletionText() const;
  CaseGalleryScroll* Scroll() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void BuildCards();
  void WriteCompletion();

  engine::AssetManager* m_assets;
  engine::Handle<engine::ui::Text> m_caseCompletionTxt;
  engine::GameObject* m_classicCaseContainer = nullptr;
  engine::Handle<CaseGalleryScroll> m_scroll;
  std::vector<ClassicPhotoCard*> m_cards;
  bool m_cardsBuilt = false;
};

}  // namespace Vantor::Scene::MainScene::UI
