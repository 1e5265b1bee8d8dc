#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "minigames/snapface/SnapfaceMinigameManager.h"
#include "ui/AUIPanel.h"

namespace engine {
class AssetManager;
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

// The face-assembly step's screen over the board: the objective and a preview
// of the target cut in the same five strips, the ones the investigation does
// not know yet greyed out. The back key does nothing here.
class SnapfaceMinigamePanel : public Vantor::UI::AUIPanel {
 public:
  using SnapfaceType = SnapfaceMinigameManager::SnapfaceType;

  static constexpr float kEntranceInterval = 0.1f;
  static constexpr engine::Color kUnknownPartColor{0.0f, 0.0f, 0.0f, 0.5f};

  // Builds the panel stretched over `parent` and makes it the minigame's
  // attached screen. `assets` (may be null: no pictures) loads the pictures of
  // the panel and of the board.
  static SnapfaceMinigamePanel& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit SnapfaceMinigamePanel(engine::AssetManager* assets) : m_assets(assets) {}

  void Init(const engine::Sprite& targetSprite, const std::string& objectiveText,
            const std::vector<bool>& activeParts, SnapfaceType snapfaceType);
  bool OnBackAction() override { return false; }

  engine::AssetManager* Assets() const { return m_assets; }
  // The swipe hint goes once the picture is complete.
  void SetHintVisible(bool visible);

  const std::string& ObjectiveText() const;
  engine::ui::Image& CluePart(int index) const { return *m_cluePart[index]; }
  engine::ui::Image& PreviewBackground() const { return *m_previewBackground; }
  const std::vector<Vantor::UI::SizeLerp*>& SizeLerps() const { return m_sizeLerps; }

  static constexpr std::array<engine::Color, 4> kPreviewBackgroundColors{
      engine::Color::FromRgba8(0xc9, 0xd6, 0xe3), engine::Color::FromRgba8(0xe8, 0xdc, 0xc8),
      engine::Color::FromRgba8(0x1f, 0x3b, 0x39), engine::Color::FromRgba8(0xf4, 0xef, 0xe6)};
  static constexpr std::array<engine::Color, 4> kPreviewColors{engine::Color::White(), engine::Color::White(),
                                                               engine::Color::White(),
                                                               engine::Color::FromRgba8(0x7f, 0xe0, 0x8e)};

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Routine Entrance();
  engine::ui::RectTransform& AddEntrance(engine::ui::RectTransform& rect);

  engine::AssetManager* m_assets;
  engine::ui::Text* m_objectiveText = nullptr;
  std::array<engine::ui::Image*, SnapfaceMinigameManager::kRowCount> m_cluePart{};
  engine::ui::Image* m_previewBackground = nullptr;
  engine::GameObject* m_hint = nullptr;
  std::vector<Vantor::UI::SizeLerp*> m_sizeLerps;
  bool m_entrancePending = false;
};

}  // namespace Vantor::Scene::MainScene::UI
