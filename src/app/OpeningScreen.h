#pragma once

#include <functional>

#include "app/GameLaunchOptions.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class AssetManager;
class Scene;
class Transform;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor {

// What the player sees while the game starts: the logo, the title, a tagline
// and a slim loading bar on the game's night-blue, and the black that the
// first scene fades to before the main scene takes over. The opening
// sequence tells it how far the start-up has come.
class OpeningScreen : public engine::Component {
 public:
  static constexpr const char* kLogoPicture = "sprites/brand/logo.svg";
  static constexpr const char* kTitle = GameLaunchOptions::kTitle;
  static constexpr const char* kTaglineTerm = "opening_tagline";
  static constexpr const char* kLoadingTerm = "loading";
  // Where the logo sits on the 1080 x 1920 reference, for layout and tests.
  static constexpr engine::Vec2 kLogoPosition{0.0f, 300.0f};
  static constexpr engine::Vec2 kLogoSize{560.0f, 560.0f};

  // `assets` may be null: the screen then shows without its logo.
  explicit OpeningScreen(engine::AssetManager* assets) : m_assets(assets) {}

  // The camera and the canvas, as a new pair of objects in `scene`.
  static OpeningScreen& Create(engine::Scene& scene, engine::AssetManager* assets);

  // The loading bar's fill, 0 to 1.
  void SetProgress(float progress);
  float Progress() const;
  // Covers the screen in black over `seconds` of real time, then calls `done`.
  engine::TweenHandle FadeToBlack(float seconds, std::function<void()> done);
  // How dark the black cover is, 0 (not shown) to 1 (black screen).
  float CoverAlpha() const;
  bool HasLogo() const { return m_hasLogo; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::ui::RectTransform& AddRect(const char* name, engine::Transform& parent);
  engine::ui::Text& AddText(const char* name, engine::Transform& parent, float fontSize);
  void BuildLogo(engine::Transform& root);
  void BuildTitle(engine::Transform& root);
  void BuildLoadingBar(engine::Transform& root);
  void BuildCover(engine::Transform& root);
  void FitToScreen();
  void ShowLogo();

  engine::AssetManager* m_assets;
  engine::ui::Image* m_logo = nullptr;
  engine::ui::Image* m_barFill = nullptr;
  engine::ui::Image* m_cover = nullptr;
  engine::ui::Text* m_tagline = nullptr;
  engine::ui::Text* m_loadingLabel = nullptr;
  bool m_hasLogo = false;
};

}  // namespace Vantor
