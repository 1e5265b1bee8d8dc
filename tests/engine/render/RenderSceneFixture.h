/*
 * Gives rendering tests a fresh scene and reads back what it draws. SetUp makes the render system,
 * an active scene and a tagged main camera; tests then add objects with Create, call Render for
 * the pixels and compare them with Near.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// A scene with an orthographic camera (size 5, at z = -10) and the real
// software renderer at `Width()` x `Height()`.
class RenderSceneFixture : public ::testing::Test {
 protected:
  // SetUp asks for this, so a derived fixture can override it. At 192 pixels for 10 world units,
  // one unit is 19.2 pixels.
  virtual IVec2 ScreenPixels() const { return {108, 192}; }

  void SetUp() override {
    const IVec2 size = ScreenPixels();
    m_system = std::make_unique<RenderSystem>(Renderer2D::CreateSoftware(size.x, size.y));
    m_scenes = std::make_unique<SceneManager>();
    m_scene = &m_scenes->CreateScene("render-test");
    m_scenes->SetActiveScene(*m_scene);
    GameObject& cameraObject = Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    m_camera = &cameraObject.AddComponent<Camera>();
    m_camera->backgroundColor = Color::Black();
  }

  void TearDown() override {
    // The scene objects go first, while the render system still exists; m_scene and m_camera
    // dangle from here on.
    m_scenes.reset();
    m_system.reset();
  }

  GameObject& Create(const char* name, Vec3 position = {0, 0, 0}) {
    GameObject& object = m_scene->CreateObject(name);
    object.GetTransform().SetPosition(position);
    return object;
  }

  Image Render() {
    m_system->RenderFrame();
    return m_system->Renderer().ReadPixels();
  }

  // Alpha counts too, and each channel may differ by 3 steps of 255, so 252 still matches 255.
  static bool Near(Color a, Color b, float tolerance = 3.0f / 255.0f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
  }

  std::unique_ptr<RenderSystem> m_system;
  std::unique_ptr<SceneManager> m_scenes;
  Scene* m_scene = nullptr;
  Camera* m_camera = nullptr;
};

}  // namespace engine
