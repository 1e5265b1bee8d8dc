#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "util/Event.h"

namespace Vantor {

// Connects a scene to the application root. The first scene holds the root;
// a scene opened without it (the main scene started directly) loads the
// first scene instead, so the root always exists before any scene code runs.
class ASceneManager : public engine::Component {
 public:
  enum class Scene { InitScene = 0, MainScene = 1 };

  inline static Utils::Event<> onSceneReady;

  static std::string_view SceneName(Scene scene);

  void SetSceneReady() { onSceneReady.Invoke(); }
  virtual void OnQuit() {}

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Vantor
