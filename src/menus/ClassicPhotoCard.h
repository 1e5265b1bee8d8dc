#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class AssetManager;
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor::Scene::MainScene::UI {

// A classic case in the case book's gallery: its title on a polaroid over the
// culprit's silhouette and "???" until the case is solved, then the culprit's
// portrait and name with the "busted" marks.
class ClassicPhotoCard : public engine::Component {
 public:
  static constexpr const char* kShowTrigger = "Show";
  static constexpr const char* kUnknownCulprit = "???";
  static constexpr engine::Vec2 kSize{330.0f, 484.0f};

  static ClassicPhotoCard& Create(engine::Transform& parent, engine::AssetManager* assets,
                                  engine::Vec2 position);

  explicit ClassicPhotoCard(engine::AssetManager* assets) : m_assets(assets) {}

  void SetCardInfo(int caseId);
  // Shows the culprit once solved, the silhouette before; then reveals.
  void UpdateState();

  // ---- what the card shows, for tests ----
  int caseId() const { return m_caseId; }
  bool IsInitialized() const { return m_initialized; }
  std::string CaseNameText() const;
  std::string CulpritText() const;
  std::string BackgroundName() const { return m_backgroundName; }
  bool IsBusted() const;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Build();

  engine::AssetManager* m_assets;
  engine::Handle<engine::Animator> m_animator;
  engine::Handle<engine::ui::Image> m_caseBackground;
  engine::Handle<engine::ui::Text> m_caseName;
  engine::Handle<engine::ui::Text> m_culpritName;
  std::array<engine::GameObject*, 2> m_bustedGOs{};
  bool m_initialized = false;
  int m_caseId = -1;
  std::string m_backgroundName;
};

}  // namespace Vantor::Scene::MainScene::UI
