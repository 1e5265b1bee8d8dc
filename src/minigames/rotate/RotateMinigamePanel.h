#pragma once

#include <string>

#include "ui/AUIPanel.h"

namespace engine {
class AssetManager;
class GameObject;
class Transform;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor::UI {
class SizeLerp;
}

namespace Vantor::Scene::MainScene::UI {

// The rotate step's screen over the turned object: the objective in a card at
// the top and, until the first touch, a hint at the bottom. It takes no touch
// (the object under it needs the finger) and the back key does nothing.
class RotateMinigamePanel : public Vantor::UI::AUIPanel {
 public:
  // Builds the panel stretched over `parent` and makes it the minigame's
  // attached screen. `assets` (may be null: no pictures) loads the pictures of
  // the panel and of the step's scene.
  static RotateMinigamePanel& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit RotateMinigamePanel(engine::AssetManager* assets) : m_assets(assets) {}

  // Shows the objective in upper case, its card growing from nothing.
  void Init(const std::string& objectiveText);
  bool OnBackAction() override { return false; }
  // The trace is found: the objective card gives a little jump.
  void ShowFound();

  engine::AssetManager* Assets() const { return m_assets; }
  void SetHintVisible(bool visible);
  bool HintVisible() const;

  const std::string& ObjectiveText() const;
  Vantor::UI::SizeLerp& TitleSizeLerp() const { return *m_titleSizeLerp; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::AssetManager* m_assets;
  engine::ui::Text* m_objectiveText = nullptr;
  Vantor::UI::SizeLerp* m_titleSizeLerp = nullptr;
  engine::GameObject* m_hint = nullptr;
};

}  // namespace Vantor::Scene::MainScene::UI
