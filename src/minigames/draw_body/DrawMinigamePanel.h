#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "ui/AUIPanel.h"

namespace engine {
class AssetManager;
class GameObject;
class Transform;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor::UI {
class SizeLerp;
}

namespace Vantor::Scene::MainScene::UI {

// The chalk step's screen over the floor: the title in a card at the top, the
// gauge of the outline drawn at the bottom (its fill and the percentage) and,
// while no finger is down, a hint above the gauge. It takes no touch (any
// finger anywhere draws) and the back key does nothing.
class DrawMinigamePanel : public Vantor::UI::AUIPanel {
 public:
  // Seconds between two entrance elements starting to grow.
  static constexpr float kEntranceStep = 0.1f;

  // Builds the panel stretched over `parent` and makes it the minigame's
  // attached screen. `assets` (may be null: no pictures) loads the pictures of
  // the panel and of the floor.
  static DrawMinigamePanel& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit DrawMinigamePanel(engine::AssetManager* assets) : m_assets(assets) {}

  // Entrance elements shrunk to nothing, then grown back one after another.
  void Init();
  // `completion` 0..1: the gauge's fill, and the whole percent drawn.
  void UpdateGauge(float completion);
  bool OnBackAction() override { return false; }

  void SetHintVisible(bool visible);
  bool HintVisible() const;

  engine::AssetManager* Assets() const { return m_assets; }
  const std::vector<Vantor::UI::SizeLerp*>& SizeLerps() const { return m_sizeLerps; }
  float GaugeFill() const;
  const std::string& CompletionText() const;
  const std::string& TitleText() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void BuildTitle(engine::Transform& root);
  void BuildGauge(engine::Transform& root);
  void BuildHint(engine::Transform& root);
  Vantor::UI::SizeLerp& AddEntrance(engine::ui::RectTransform& rect);
  engine::Routine Entrance();

  engine::AssetManager* m_assets;
  std::vector<Vantor::UI::SizeLerp*> m_sizeLerps;
  engine::ui::Image* m_fill = nullptr;
  engine::ui::Text* m_completion = nullptr;
  engine::ui::Text* m_title = nullptr;
  engine::GameObject* m_hint = nullptr;
  engine::RoutineHandle m_entrance;
};

}  // namespace Vantor::Scene::MainScene::UI
