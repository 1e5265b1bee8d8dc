#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "ui/AUIPanel.h"
#include "util/Event.h"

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
class PushButton;
class SizeLerp;
}  // namespace Vantor::UI

namespace Vantor::Scene::MainScene::UI {

// The DNA analysis screen over the tube: the title, the recipe gauge (three
// bands stacked as the layers must stand, each with its layer's shape), three
// colour buttons that pour while held, the button that empties the tube, a
// hint, and the face the DNA belongs to, shown at the end. Every button is
// ignored during a screen fade, after the step has finished and while the
// tube empties. The back key does nothing.
class AnalyseDNAMinigamePanel : public Vantor::UI::AUIPanel {
 public:
  inline static Utils::Event<int> onColorButtonClicked;
  inline static Utils::Event<> onRetryButtonClicked;
  // Raised by the validate action; nothing listens: no control offers it.
  inline static Utils::Event<> onValidateButtonClicked;

  static constexpr float kRevealDelay = 2.5f;
  // Hold a colour: after this long the button pours at the drop rate.
  static constexpr float kHoldDelay = 0.3f;
  static constexpr float kHoldFrequency = 0.1f;
  static constexpr float kEntranceStep = 0.1f;
  // The gauge stands beside the tube, as tall as its inner space (reference units).
  static constexpr float kGaugeHeight = 720.0f;
  static constexpr float kGaugeCentreY = 24.0f;

  static AnalyseDNAMinigamePanel& Create(engine::Transform& parent, engine::AssetManager* assets);
  explicit AnalyseDNAMinigamePanel(engine::AssetManager* assets) : m_assets(assets) {}

  void Init(const std::array<engine::Color, 3>& colorsToUse, const std::array<float, 3>& liquidHeights,
            const engine::Sprite& revealSprite);
  void OnClickColorButton(int index);
  void OnRetryButtonClick();
  void OnSecondChanceGranted();
  void OnEmptyingFinished();
  void LaunchRevealAnimation();
  void OnValidateButtonClick();
  bool OnBackAction() override { return false; }
  // The tube refused a drop: say why, and point at the button that empties it.
  void ShowFullHint();
  // The player has done nothing for a while: bounce the colour button
  // `index` (or the emptying button for -1) until the next press.
  void PointAt(int index);

  engine::AssetManager* Assets() const { return m_assets; }
  bool IsEmptying() const { return m_emptying; }
  Vantor::UI::PushButton& ColorButton(int index) const {
    return *m_colorsButtons[static_cast<std::size_t>(index)];
  }
  Vantor::UI::PushButton& RetryButton() const { return *m_retryButton; }
  bool RevealShown() const;
  const std::string& HintText() const;
  // A band of the gauge: its offset from the gauge's bottom and its height (reference units).
  engine::Vec2 Band(int index) const;
  engine::Color BandColor(int index) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void BuildTitle(engine::Transform& root);
  void BuildGauge(engine::Transform& root);
  void BuildButtons(engine::Transform& root);
  void BuildReveal(engine::Transform& root);
  void SetHint(const char* term, const char* english);
  engine::Sprite Icon(const std::string& path, float size) const;
  engine::Routine Entrance();
  engine::Routine RevealAfterDelay();

  engine::AssetManager* m_assets;
  Vantor::UI::PushButton* m_retryButton = nullptr;
  engine::GameObject* m_revealAnimator = nullptr;
  engine::ui::Image* m_revealImage = nullptr;
  std::vector<Vantor::UI::PushButton*> m_colorsButtons;
  std::vector<engine::ui::Image*> m_colorsButtonsInnerImage;
  std::vector<Vantor::UI::SizeLerp*> m_sizeLerps;
  engine::ui::RectTransform* m_liquidImagesContainer = nullptr;
  std::array<engine::ui::RectTransform*, 3> m_liquidImagesRectT{};
  std::array<engine::ui::Image*, 3> m_liquidImages{};
  engine::ui::Text* m_titleText = nullptr;
  engine::ui::Text* m_hintText = nullptr;
  bool m_emptying = false;
  bool m_firstPourDone = false;
  std::vector<Utils::Event<>::Subscription> m_clicks;
  Utils::Event<>::Subscription m_emptyingFinished;
};

}  // namespace Vantor::Scene::MainScene::UI
