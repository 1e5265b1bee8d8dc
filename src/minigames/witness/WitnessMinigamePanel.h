#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "minigames/witness/WitnessSettings.h"
#include "ui/AUIPanel.h"
#include "ui/PushButton.h"
#include "util/Event.h"

namespace engine {
class AssetManager;
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor::UI {
class AutoScaleLoop;
class ScaleBounce;
class SizeLerp;
class TutoTextBlink;
}  // namespace Vantor::UI

namespace Vantor::Scene::MainScene::UI {

// The Witness step's screen: the one questioned at the table, an arrow on
// them until the first tap, and a speech bubble that shows what they remember:
// a picture cut in five strips, the strips they do not remember darkened.
class WitnessMinigamePanel : public Vantor::UI::AUIPanel {
 public:
  using Clue = WitnessSettings::Clue;
  static constexpr int kStripCount = WitnessSettings::kStripCount;
  static constexpr float kHintPillAlpha = 0.85f;
  static constexpr float kDefaultSecondsUntilNext = 1.2f;
  static constexpr engine::Color kForgottenTint{0.0f, 0.0f, 0.0f, 0.5f};
  static constexpr const char* kHintTerm = "witness_hint";
  static constexpr const char* kBackdrop = "sprites/witness/interview_room.svg";
  static constexpr const char* kBubblePicture = "sprites/witness/speech_bubble.svg";
  static constexpr const char* kArrowPicture = "sprites/ui/tuto_arrow.svg";

  // The last clue has been shown; carries the delay before the step ends.
  inline static Utils::Event<float> onWitnessDone;

  // The panel, laid out in the 1080 x 1920 reference, stretched over `parent`
  // and placed under its popups. `assets` (may be null: plain shapes) loads
  // the pictures.
  static WitnessMinigamePanel& Create(engine::Transform& parent, engine::AssetManager* assets);

  void Init(const std::vector<Clue>& clues, const std::string& witness, const std::string& title);
  // A tap on the one questioned: the next clue.
  void NextClue();

  // The back key leaves the player with the witness.
  bool OnBackAction() override { return false; }

  float secondsUntilNext() const { return m_secondsUntilNext; }
  void SetSecondsUntilNext(float seconds) { m_secondsUntilNext = seconds; }
  int CurrentClue() const { return m_currentClue; }
  int ClueCount() const { return static_cast<int>(m_clues.size()); }
  Vantor::UI::PushButton& WitnessButton() const { return *m_witnessButton; }
  engine::ui::Image& WitnessPortrait() const { return *m_witnessRenderer; }
  engine::ui::Image& CluePart(int index) const { return *m_cluePart[static_cast<std::size_t>(index)]; }
  engine::GameObject& Bubble() const { return *m_bubble; }
  engine::GameObject& TutoArrow() const { return *m_tutoArrow; }
  engine::ui::Text& TitleText() const { return *m_title; }
  engine::ui::Text& HintText() const { return *m_hintText; }
  bool HintShown() const;
  bool EntranceDone() const;

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void BuildLayout(engine::AssetManager* assets);
  void BuildBubble(engine::Transform& root, engine::AssetManager* assets);
  void BuildWitness(engine::Transform& root, engine::AssetManager* assets);
  void BuildHint(engine::Transform& root, engine::AssetManager* assets);
  void ShowClue(const Clue& clue);
  void StartEntrance();

  engine::AssetManager* m_assets = nullptr;
  float m_secondsUntilNext = kDefaultSecondsUntilNext;
  Vantor::UI::PushButton* m_witnessButton = nullptr;
  engine::ui::Text* m_title = nullptr;
  engine::ui::Image* m_witnessRenderer = nullptr;
  std::array<engine::ui::Image*, kStripCount> m_cluePart{};
  engine::GameObject* m_bubble = nullptr;
  engine::GameObject* m_tutoArrow = nullptr;
  Vantor::UI::SizeLerp* m_titleSizeLerp = nullptr;
  Vantor::UI::ScaleBounce* m_bubbleBounce = nullptr;
  Vantor::UI::AutoScaleLoop* m_arrowPulse = nullptr;
  engine::ui::Text* m_counter = nullptr;
  engine::ui::Text* m_hintText = nullptr;
  Vantor::UI::TutoTextBlink* m_hint = nullptr;
  engine::ui::Image* m_hintPill = nullptr;
  std::vector<Clue> m_clues;
  int m_currentClue = 0;
  Utils::Event<>::Subscription m_click;
  bool m_entrancePending = false;
};

}  // namespace Vantor::Scene::MainScene::UI
