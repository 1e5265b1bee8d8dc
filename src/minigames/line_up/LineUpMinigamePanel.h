#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "ui/AUIPanel.h"
#include "ui/PushButton.h"
#include "util/Event.h"

namespace engine {
class AssetManager;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor::UI {
class SizeLerp;
class TutoTextBlink;
}  // namespace Vantor::UI

namespace Vantor::Scene::MainScene::UI {

// The LineUp step's screen: the clues of the case pinned on a card at the
// top, and the suspects standing against the height chart, each with a number
// board. The player taps the one who did it.
class LineUpMinigamePanel : public Vantor::UI::AUIPanel {
 public:
  static constexpr int kMaxSuspects = 5;
  static constexpr int kMaxClues = 3;
  static constexpr float kHintPillAlpha = 0.85f;
  static constexpr float kEntranceStep = 0.1f;  // seconds between two elements growing in
  static constexpr const char* kTitleTerm = "lineup_title";
  static constexpr const char* kCluesTerm = "lineup_clues";
  static constexpr const char* kHintTerm = "lineup_hint";
  static constexpr const char* kBackdrop = "sprites/lineup/height_chart.svg";

  // True when the tapped suspect is the culprit.
  inline static Utils::Event<bool> onCulpritFound;

  // The panel, laid out in the 1080 x 1920 reference, stretched over `parent`
  // and placed under its popups. `assets` (may be null: plain shapes) loads
  // the pictures.
  static LineUpMinigamePanel& Create(engine::Transform& parent, engine::AssetManager* assets);

  // Fills the panel: the clue pictures in order and the suspects left to
  // right (4 or 5); `trueCulpritIndex` is the one who did it.
  void Init(int trueCulpritIndex, const std::vector<std::string>& clues,
            const std::vector<std::string>& suspects);
  // A tap on suspect `index`.
  void OnClickCulprit(int index);

  // The back key leaves the player in the line-up.
  bool OnBackAction() override { return false; }

  int Culprit() const { return m_culprit; }
  // The suspects standing this step (the unused places are hidden).
  int SuspectCount() const { return m_suspectCount; }
  int ClueCount() const { return m_clueCount; }
  const std::vector<Vantor::UI::PushButton*>& SuspectButtons() const { return m_suspects; }
  const std::vector<engine::ui::Image*>& SuspectFaces() const { return m_faces; }
  const std::vector<engine::ui::Image*>& ClueImages() const { return m_clues; }
  engine::ui::Text& TitleText() const { return *m_titleText; }
  engine::ui::Text& HintText() const { return *m_hintText; }
  bool HintShown() const;
  bool EntranceDone() const;
  // Taps that reached onCulpritFound since the panel was made.
  int ReportedTaps() const { return m_reportedTaps; }

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void BuildLayout(engine::AssetManager* assets);
  void BuildClueCard(engine::Transform& root, engine::AssetManager* assets);
  void BuildSuspects(engine::Transform& root, engine::AssetManager* assets);
  void BuildHint(engine::Transform& root, engine::AssetManager* assets);
  void PlaceSuspects();
  void PlaceClues();
  Vantor::UI::SizeLerp& AddSizeLerp(engine::GameObject& object, engine::Vec2 size);
  void ShowPicture(engine::ui::Image& image, const std::string& picture, float width) const;
  engine::Routine Entrance();
  void StartEntrance();
  engine::Transform& EffectParent() const;

  engine::AssetManager* m_assets = nullptr;
  std::vector<Vantor::UI::PushButton*> m_suspects;
  std::vector<engine::ui::Image*> m_faces;
  std::vector<engine::ui::Text*> m_numbers;
  std::vector<engine::ui::Image*> m_clues;
  std::vector<engine::GameObject*> m_clueFrames;
  std::vector<Vantor::UI::SizeLerp*> m_sizeLerps;
  std::vector<Vantor::UI::SizeLerp*> m_suspectLerps;
  engine::ui::Text* m_titleText = nullptr;
  engine::ui::Text* m_cluesLabel = nullptr;
  engine::ui::Text* m_hintText = nullptr;
  Vantor::UI::TutoTextBlink* m_hint = nullptr;
  engine::ui::Image* m_hintPill = nullptr;
  // The tap effect, spawned where the tapped suspect stands.
  std::function<void(engine::Transform& canvasRoot, engine::Vec2 canvasPoint)> m_choiceFX;
  int m_culprit = 0;
  int m_suspectCount = 0;
  int m_clueCount = 0;
  std::vector<Utils::Event<>::Subscription> m_clicks;
  bool m_entrancePending = false;
  int m_reportedTaps = 0;
};

}  // namespace Vantor::Scene::MainScene::UI
