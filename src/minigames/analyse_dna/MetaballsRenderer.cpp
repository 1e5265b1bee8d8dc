/*
 * Draws the registered renderers into one small picture and shows it recoloured as liquid. Adding
 * or removing a renderer marks the list as changed, and LateUpdate then copies m_renderers into
 * m_command, the list Render works from. Render draws that list through a private camera, reads
 * the pixels into m_field, recolours them into m_shown and uploads the result for a single draw on
 * screen. Awake creates the material, so it must run before colours or opacity are set.
 */
#include "minigames/analyse_dna/MetaballsRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ChannelColorPass.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace Vantor {

namespace {

// The threshold sits at half a droplet's peak: a lone droplet shows as a disc
// half its soft picture's width, two close ones as one blob.
constexpr float kThreshold = 0.45f;
constexpr float kEdgeWidth = 0.14f;

}  // namespace

void MetaballsRenderer::Awake() {
  m_material = std::make_shared<engine::Material>("Metaballs");
  m_material->SetFloat(engine::ChannelColorPass::kAlpha, 1.0f);
  m_material->SetFloat(engine::ChannelColorPass::kThreshold, kThreshold);
  m_material->SetFloat(engine::ChannelColorPass::kEdgeWidth, kEdgeWidth);
  material = m_material;
  engine::GameObject& view = engine::GameObject::Create("MetaballsCamera", &GetTransform());
  m_camera = &view.AddComponent<engine::Camera>();
  // Never drawn by the render system: this renderer draws through it itself.
  m_camera->SetEnabled(false);
}

void MetaballsRenderer::OnDestroy() {
  m_command.clear();
  m_renderers.clear();
  m_fieldTexture.reset();
  m_shownTexture.reset();
  m_metaballRT.reset();
}

void MetaballsRenderer::AddRenderer(engine::ARenderer& renderer, engine::BlendMode blend) {
  // The pointer is not owned, so the renderer must be removed before it is destroyed. Duplicates
  // are not filtered: a renderer added twice is drawn twice, and one removal takes out both
  // entries.
  m_renderers.push_back({&renderer, blend});
  m_updateCommandBuffer = true;
}

void MetaballsRenderer::RemoveRenderer(engine::ARenderer& renderer) {
  const auto same = [&renderer](const Draw& draw) { return draw.renderer == &renderer; };
  m_renderers.erase(std::remove_if(m_renderers.begin(), m_renderers.end(), same), m_renderers.end());
  // Out of this frame's draws at once: the renderer may be gone before the rebuild.
  m_command.erase(std::remove_if(m_command.begin(), m_command.end(), same), m_command.end());
  m_updateCommandBuffer = true;
}

void MetaballsRenderer::SetColors(const std::array<engine::Color, 3>& colors) {
  m_material->SetColor(engine::ChannelColorPass::kColor0, colors[0]);
  m_material->SetColor(engine::ChannelColorPass::kColor1, colors[1]);
  m_material->SetColor(engine::ChannelColorPass::kColor2, colors[2]);
}

void MetaballsRenderer::SetAlpha(float alpha) {
  m_material->SetFloat(engine::ChannelColorPass::kAlpha, alpha);
}

float MetaballsRenderer::Alpha() const {
  return m_material->GetFloat(engine::ChannelColorPass::kAlpha, 1.0f);
}

void MetaballsRenderer::FillCommandBuffer() {
  m_command.clear();
  m_command.insert(m_command.end(), m_renderers.begin(), m_renderers.end());
  ++m_rebuilds;
}

void MetaballsRenderer::LateUpdate() {
  // At most once a frame, however many droplets came or went.
  if (!m_updateCommandBuffer) return;
  m_updateCommandBuffer = false;
  FillCommandBuffer();
}

bool MetaballsRenderer::IsVisibleTo(const engine::Camera& camera) const {
  // The main view only: off-screen cameras (the photo step's) never show the liquid.
  return &camera == engine::Camera::Main() && !m_command.empty();
}

void MetaballsRenderer::EnsureTargets(engine::Renderer2D& renderer, engine::IVec2 size) {
  // The targets are made together at one size, so checking the field's size covers them all, and
  // nothing is allocated while the covered area keeps its size.
  if (m_fieldTexture && m_fieldTexture->Width() == size.x && m_fieldTexture->Height() == size.y) return;
  m_metaballRT = std::make_shared<engine::RenderTexture>(size.x, size.y);
  m_fieldTexture = renderer.CreateRenderTarget(size.x, size.y);
  m_shownTexture = renderer.CreateTexture(engine::Image(size.x, size.y));
  // Smooths the picture when it is stretched from its reduced size back over the screen area.
  m_shownTexture->SetFilter(engine::TextureFilter::Linear);
  m_material->SetTexture(METABALL_RT, m_fieldTexture);
  m_camera->targetTexture = m_metaballRT;
}

engine::Rect MetaballsRenderer::ScreenArea(const engine::Camera& main) const {
  const engine::Rect view = main.PixelRect();
  // An area without width or height, or a perspective main camera, falls back to the whole view.
  if (m_area.width <= 0.0f || m_area.height <= 0.0f || !main.orthographic) return view;
  const engine::Vec3 origin = GetTransform().Position();
  const engine::Vec3 low = main.WorldToScreenPoint({origin.x + m_area.x, origin.y + m_area.y, origin.z});
  const engine::Vec3 high = main.WorldToScreenPoint(
      {origin.x + m_area.x + m_area.width, origin.y + m_area.y + m_area.height, origin.z});
  // The corners are ordered with min and max because screen y may run opposite to world y, then
  // clamped to the view so off-screen liquid costs no pixels.
  const float left = std::max(view.x, std::min(low.x, high.x));
  const float right = std::min(view.x + view.width, std::max(low.x, high.x));
  const float top = std::max(view.y, std::min(low.y, high.y));
  const float bottom = std::min(view.y + view.height, std::max(low.y, high.y));
  // An area wholly outside the view gives an empty rectangle, which Render takes as nothing to
  // draw.
  if (right <= left || bottom <= top) return {0.0f, 0.0f, 0.0f, 0.0f};
  // Rounds outward so partly covered pixels are kept: a left edge at 100.4 and a right edge at
  // 300.2 give a start of 100 and a width of 201.
  return {std::floor(left), std::floor(top), std::ceil(right) - std::floor(left),
          std::ceil(bottom) - std::floor(top)};
}

void MetaballsRenderer::PlaceCamera(const engine::Camera& main, const engine::Rect& screen) {
  engine::Transform& view = m_camera->GetTransform();
  view.SetRotation(main.GetTransform().Rotation());
  m_camera->orthographic = main.orthographic;
  // Looking at the centre of the covered pixels, as high as they are.
  const engine::Rect full = main.PixelRect();
  const engine::Vec3 mainAt = main.GetTransform().Position();
  // The depth of a point one unit ahead of the main camera, used to turn the screen centre back
  // into a world point. Only x and y of that point are kept; z stays the main camera's.
  const float depth = main.WorldToScreenPoint(mainAt + main.GetTransform().Forward()).z;
  const engine::Vec3 centre =
      main.ScreenToWorldPoint({screen.x + screen.width / 2.0f, screen.y + screen.height / 2.0f, depth});
  view.SetPosition({centre.x, centre.y, mainAt.z});
  // Scales the view height by the share of the screen covered, so the liquid keeps its on-screen
  // size: with an orthographic size of 5, covering 540 of 1080 pixels gives 2.5.
  m_camera->orthographicSize =
      main.orthographicSize * (full.height > 0.0f ? screen.height / full.height : 1.0f);
  m_camera->fieldOfView = main.fieldOfView;
  m_camera->nearClip = main.nearClip;
  m_camera->farClip = main.farClip;
}

void MetaballsRenderer::Render(const engine::RenderContext& context) {
  if (context.camera == nullptr || m_command.empty()) return;
  const engine::Camera& main = *context.camera;
  const engine::Rect view = ScreenArea(main);
  if (view.width < 1.0f || view.height < 1.0f) return;
  // Integer division drops the remainder, so 401 pixels at a downsample of 2 become 200. The lower
  // bound of 1 keeps a very thin area from asking for a target of size zero.
  const engine::IVec2 size{std::max(1, static_cast<int>(view.width) / m_downsample),
                           std::max(1, static_cast<int>(view.height) / m_downsample)};
  engine::Renderer2D& renderer = context.renderer;
  EnsureTargets(renderer, size);
  PlaceCamera(main, view);

  // Saved because each draw below sets its own mode; it is put back before the picture goes onto
  // the screen.
  const engine::BlendMode blend = renderer.GetBlendMode();
  renderer.PushRenderTarget(m_fieldTexture.get());
  // Additive droplets sum onto what is already there, so the field has to start each frame empty.
  renderer.Clear(engine::Color::Clear());
  const engine::RenderContext offscreen{renderer, m_camera};
  for (const Draw& draw : m_command) {
    renderer.SetBlendMode(draw.blend);
    draw.renderer->Render(offscreen);
  }
  renderer.SetBlendMode(blend);
  // Read before the pop, while the field is still the current target, because the channel pass
  // works on m_field in memory.
  renderer.ReadPixelsInto(m_field);
  renderer.PopRenderTarget();

  engine::ChannelColorPass::Apply(m_field, *m_material, m_shown);
  renderer.UpdateTexture(*m_shownTexture, m_shown);
  renderer.DrawTexture(*m_shownTexture, {}, view);
}

}  // namespace Vantor
