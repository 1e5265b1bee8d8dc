#pragma once

#include "engine/core/Math.h"
#include "ui/AUIPanel.h"

namespace engine {
class AssetManager;
class Transform;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor::UI {
class SizeLerp;
}

namespace Vantor::Scene::MainScene::UI {

// The Puzzle step's screen over the desk: a title box that grows in and a
// hint along the bottom. Nothing here takes the finger: the pieces below need
// it. The back key does nothing here.
class PuzzleMinigamePanel : public Vantor::UI::AUIPanel {
 public:
  static constexpr const char* kTitleTerm = "puzzle_title";
  static constexpr const char* kHintTerm = "puzzle_hint";

  // Builds the panel stretched over `parent` and makes it the minigame's
  // attached screen. `assets` (may be null: no pictures) loads the pictures of
  // the panel and of the desk.
  static PuzzleMinigamePanel& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit PuzzleMinigamePanel(engine::AssetManager* assets) : m_assets(assets) {}

  // The title box from nothing to its size.
  void Init();
  bool OnBackAction() override { return false; }

  engine::AssetManager* Assets() const { return m_assets; }
  Vantor::UI::SizeLerp& TitleSizeLerp() const { return *m_titleSizeLerp; }
  engine::ui::Text& TitleText() const { return *m_titleText; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::AssetManager* m_assets;
  Vantor::UI::SizeLerp* m_titleSizeLerp = nullptr;
  engine::ui::Text* m_titleText = nullptr;
  engine::ui::Text* m_hintText = nullptr;
};

}  // namespace Vantor::Scene::MainScene::UI
