#include "engine/render/RenderSystem.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/ARenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshots.h"

namespace engine {

namespace {

// What the render system keeps in the scene manager's world: the overlays in
// registration order and the render system drawing that world.
struct RenderRegistry {
  std::vector<IOverlayRenderer*> overlays;
  RenderSystem* current = nullptr;
};

RenderRegistry* Registry() {
  SceneManager* scenes = SceneManager::TryGet();
  return scenes != nullptr ? &scenes->Registry<RenderRegistry>() : nullptr;
}

}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<Renderer2D> renderer)
    : m_renderer(std::move(renderer)), m_vsync(Time::VSync()) {
  Camera::SetScreenSize({m_renderer->ScreenWidth(), m_renderer->ScreenHeight()});
  m_entries.reserve(256);
  m_cameras.reserve(8);
  m_overlays.reserve(16);
  if (RenderRegistry* registry = Registry()) {
    registry->current = this;
    m_world = SceneManager::TryGet();
  }
}

RenderSystem::~RenderSystem() {
  // The world may have gone first (its Application ended); then so did its registry.
  if (m_world == nullptr || SceneManager::TryGet() != m_world) return;
  RenderRegistry* registry = Registry();
  if (registry->current == this) registry->current = nullptr;
}

std::unique_ptr<RenderSystem> RenderSystem::CreateFor(Application& application) {
  const IVec2 size = application.WindowPixelSize();
  if (application.IsHeadless())
    return std::make_unique<RenderSystem>(Renderer2D::CreateSoftware(size.x, size.y));
  return std::make_unique<RenderSystem>(
      Renderer2D::CreateForWindow(application.NativeWindow(), Time::VSync()));
}

RenderSystem* RenderSystem::Current() {
  RenderRegistry* registry = Registry();
  return registry != nullptr ? registry->current : nullptr;
}

void RenderSystem::AddOverlay(IOverlayRenderer& overlay) {
  RenderRegistry* registry = Registry();
  if (registry == nullptr) return;
  auto& overlays = registry->overlays;
  if (std::find(overlays.begin(), overlays.end(), &overlay) == overlays.end()) overlays.push_back(&overlay);
}

void RenderSystem::RemoveOverlay(IOverlayRenderer& overlay) {
  if (RenderRegistry* registry = Registry()) std::erase(registry->overlays, &overlay);
}

void RenderSystem::OnRender() {
  // The game may switch vertical sync at run time (a settings toggle).
  if (Time::VSync() != m_vsync) {
    m_vsync = Time::VSync();
    m_renderer->SetVSync(m_vsync);
  }
  RenderFrame();
  Screenshots::Flush(*m_renderer);
  m_renderer->Present();
}

void RenderSystem::RenderCamera(Camera& camera) {
  Renderer2D& renderer = *m_renderer;
  Texture* target = camera.targetTexture ? &camera.targetTexture->Ensure(renderer) : nullptr;
  if (target != nullptr) renderer.PushRenderTarget(target);
  const Rect pixels = camera.PixelRect();
  if (camera.clear == CameraClear::SolidColor) renderer.ClearRect(pixels, camera.backgroundColor);
  renderer.PushClip(pixels);

  // Kept from frame to frame; a nested draw (a camera inside a renderer) gets its own.
  std::vector<Entry> nested;
  std::vector<Entry>& entries = m_drawing ? nested : m_entries;
  const bool outermost = !m_drawing;
  m_drawing = true;
  entries.clear();
  const auto& all = ARenderer::All();
  for (std::size_t i = 0; i < all.size(); ++i) {
    IRenderable* renderable = all[i];
    if (!renderable->IsVisibleTo(camera)) continue;
    entries.push_back({renderable, renderable->SortDepth(camera), i});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.renderable->SortingLayer() != b.renderable->SortingLayer()) {
      return a.renderable->SortingLayer() < b.renderable->SortingLayer();
    }
    if (a.renderable->SortingOrder() != b.renderable->SortingOrder()) {
      return a.renderable->SortingOrder() < b.renderable->SortingOrder();
    }
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.index < b.index;
  });
  const RenderContext context{renderer, &camera};
  for (const Entry& entry : entries) {
    renderer.SetBlendMode(BlendMode::Alpha);
    entry.renderable->Render(context);
  }
  renderer.SetBlendMode(BlendMode::Alpha);
  renderer.PopClip();
  if (target != nullptr) renderer.PopRenderTarget();
  if (outermost) m_drawing = false;
}

void RenderSystem::RenderFrame() {
  Renderer2D& renderer = *m_renderer;
  renderer.Clear(screenClearColor);  // first: it takes up a new window size
  Camera::SetScreenSize({renderer.ScreenWidth(), renderer.ScreenHeight()});
  // Cameras drawing into textures go first, so screen cameras of any depth show this frame's pictures.
  Camera::AllCameras(m_cameras);
  for (Camera* camera : m_cameras) {
    if (camera->targetTexture) RenderCamera(*camera);
  }
  for (Camera* camera : m_cameras) {
    if (!camera->targetTexture) RenderCamera(*camera);
  }
  // In order, equal orders as registered; inserted one by one, so no scratch buffer is asked for.
  m_overlays.clear();
  if (RenderRegistry* registry = Registry()) {
    for (IOverlayRenderer* overlay : registry->overlays) {
      auto at = std::upper_bound(m_overlays.begin(), m_overlays.end(), overlay,
                                 [](const IOverlayRenderer* a, const IOverlayRenderer* b) {
                                   return a->OverlayOrder() < b->OverlayOrder();
                                 });
      m_overlays.insert(at, overlay);
    }
  }
  const RenderContext context{renderer, nullptr};
  for (IOverlayRenderer* overlay : m_overlays) {
    renderer.SetBlendMode(BlendMode::Alpha);
    overlay->RenderOverlay(context);
  }
}

}  // namespace engine
