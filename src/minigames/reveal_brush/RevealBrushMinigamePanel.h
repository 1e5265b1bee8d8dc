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

// The brush step's screen over the bench: the title in a card at the top
// and, until the player starts brushing, a hint at the bottom. It takes no
// touch (the bench under it needs the finger) and the back key does nothing.
class RevealBrushMinigamePanel : public Vantor::UI::AUIPanel {
 public:
  // Builds the panel stretched over `parent` and makes it the minigame's
  // attached screen. `assets` (may be null: no pictures) loads the pictures of
  // the panel and of the bench.
  static RevealBrushMinigamePanel& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit RevealBrushMinigamePanel(engine::AssetManager* assets) : m_assets(assets) {}

  // An empty title leaves the authored text.
  void Init(const std::string& title);
  bool OnBackAction() override { return false; }

  engine::AssetManager* Assets() const { return m_assets; }
  void SetHintVisible(bool visible);
  bool HintVisible() const;

  const std::string& TitleText() const;
  Vantor::UI::SizeLerp& TitleSizeLerp() const { return *m_titleSizeLerp; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::AssetManager* m_assets;
  engine::ui::Text* m_titleText = nullptr;
  Vantor::UI::SizeLerp* m_titleSizeLerp = nullptr;
  engine::GameObject* m_hint = nullptr;
};

}  // namespace Vantor::Scene::MainScene::UI
