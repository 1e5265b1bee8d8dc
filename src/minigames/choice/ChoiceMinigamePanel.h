#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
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
}

namespace Vantor::Scene::MainScene::UI {

// The Choice step's screen: the piece of evidence at the top, framed like a
// photo pinned in the file, and four choices under it, each an evidence
// picture with its owner's portrait. The player taps the one that matches.
class ChoiceMinigamePanel : public Vantor::UI::AUIPanel {
 public:
  static constexpr int kChoiceCount = 4;
  static constexpr float kEntranceStep = 0.1f;  // seconds between two elements growing in
  static constexpr const char* kTitleTerm = "choice_title";
  static constexpr const char* kModelLabelTerm = "choice_evidence";
  static constexpr const char* kFallbackTitle = "Choose the right one";
  static constexpr const char* kMissingTitleLog =
      "Attention tu n'as pas de title dans ton choice ! je t'ai mis un placeholder !";

  // True when the tapped choice is the matching one.
  inline static Utils::Event<bool> onChoiceDone;

  // The panel, laid out in the 1080 x 1920 reference, stretched over `parent`
  // and placed under the parent's popups. `assets` (may be null: plain shapes)
  // loads the pictures.
  static ChoiceMinigamePanel& Create(engine::Transform& parent, engine::AssetManager* assets);

  // Fills the panel: `data` and `suspects` are four pictures each, in slot
  // order; `data[trueIndex]` is the model. An empty title gets the fallback.
  void Init(int trueIndex, const std::vector<std::string>& data, const std::string& title,
            const std::vector<std::string>& suspects);
  // A tap on choice `index`.
  void ValidateChoice(int index);

  // The back key leaves the player on the choice.
  bool OnBackAction() override { return false; }

  int TrueChoiceIndex() const { return m_trueChoiceIndex; }
  const std::vector<Vantor::UI::PushButton*>& Choices() const { return m_choices; }
  const std::vector<engine::ui::Image*>& Suspects() const { return m_supsects; }
  engine::ui::Image& Model() const { return *m_model; }
  engine::ui::Text& TitleText() const { return *m_titleText; }
  const std::vector<Vantor::UI::SizeLerp*>& SizeLerps() const { return m_sizeLerps; }
  // The pictures shown, as Init was given them (for the built-in player and tests).
  const std::vector<std::string>& ShownData() const { return m_shownData; }
  // Every element has grown into view.
  bool EntranceDone() const;
  // Taps that reached onChoiceDone since the panel was made.
  int ReportedChoices() const { return m_reportedChoices; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Routine Entrance();
  void StartEntrance();
  void BuildLayout(engine::AssetManager* assets);
  Vantor::UI::SizeLerp& AddSizeLerp(engine::GameObject& object, engine::Vec2 size);
  void ShowPicture(engine::ui::Image& image, const std::string& picture, float width) const;
  engine::Transform& EffectParent() const;

  engine::AssetManager* m_assets = nullptr;
  std::vector<Vantor::UI::PushButton*> m_choices;
  std::vector<engine::ui::Image*> m_supsects;
  engine::ui::Image* m_model = nullptr;
  engine::ui::Text* m_titleText = nullptr;
  engine::ui::Text* m_modelLabel = nullptr;
  std::vector<Vantor::UI::SizeLerp*> m_sizeLerps;
  // The tap effect, spawned where the tapped button is.
  std::function<void(engine::Transform& canvasRoot, engine::Vec2 canvasPoint)> m_choiceFX;
  int m_trueChoiceIndex = 0;
  std::vector<std::string> m_shownData;
  std::vector<Utils::Event<>::Subscription> m_clicks;
  bool m_entrancePending = false;
  int m_reportedChoices = 0;
};

}  // namespace Vantor::Scene::MainScene::UI
