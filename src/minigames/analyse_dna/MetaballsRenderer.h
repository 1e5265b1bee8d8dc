#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/ARenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer2D.h"

namespace engine {
class Camera;
class RenderTexture;
class Texture;
}  // namespace engine

namespace Vantor {

// The liquid's look. Droplets and layers register here instead of drawing
// themselves: each frame they are drawn, in their channel colours (layer 0
// red, 1 green, 2 blue), into an off-screen picture a fraction of the screen's
// size; the engine's channel pass then turns each channel into its layer's
// colour with a dark outline, where the soft droplets merge into blobs and
// into the layers they fall on. The result is drawn over the view at this
// renderer's place in the drawing order, at opacity "_Alpha".
class MetaballsRenderer : public engine::ARenderer {
 public:
  // The name the off-screen picture is published under on the material.
  static constexpr const char* METABALL_RT = "_MetaballRT";
  // Screen pixels per picture pixel along each side: 2 keeps the
  // per-pixel pass cheap in the software renderer.
  static constexpr int kDefaultDownsample = 2;

  struct Draw {
    engine::ARenderer* renderer = nullptr;
    engine::BlendMode blend = engine::BlendMode::Additive;
  };

  void AddRenderer(engine::ARenderer& renderer, engine::BlendMode blend);
  void RemoveRenderer(engine::ARenderer& renderer);
  void SetColors(const std::array<engine::Color, 3>& colors);
  void SetAlpha(float alpha);
  // Rebuilds the list of draws from the registered renderers.
  void FillCommandBuffer();

  // The world rectangle the liquid can be in (x, y lower-left): only that
  // part of the view is drawn off-screen and recoloured. Empty: the whole view.
  void SetArea(const engine::Rect& world) { m_area = world; }
  void SetDownsample(int downsample) { m_downsample = downsample < 1 ? 1 : downsample; }
  int Downsample() const { return m_downsample; }
  std::size_t RegisteredCount() const { return m_renderers.size(); }
  std::size_t CommandCount() const { return m_command.size(); }
  int CommandRebuilds() const { return m_rebuilds; }
  float Alpha() const;
  // The recoloured picture of the last frame drawn (empty before).
  const engine::Image& LastPicture() const { return m_shown; }

  bool IsVisibleTo(const engine::Camera& camera) const override;
  void Render(const engine::RenderContext& context) override;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void EnsureTargets(engine::Renderer2D& renderer, engine::IVec2 size);
  // The screen pixels the liquid's picture covers, and the off-screen view that sees them.
  engine::Rect ScreenArea(const engine::Camera& main) const;
  void PlaceCamera(const engine::Camera& main, const engine::Rect& screen);

  engine::Camera* m_camera = nullptr;  // the off-screen view, a disabled copy of the main camera
  int m_downsample = kDefaultDownsample;
  engine::Rect m_area{0.0f, 0.0f, 0.0f, 0.0f};
  std::vector<Draw> m_command;
  std::shared_ptr<engine::RenderTexture> m_metaballRT;
  std::shared_ptr<engine::Texture> m_fieldTexture;
  std::shared_ptr<engine::Texture> m_shownTexture;
  engine::Image m_field;
  engine::Image m_shown;
  std::vector<Draw> m_renderers;
  bool m_updateCommandBuffer = false;
  int m_rebuilds = 0;
  std::shared_ptr<engine::Material> m_material;
};

}  // namespace Vantor
