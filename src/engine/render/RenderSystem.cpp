#include "engine/render/RenderSystem.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/ARenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshots.h"

namespace engine {

namespace {

RenderSystem*& Active() {
  static RenderSystem* current = nullptr;
  return current;
}

std::vector<IOverlayRenderer*>& Overlays() {
  static std::vector<IOverlayRenderer*> overlays;
  return overlays;
}

struct Entry {
  IRenderable* renderable;
  float depth;
  std::size_t index;
};

}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<Renderer2D> renderer)
    : m_renderer(std::move(renderer)), m_vsync(Time::VSync()) {
  Camera::SetScreenSize({m_renderer->ScreenWidth(), m_renderer->ScreenHeight()});
  Active() = this;
}

RenderSystem::~RenderSystem() {
  if (Active() == this) Active() = nullptr;
}

std::unique_ptr<RenderSystem> RenderSystem::CreateFor(Application& application) {
  const IVec2 size = application.WindowPixelSize();
  if (application.IsHeadless())
    return std::make_unique<RenderSystem>(Renderer2D::CreateSoftware(size.x, size.y));
  return std::make_unique<RenderSystem>(
      Renderer2D::CreateForWindow(application.NativeWindow(), Time::VSync()));
}

RenderSystem* RenderSystem::Current() { return Active(); }

void RenderSystem::AddOverlay(IOverlayRenderer& overlay) {
  auto& overlays = Overlays();
  if (std::find(overlays.begin(), overlays.end(), &overlay) == overlays.end()) overlays.push_back(&overlay);
}

void RenderSystem::RemoveOverlay(IOverlayRenderer& overlay) { std::erase(Overlays(), &overlay); }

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

  std::vector<Entry> entries;
  const auto& all = ARenderer::All();
  entries.reserve(all.size());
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
}

void RenderSystem::RenderFrame() {
  Renderer2D& renderer = *m_renderer;
  renderer.Clear(screenClearColor);  // first: it takes up a new window size
  Camera::SetScreenSize({renderer.ScreenWidth(), renderer.ScreenHeight()});
  // Cameras drawing into textures go first, so screen cameras of any depth show this frame's pictures.
  const auto cameras = Camera::AllCameras();
  for (Camera* camera : cameras) {
    if (camera->targetTexture) RenderCamera(*camera);
  }
  for (Camera* camera : cameras) {
    if (!camera->targetTexture) RenderCamera(*camera);
  }
  std::vector<IOverlayRenderer*> overlays = Overlays();
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](const IOverlayRenderer* a, const IOverlayRenderer* b) {
                     return a->OverlayOrder() < b->OverlayOrder();
                   });
  const RenderContext context{renderer, nullptr};
  for (IOverlayRenderer* overlay : overlays) {
    renderer.SetBlendMode(BlendMode::Alpha);
    overlay->RenderOverlay(context);
  }
}

}  // namespace engine
