#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/ISystem.h"
#include "engine/core/Scene.h"
#include "util/Event.h"

namespace engine {
class SceneManager;
}

namespace Vantor::Desktop {

// With --screenshot-dir, asks for the screenshots a reviewer of a headless run
// needs besides the game's own: the first frame of every scene loaded, and the
// last frame of a run with a frame limit.
class ScreenshotDirector : public engine::ISystem {
 public:
  ScreenshotDirector(engine::SceneManager& scenes, std::optional<std::uint64_t> lastFrame);

  void OnLateUpdate() override;

 private:
  std::optional<std::uint64_t> m_lastFrame;
  Vantor::Utils::Event<engine::Scene&>::Subscription m_sceneLoaded;
};

}  // namespace Vantor::Desktop
