#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "ui/AUIPanel.h"
#include "ui/PushButton.h"
#include "util/Event.h"

namespace engine {
class AssetManager;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace Vantor::UI {
class SizeLerp;
}

namespace Vantor::Scene::MainScene::UI {

// The lie-detector step's screen over the room: the question at the top and
// one button over each suspect and their detector, with a "lying" tag at its
// foot. The player taps the one who lies. The back key does nothing here.
class LieDetectorSuspectMinigamePanel : public Vantor::UI::AUIPanel {
 public:
  static constexpr const char* kTitleTerm = "lie_detector_title";
  static constexpr const char* kHintTerm = "lie_detector_hint";
  static constexpr const char* kPickTerm = "lie_detector_pick";

  // True when the liar was picked.
  inline static Utils::Event<bool> onChoiceDone;

  // The panel, laid out in the 1080 x 1920 reference, stretched over `parent`
  // and placed under its popups. `assets` (may be null: plain shapes) loads
  // the pictures of the panel and of the room.
  static LieDetectorSuspectMinigamePanel& Create(engine::Transform& parent, engine::AssetManager* assets);

  void Init(bool isLeftSuspect);
  void OnFirstSuspectChoosed();
  void OnSecondSuspectChoosed();
  void ValidateChoice(bool isLeft);
  bool OnBackAction() override { return false; }

  engine::AssetManager* Assets() const { return m_assets; }
  bool IsLeftSuspect() const { return m_isLeftSuspect; }
  Vantor::UI::PushButton& FirstSuspectButton() const { return *m_firstSuspectButton; }
  Vantor::UI::PushButton& SecondSuspectButton() const { return *m_secondSuspectButton; }
  Vantor::UI::SizeLerp& TitleSizeLerp() const { return *m_titleSizeLerp; }
  engine::ui::Text& TitleText() const { return *m_titleText; }
  engine::ui::Text& HintText() const { return *m_hintText; }
  // The title box has grown in.
  bool EntranceDone() const;
  // Taps that reached onChoiceDone since the panel was made, and tap effects spawned.
  int ReportedChoices() const { return m_reportedChoices; }
  int EffectsSpawned() const { return m_effectsSpawned; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void BuildLayout();
  Vantor::UI::PushButton& BuildSuspectButton(const char* name, float x);
  void SpawnChoiceFX(const Vantor::UI::PushButton& button);
  engine::Transform& EffectParent() const;

  engine::AssetManager* m_assets = nullptr;
  bool m_isLeftSuspect = true;
  Vantor::UI::SizeLerp* m_titleSizeLerp = nullptr;
  engine::ui::Text* m_titleText = nullptr;
  engine::ui::Text* m_hintText = nullptr;
  std::vector<engine::ui::Text*> m_pickLabels;
  Vantor::UI::PushButton* m_firstSuspectButton = nullptr;
  Vantor::UI::PushButton* m_secondSuspectButton = nullptr;
  // The tap effect, spawned where the tapped tag is.
  std::function<void(engine::Transform& canvasRoot, engine::Vec2 canvasPoint)> m_choiceFX;
  std::vector<Utils::Event<>::Subscription> m_clicks;
  int m_reportedChoices = 0;
  int m_effectsSpawned = 0;
};

}  // namespace Vantor::Scene::MainScene::UI
