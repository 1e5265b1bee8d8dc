#pragma once

#include "app/InitSceneManager.h"
#include "app/OpeningScreen.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "util/Event.h"

namespace Vantor {

// The first scene's opening. The loading bar follows the start-up: the player
// data loaded, then the launch check done, and at least a short while of real
// time so the logo is seen even when loading is instant. Then the screen fades
// to black and, once it is black, the scene manager hands over to the main scene.
class OpeningSequence : public engine::Component {
 public:
  enum class Stage { Loading, Fading, HandedOver };

  // Real seconds the opening shows at the least (--fixed-dt advances them too).
  static constexpr double kMinimumSeconds = 1.2;
  static constexpr float kFadeSeconds = 0.4f;
  // The share of the bar that the loaded player data stands for.
  static constexpr float kDataLoadedShare = 0.6f;

  OpeningSequence(InitSceneManager& sceneManager, OpeningScreen& screen)
      : m_sceneManager(sceneManager), m_screen(screen) {}

  Stage stage() const { return m_stage; }
  double elapsedSeconds() const { return m_elapsed; }

 protected:
  // Subscribes before the root's first frame, which is when the data loads.
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // How far the start-up itself has come, 0 to 1.
  float Readiness() const;
  void StartFade();
  void HandOver();

  InitSceneManager& m_sceneManager;
  OpeningScreen& m_screen;
  Utils::Event<>::Subscription m_dataLoaded;
  Utils::Event<>::Subscription m_launchChecked;
  bool m_isDataLoaded = false;
  bool m_isLaunchChecked = false;
  double m_elapsed = 0.0;
  Stage m_stage = Stage::Loading;
  engine::TweenHandle m_fade;
};

}  // namespace Vantor
