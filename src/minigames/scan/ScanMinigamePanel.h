#pragma once

#include <string>

#include "ui/AUIPanel.h"

namespace engine {
class AssetManager;
class GameObject;
class Transform;
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor::UI {
class SizeLerp;
}

namespace Vantor::Scene::MainScene::UI {

// The scan step's screen over the surface: the title in a card at the top,
// the scanner's progress display (a ring round its percentage, which the
// scanner carries over its lens) and, until the player first moves the
// scanner, a hint at the bottom. It takes no touch (the surface under it
// needs the finger) and the back key does nothing.
class ScanMinigamePanel : public Vantor::UI::AUIPanel {
 public:
  static constexpr const char* kHintTerm = "scan_hint";
  // The progress display, reference units.
  static constexpr float kDisplaySize = 200.0f;

  // Builds the panel stretched over `parent` and makes it the minigame's
  // attached screen. `assets` (may be null: no pictures) loads the pictures
  // of the panel and of the surface.
  static ScanMinigamePanel& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit ScanMinigamePanel(engine::AssetManager* assets) : m_assets(assets) {}

  // Shows `title` in upper case and grows the title box in; an empty title
  // leaves the box empty.
  void Init(const std::string& title);
  bool OnBackAction() override { return false; }

  void SetHintVisible(bool visible);
  bool HintVisible() const;

  engine::AssetManager* Assets() const { return m_assets; }
  const std::string& TitleText() const;
  Vantor::UI::SizeLerp& TitleSizeLerp() const { return *m_titleSizeLerp; }
  engine::ui::RectTransform& ProgressionGO() const { return *m_progressionGO; }
  engine::ui::CanvasGroup& ProgressionCG() const { return *m_progressionCG; }
  engine::ui::Image& ProgressionImage() const { return *m_progressionImage; }
  engine::ui::Text& ProgressionText() const { return *m_progressionText; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void BuildProgressDisplay(engine::Transform& root);

  engine::AssetManager* m_assets;
  engine::ui::Text* m_title = nullptr;
  Vantor::UI::SizeLerp* m_titleSizeLerp = nullptr;
  engine::GameObject* m_hint = nullptr;
  engine::ui::RectTransform* m_progressionGO = nullptr;
  engine::ui::CanvasGroup* m_progressionCG = nullptr;
  engine::ui::Image* m_progressionImage = nullptr;
  engine::ui::Text* m_progressionText = nullptr;
};

}  // namespace Vantor::Scene::MainScene::UI
