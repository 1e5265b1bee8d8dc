#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/GameContent.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "fakes/InMemoryPreferenceStore.h"
#include "harness/HeadlessHarness.h"
#include "root/ApplicationServices.h"

namespace Vantor {
class MainSceneManager;
}

namespace bench {

// The game headless for a benchmark: the window, the software renderer, the
// shipped fonts and pictures (cached in a temporary folder of the bench's own)
// and tweens. A bench then loads either a scene of its own (LoadScene) or the
// game from its root to the main screen (OpenMainScene), and steps frames.
class BenchScreen {
 public:
  struct Options {
    engine::IVec2 windowSize{540, 960};
    double fixedDeltaTime = 1.0 / 60.0;
    float rasterScale = 0.5f;
    // The game's titles and buttons in their own faces and English texts.
    bool gameTexts = false;
    // Pointer events routed to the scene (input, then the UI's event system).
    bool pointer = false;
  };

  BenchScreen(const std::string& name, Options options);
  ~BenchScreen();
  BenchScreen(const BenchScreen&) = delete;
  BenchScreen& operator=(const BenchScreen&) = delete;

  static std::filesystem::path Assets();

  // 2D physics among the systems at `order`.
  void UsePhysics(int order);
  // A scene of the bench's own, built by `build`, loaded and past its first two frames.
  void LoadScene(std::function<void(engine::Scene&)> build);
  // The game's root over in-memory preferences and the shipped content, then
  // the main screen loaded and `seconds` of it run. `beforeMain` runs once
  // the root has started (today's gift is taken, so its popup stays away).
  Vantor::MainSceneManager& OpenMainScene(double seconds, const std::function<void()>& beforeMain = {});
  // The renderer draws with every frame from now on.
  void DrawEveryFrame();

  // A finger pressed on a circle of `radius` around `centre`, at its angle 0.
  void PressCircling(engine::Vec2 centre, float radius);
  // The finger moved on round its circle (0.15 rad), then one frame.
  void CircleOneFrame();

  engine::Renderer2D& Renderer() { return m_rendering->Renderer(); }
  engine::RenderSystem& Rendering() { return *m_rendering; }

  harness::HeadlessHarness harness;
  std::unique_ptr<engine::AssetManager> assets;

 private:
  Options m_options;
  std::filesystem::path m_data;
  engine::Input m_input;
  engine::ui::EventSystem m_events;
  engine::Physics2D m_physics;
  std::unique_ptr<engine::TweenManager> m_tweens;
  std::unique_ptr<engine::Localization> m_texts;
  std::unique_ptr<engine::RenderSystem> m_rendering;
  fakes::InMemoryPreferenceStore m_preferences;
  Vantor::GameContent m_content;
  Vantor::ApplicationServices m_services;
  engine::Vec2 m_circleCentre{0.0f};
  float m_circleRadius = 0.0f;
  float m_circleAngle = 0.0f;
  bool m_physicsOn = false;
  bool m_drawing = false;
};

}  // namespace bench
