#include "app/MainBackdrop.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "cases/GamePanel.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "root/ApplicationManager.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"
#include "ui/GamePalette.h"
#include "ui/ScenePicture.h"

namespace Vantor {

using engine::ui::RectTransform;

MainBackdrop& MainBackdrop::Create(engine::Scene& scene, engine::AssetManager* assets) {
  engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.GetTransform().SetPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.backgroundColor = GamePalette::kSteel;

  engine::GameObject& canvasObject = scene.CreateObject("BackdropCanvas");
  canvasObject.AddComponent<RectTransform>();
  auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
  canvas.SetSortOrder(kSortOrder);
  return canvasObject.AddComponent<MainBackdrop>(assets);
}

engine::Vec2 MainBackdrop::CoverSize(engine::Vec2 area, float aspect) {
  if (aspect <= 0.0f || area.x <= 0.0f || area.y <= 0.0f) return area;
  if (area.x / area.y > aspect) return {area.x, area.x / aspect};
  return {area.y * aspect, area.y};
}

void MainBackdrop::Awake() {
  m_canvas = GetComponent<engine::ui::Canvas>();
  engine::GameObject& object = GetGameObject().GetScene().CreateObject("Office", &GetTransform());
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  m_picture = &object.AddComponent<engine::ui::Image>();
  m_picture->SetRaycastTarget(false);
  // No white block while there is no picture.
  m_picture->SetEnabled(false);
}

void MainBackdrop::Start() {
  // The screen's real size before the first frame is drawn, so the picture is
  // rasterised and placed for it at once.
  if (engine::RenderSystem* rendering = engine::RenderSystem::Current()) {
    const engine::Renderer2D& renderer = rendering->Renderer();
    m_canvas->SetScreenSize(
        {static_cast<float>(renderer.ScreenWidth()), static_cast<float>(renderer.ScreenHeight())});
  }
  std::optional<engine::Sprite> picture = ScenePicture::TryLoad(m_assets, kPicture);
  m_hasPicture = picture.has_value();
  if (!m_hasPicture) return;
  const engine::Rect pixels = picture->PixelRect();
  m_aspect = pixels.height > 0 ? pixels.width / pixels.height : 0.0f;
  // Its shape known, the picture is rasterised again at the size it covers
  // the screen with, when that differs: scaled on screen it would blur.
  const float shownWidth = CoverSize(m_canvas->CanvasSize(), m_aspect).x * m_canvas->ScaleFactor();
  const int pixelWidth = static_cast<int>(std::lround(shownWidth));
  if (std::abs(pixelWidth - static_cast<int>(pixels.width)) > 1) {
    if (auto sharper = ScenePicture::TryLoad(m_assets, kPicture, pixelWidth)) picture = std::move(sharper);
  }
  m_picture->SetSprite(std::move(*picture));
  m_picture->SetEnabled(true);
  Fit();
}

bool MainBackdrop::InCase() {
  if (m_casePanel.Get() == nullptr) {
    ASceneManager* scene = ApplicationManager::currentSceneManager();
    if (scene == nullptr || scene->UI() == nullptr) return false;
    const UI::UIViewType type = UI::UIViewType::Of<Scene::MainScene::UI::GamePanel>();
    if (!scene->UI()->HasPanel(type)) return false;
    m_casePanel = &scene->UI()->GetPanel(type);
  }
  const UI::AUIPanel* panel = m_casePanel.Get();
  return panel != nullptr && panel->GetGameObject().ActiveInHierarchy();
}

void MainBackdrop::LateUpdate() {
  if (!m_hasPicture) return;
  // A case plays its minigames in the scene (a crime scene, a face board):
  // the office steps aside while one runs.
  m_picture->SetEnabled(!InCase());
  // The window may change shape (a desktop resize, a phone's rotation).
  Fit();
}

void MainBackdrop::Fit() {
  m_picture->GetRectTransform()->SetSizeDelta(CoverSize(m_canvas->CanvasSize(), m_aspect));
}

}  // namespace Vantor
