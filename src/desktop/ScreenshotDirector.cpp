#include "desktop/ScreenshotDirector.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Screenshots.h"

namespace Vantor::Desktop {

ScreenshotDirector::ScreenshotDirector(engine::SceneManager& scenes, std::optional<std::uint64_t> lastFrame)
    : m_lastFrame(lastFrame) {
  // Scenes finish loading after the frame is drawn: the request is served by
  // the next frame, the scene's first on screen.
  m_sceneLoaded = scenes.SceneLoaded().Subscribe(
      [](engine::Scene& scene) { engine::Screenshots::Request("scene-" + scene.Name()); });
}

void ScreenshotDirector::OnLateUpdate() {
  if (m_lastFrame && engine::Time::FrameCount() == *m_lastFrame) engine::Screenshots::Request("last-frame");
}

}  // namespace Vantor::Desktop
