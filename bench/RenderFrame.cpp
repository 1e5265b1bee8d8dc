// One frame of a busy screen at 1080 x 1920 in the software renderer, through
// the engine and through bare SDL calls drawing the same pictures (the floor).
// Prints "render_frame_ratio: X" (engine time over floor time) at the end.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr int kSprites = 200;
constexpr int kParticles = 500;

struct BusyScreen {
  BusyScreen() {
    system = std::make_unique<RenderSystem>(Renderer2D::CreateSoftware(1080, 1920));
    data = fs::temp_directory_path() / "casefile-bench-render";
    assets = std::make_unique<AssetManager>(
        fs::path(__FILE__).parent_path().parent_path() / "tests/fixtures/art", data);
    assets->SetRenderer(&system->Renderer());
    scenes = std::make_unique<SceneManager>();
    Scene& scene = scenes->CreateScene("bench");
    scenes->SetActiveScene(scene);
    GameObject& eye = scene.CreateObject("camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    eye.AddComponent<Camera>();
    const Sprite pictures[] = {assets->LoadSprite("badge.svg"), assets->LoadSprite("magnifier.svg"),
                               assets->LoadSprite("stripes.svg", {.width = 96, .height = 96})};
    for (int i = 0; i < kSprites; ++i) {
      GameObject& object = scene.CreateObject("sprite");
      object.GetTransform().SetPosition({-4.5f + (i % 10), -8.5f + (i / 10) * 0.9f, 0});
      auto& sprite = object.AddComponent<SpriteRenderer>();
      sprite.sprite = pictures[i % 3];
      sprite.sortingOrder = i % 7;
    }
    auto& particles = scene.CreateObject("particles").AddComponent<ParticleSystem>();
    particles.Stop();
    particles.maxParticles = kParticles;
    particles.startLifetime = 1e6f;
    particles.startSize = 0.08f;
    particles.shape = EmissionShape::Box;
    particles.boxSize = {9, 16, 0};
    particles.startSpeed = 0;
    particles.Emit(kParticles);
  }

  // The same pictures, positions and colours as the engine draws, with nothing in between.
  void DrawBare() {
    auto* renderer = static_cast<SDL_Renderer*>(system->Renderer().Handle());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const Camera& camera = *Camera::Main();
    const Color back = camera.backgroundColor;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Uint8(back.r * 255), Uint8(back.g * 255), Uint8(back.b * 255), 255);
    SDL_RenderFillRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (ARenderer* r : ARenderer::All()) {
      auto* sprite = dynamic_cast<SpriteRenderer*>(r);
      if (sprite == nullptr) continue;
      const Vec3 centre = camera.WorldToScreenPoint(sprite->GetTransform().Position());
      const Vec2 size = sprite->sprite.WorldSize() * camera.PixelsPerUnit();
      const SDL_FRect dst{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
      auto* texture = static_cast<SDL_Texture*>(sprite->sprite.texture->Handle());
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
      SDL_RenderCopyF(renderer, texture, nullptr, &dst);
    }
    for (ARenderer* r : ARenderer::All()) {
      auto* particles = dynamic_cast<ParticleSystem*>(r);
      if (particles == nullptr) continue;
      SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
      for (const Particle& p : particles->Particles()) {
        const Vec3 centre = camera.WorldToScreenPoint(p.position);
        const float side = p.size * camera.PixelsPerUnit();
        const SDL_FRect dst{centre.x - side / 2, centre.y - side / 2, side, side};
        SDL_RenderFillRectF(renderer, &dst);
      }
    }
    SDL_RenderFlush(renderer);
  }

  void DrawEngine() {
    system->RenderFrame();
    SDL_RenderFlush(static_cast<SDL_Renderer*>(system->Renderer().Handle()));
  }

  ~BusyScreen() {
    scenes.reset();
    assets.reset();
    system.reset();
    std::error_code error;
    fs::remove_all(data, error);
  }

  std::unique_ptr<RenderSystem> system;
  fs::path data;
  std::unique_ptr<AssetManager> assets;
  std::unique_ptr<SceneManager> scenes;
};

BusyScreen& Screen() {
  static BusyScreen screen;
  return screen;
}

void BM_EngineFrame(benchmark::State& state) {
  for (auto _ : state) Screen().DrawEngine();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_BareSdlFrame(benchmark::State& state) {
  for (auto _ : state) Screen().DrawBare();
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration so the ratio can be printed.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.iterations > 0) m_seconds[run.benchmark_name()] = run.real_accumulated_time / run.iterations;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double Seconds(const std::string& name) const {
    const auto found = m_seconds.find(name);
    return found == m_seconds.end() ? 0.0 : found->second;
  }

 private:
  std::map<std::string, double> m_seconds;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double floor = reporter.Seconds("BM_BareSdlFrame");
  if (floor > 0) std::printf("render_frame_ratio: %.3f\n", reporter.Seconds("BM_EngineFrame") / floor);
  benchmark::Shutdown();
  return 0;
}
