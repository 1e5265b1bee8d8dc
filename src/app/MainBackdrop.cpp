#include "app/MainBackdrop.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "cases/GameManager.h"
#include "cases/Level.h"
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

void MainBackdrop::LateUpdate() {
  // The window may change shape (a desktop resize, a phone's rotation).
  if (m_hasPicture) Fit();
  // The office is drawn over the world: while a case plays away from the
  // main screen it steps aside, so the steps' scenes show.
  m_picture->SetEnabled(m_hasPicture && !CaseSceneInView());
}

bool MainBackdrop::CaseSceneInView() {
  const GameManager* games = GameManager::Instance();
  const Level* level = games != nullptr ? games->currentLevel() : nullptr;
  if (level == nullptr || level->currentMinigameIndex() >= static_cast<int>(level->minigames.size()))
    return false;
  const ASceneManager* scene = ApplicationManager::currentSceneManager();
  const UI::AUIManager* ui = scene != nullptr ? scene->UI() : nullptr;
  return ui == nullptr || ui->CurrentPanel() != ui->RootPanel();
}

void MainBackdrop::Fit() {
  m_picture->GetRectTransform()->SetSizeDelta(CoverSize(m_canvas->CanvasSize(), m_aspect));
}

}  // namespace Vantor
