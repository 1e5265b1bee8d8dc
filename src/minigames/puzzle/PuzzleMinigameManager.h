#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "cases/AMinigameManager.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "minigames/puzzle/PuzzleSettings.h"

namespace engine {
class AssetManager;
class GameObject;
}  // namespace engine

namespace Vantor {

namespace Scene::MainScene::UI {
class PuzzleMinigamePanel;
}

// The Puzzle step: a photo or a letter torn in pieces lies on a desk; the
// player drags each piece onto its place, shown faint, where it snaps in. Won
// with the last snap; it cannot be lost. Each piece is a child of its place:
// local position (0, 0) is where it belongs.
class PuzzleMinigameManager : public AMinigameManager {
 public:
  static constexpr const char* kPartTag = "PuzzlePart";
  static constexpr const char* kUntagged = "Untagged";
  static constexpr float kSelectedScale = 1.3f;
  static constexpr float kLiftSeconds = 0.3f;
  static constexpr float kSnapSeconds = 0.2f;
  static constexpr float kDropSeconds = 0.05f;
  // A dragged piece stays within this box around the step's place.
  static constexpr float kClampX = PuzzleSettings::kHalfWidth;
  static constexpr float kClampY = PuzzleSettings::kHalfHeight;
  // Towards the camera while held, so it passes over the others.
  static constexpr float kLift = 0.01f;
  // Seconds without a snap before a loose piece wiggles, and again.
  static constexpr float kHintSeconds = 6.0f;

  // Set when the main scene registers the panel.
  inline static Scene::MainScene::UI::PuzzleMinigamePanel* attachedUI = nullptr;

  UI::UIViewType GetSubmenuType() const override;
  std::string GetMinigameType() const override;
  void UpdateManager() override;
  void Init(int stepIndex) override;
  // Reports the win at once.
  void OnClueCollected() { Finish(true, 0.0f); }

  // ---- what the built-in player and the tests read ----
  // Pieces still loose, in authored order.
  const std::vector<engine::GameObject*>& Parts() const { return m_parts; }
  // Every piece, in authored order, snapped or not.
  const std::vector<engine::GameObject*>& AllPieces() const { return m_allPieces; }
  // Where a piece belongs, world units.
  engine::Vec3 PlaceOf(const engine::GameObject& piece) const;
  engine::GameObject* SelectedPart() const { return m_selectedPart; }
  float SnappingDistance() const { return m_snappingDistance; }
  engine::Vec3 Centre() const;
  int HintsShown() const { return m_hintsShown; }

 private:
  void BuildBoard(const PuzzleSettings& settings);
  void Select();
  void DragSelected();
  void Release();
  void Snap(engine::GameObject& piece);
  void UpdateHint();
  engine::Vec2 TouchWorldPoint() const;
  bool IsLoose(const engine::GameObject& piece) const;

  engine::AssetManager* Assets() const;
  float ScreenPixelsPerUnit() const;
  engine::Sprite LoadPicture(const std::string& path, float unitsWide);

  float m_snappingDistance = 1.0f;
  engine::GameObject* m_board = nullptr;
  std::vector<engine::GameObject*> m_parts;
  std::vector<engine::GameObject*> m_allPieces;
  engine::GameObject* m_selectedPart = nullptr;
  engine::Vec2 m_selectedOffset{0.0f, 0.0f};
  bool m_click = false;
  float m_idleSeconds = 0.0f;
  int m_hintsShown = 0;
  std::unordered_map<std::string, engine::Sprite> m_pictures;
};

}  // namespace Vantor
