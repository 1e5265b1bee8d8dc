#pragma once

#include <string>

#include "engine/core/Component.h"
#include "util/Singleton.h"

namespace engine {
class AssetManager;
class Scene;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor::UI {

// A loading cover that outlives scene changes: a splash picture first, then a
// plain "loading" text over a dark screen. One per game; a second removes
// itself. It starts hidden.
class LoadingScreen : public engine::Component, public Utils::Singleton<LoadingScreen> {
 public:
  static constexpr int kSortOrder = 900;
  static constexpr float kSplashFadeSeconds = 0.2f;
  static constexpr const char* kSplashPicture = "sprites/brand/logo.svg";

  // `splashSeconds`: how long the splash stays at least, once shown.
  static LoadingScreen& Create(engine::Scene& scene, engine::AssetManager* assets, float splashSeconds);
  LoadingScreen(engine::AssetManager* assets, float splashSeconds);

  static void Show(const std::string& text);
  // Refused while the splash is on: it leaves through HideSplash.
  static void Hide();
  static void ShowSplash();
  // Once the splash has been up for its time, it fades away and the loader shows.
  static void HideSplash();

  bool IsShown() const;
  bool IsSplashShown() const;
  const std::string& Text() const;

 protected:
  void Awake() override;

 private:
  engine::Routine HideSplashWhenDue();
  void SetSplashAlpha(float alpha);
  float SplashAlpha() const;

  engine::AssetManager* m_assets;
  float m_splashSeconds;
  double m_splashShownAt = 0.0;
  engine::GameObject* m_loader = nullptr;
  engine::GameObject* m_splash = nullptr;
  engine::ui::Image* m_splashBack = nullptr;
  engine::ui::Image* m_splashPicture = nullptr;
  engine::ui::Text* m_text = nullptr;
};

}  // namespace Vantor::UI
