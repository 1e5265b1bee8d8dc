#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "cases/Level.h"
#include "content/ContentReader.h"
#include "content/MinigameTemplate.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "input/InputManager.h"
#include "input/SlideArea.h"
#include "ui/GameFonts.h"

// The parts of the main scene a case step plays in, as kind tests set them
// up around a step: its camera, its canvases, the touch surface, the step as
// a case file gives it, and the software renderer for screenshots.
namespace harness::StepScene {

// Neither a finished nor a skipped step left over from an earlier test.
inline void ForgetStepResult() {
  Vantor::Level::minigameFinished = false;
  Vantor::Level::minigameSkipped = false;
}

// The main camera over world (x, y) = `place`, ten units high.
inline engine::Camera& CreateMainCamera(engine::Vec2 place) {
  engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = 5.0f;
  cameraObject.GetTransform().SetPosition({place.x, place.y, -3.0f});
  return camera;
}

// A canvas laid out for the game's 1080 x 1920 reference screen.
inline engine::ui::Canvas& CreateCanvas(const std::string& name = "Canvas") {
  engine::GameObject& canvasObject = engine::GameObject::Create(name);
  canvasObject.AddComponent<engine::ui::RectTransform>();
  auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
  canvas.SetReferenceResolution({1080.0f, 1920.0f});
  return canvas;
}

// The touch surface on `parent` and the input manager reading the finger from it.
inline Vantor::SlideArea& CreateTouchSurface(engine::Transform& parent) {
  Vantor::SlideArea& surface = Vantor::SlideArea::Create(parent);
  engine::GameObject::Create("InputManager")
      .AddComponent<Vantor::InputManager>()
      .SetSlideAreas(&surface, nullptr);
  return surface;
}

// A step of `kind` at world (x, y) = `place` with its settings as a case file gives them.
template <class Settings>
Vantor::MinigameTemplate AuthoredStep(Vantor::MiniGameType kind, const char* name,
                                      const nlohmann::json& settings, engine::Vec2 place = {0.0f, 0.0f}) {
  Vantor::MinigameTemplate authored;
  authored.kind = kind;
  authored.kindName = name;
  authored.position = {place.x, place.y, 0.0f};
  authored.settings =
      Settings::Read(engine::ContentReader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
  return authored;
}

// The shipped fonts and the software renderer, to draw for real (slow in a
// debug build, so only tests that look at the screen ask for it).
inline std::unique_ptr<engine::RenderSystem> DrawForReal(engine::Application& app) {
  engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"));
  Vantor::UI::GameFonts::LoadDisplay(CASEFILE_ASSETS_DIR "/fonts");
  return engine::RenderSystem::CreateFor(app);
}

// The shipped pictures rastered for `rendering`'s screen.
inline void RasterFor(engine::AssetManager& assets, engine::RenderSystem& rendering) {
  assets.SetRenderer(&rendering.Renderer());
  assets.SetRasterScale(static_cast<float>(rendering.Renderer().ScreenHeight()) / 1920.0f);
}

// Undoes DrawForReal's fonts.
inline void ForgetFonts() {
  Vantor::UI::GameFonts::Reset();
  engine::ui::Text::SetDefaultFont(nullptr);
}

// Draws one frame (`frame` runs it) and writes it to <working folder>/<folderName>/<name>.png.
template <class RunFrame>
bool SaveScreenshot(engine::Application& app, engine::RenderSystem& rendering, const std::string& folderName,
                    const std::string& name, RunFrame frame) {
  const std::filesystem::path dir = std::filesystem::current_path() / folderName;
  std::filesystem::create_directories(dir);
  app.AddSystem(rendering, 1000);
  frame();
  app.RemoveSystem(rendering);
  return rendering.Renderer().SavePng((dir / (name + ".png")).string());
}

}  // namespace harness::StepScene
