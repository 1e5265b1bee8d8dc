#pragma once

#include "cases/CaseType.h"
#include "engine/core/Handle.h"
#include "ui/AClosablePopup.h"

namespace engine {
class Animator;
class AssetManager;
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

namespace Vantor::Scene::MainScene::UI {

// The defeat popup: the case is lost for good and the culprit got away.
// Closing it fades to black and leads back to the main screen.
class LosePopup : public Vantor::UI::AClosablePopup {
 public:
  static constexpr const char* kHideTrigger = "Hide";

  // Under `parent` (inside a canvas); its manager hides it when registered.
  static LosePopup& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit LosePopup(engine::AssetManager* assets = nullptr) : m_assets(assets) {}

  // Shows the culprit of that case; a case type outside the five keeps the picture.
  void Init(int levelIndex, CaseType caseType);
  // "Hide", then through a fade: onClosed runs and the popup hides.
  void Close() override;

  engine::ui::Image& Character() const { return *m_character; }

 protected:
  void Awake() override;

 private:
  void OnBlack();

  engine::AssetManager* m_assets;
  engine::Handle<engine::Animator> m_animator;
  engine::ui::Image* m_character = nullptr;
  bool m_closing = false;
};

}  // namespace Vantor::Scene::MainScene::UI
