#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "root/RewardedVideoEvent.h"
#include "ui/IUISceneManager.h"
#include "util/Event.h"

namespace Vantor::UI {
class AUIManager;
}

namespace Vantor {

// Connects a scene to the application root. The first scene holds the root;
// a scene opened without it (the main scene started directly) loads the
// first scene instead, so the root always exists before any scene code runs.
class ASceneManager : public engine::Component, public Vantor::UI::IUISceneManager {
 public:
  enum class Scene { InitScene = 0, MainScene = 1 };
  using AdEvent = std::function<void(RewardedVideoEvent)>;

  inline static Utils::Event<> onSceneReady;

  static std::string_view SceneName(Scene scene);

  void SetSceneReady() { onSceneReady.Invoke(); }
  void OnQuit() override {}

  // Screens ask the scene being played for ads (through
  // ApplicationManager::currentSceneManager()); a scene without ads shows none.
  // Never shows one: callers go on at once.
  virtual bool ShowInterstitial() { return false; }
  // False, without calling adEvent, when no video can be watched.
  virtual bool ShowRewardedVideo(AdEvent adEvent, const std::string& location) {
    (void)adEvent;
    (void)location;
    return false;
  }

  // The scene's panel manager, or null; it gets this as its scene manager.
  Vantor::UI::AUIManager* UI() const { return m_UIManager; }
  void SetUIManager(Vantor::UI::AUIManager* manager);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Vantor::UI::AUIManager* m_UIManager = nullptr;
};

}  // namespace Vantor
