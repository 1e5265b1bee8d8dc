// One frame of a busy screen at 1080 x 1920 in the software renderer: 200 sprites,
// 50 texts, one 500-particle system and a canvas of 30 widgets, through the engine and
// through bare SDL calls drawing the same pictures (the floor: the texts rasterised once
// with SDL_ttf, the widgets as the same textured quads). BM_FrameRatio draws both in
// turn and reports "render_frame_ratio" (engine time over floor time) as its counter,
// which bench/run prints; a run by hand prints the line on stderr at the end.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "harness/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr int kSprites = 200;
constexpr int kParticles = 500;
constexpr int kTexts = 50;
constexpr int kWidgets = 30;
constexpr int kFontSize = 36;
// Two parent_path calls go from this source file to its folder and then to the folder above, where
// tests/ and assets/ lie. A relative __FILE__ makes the result depend on the working directory.
const fs::path kSourceDir = fs::path(__FILE__).parent_path().parent_path();

SDL_FRect ToSdl(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// SDL keeps the mods on the texture until the next call, so whoever draws a shared texture has to
// set them first. Channels are expected in 0 to 1 and are cut down, not rounded: 0.5 gives 127.
void SetMods(SDL_Texture* texture, Color color) {
  SDL_SetTextureColorMod(texture, Uint8(color.r * 255), Uint8(color.g * 255), Uint8(color.b * 255));
  SDL_SetTextureAlphaMod(texture, Uint8(color.a * 255));
}

// A text as the floor draws it: rasterised once, copied each frame.
struct BareText {
  SDL_Texture* texture = nullptr;
  SDL_FRect dst{};
  Color color;
};

// A widget as the floor draws it: its picture stretched over its rect.
struct BareQuad {
  SDL_Texture* texture = nullptr;
  SDL_FRect dst{};
  Color color;
};

// Holds one scene that both paths draw, on one SDL renderer. The constructor builds the world,
// then the canvas, then the floor's copies, each step reading what the one before it left.
// DrawEngine and DrawBare can then be called in any order.
struct BusyScreen {
  BusyScreen() {
    system = std::make_unique<RenderSystem>(Renderer2D::CreateSoftware(1080, 1920));
    assets = std::make_unique<AssetManager>(kSourceDir / "tests/fixtures/art", data);
    // Set before the first LoadSprite, since an SDL texture belongs to the renderer it was created
    // with and DrawBare copies these same textures.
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
      // Ten columns one unit apart and twenty rows 0.9 apart. The division i / 10 is whole, so
      // sprite 199 lands in column 9, row 19, at (4.5, 8.6).
      object.GetTransform().SetPosition({-4.5f + (i % 10), -8.5f + (i / 10) * 0.9f, 0});
      auto& sprite = object.AddComponent<SpriteRenderer>();
      sprite.sprite = pictures[i % 3];
      // Pictures repeat every 3 sprites and orders every 7, so each sorting order holds all three
      // pictures and the engine's sort has real work to do.
      sprite.sortingOrder = i % 7;
    }
    auto& particles = scene.CreateObject("particles").AddComponent<ParticleSystem>();
    particles.Stop();
    particles.maxParticles = kParticles;
    // A lifetime of a million seconds and no speed keep the single burst below in place, so a late
    // frame draws the same particles as an early one.
    particles.startLifetime = 1e6f;
    particles.startSize = 0.08f;
    particles.shape = EmissionShape::Box;
    particles.boxSize = {9, 16, 0};
    particles.startSpeed = 0;
    particles.Emit(kParticles);
    // The canvas has to come first: BuildBareTexts reads the widgets and texts lists and the rects
    // laid out there.
    BuildCanvas(scene, pictures[0], pictures[2]);
    BuildBareTexts();
  }

  // A HUD over the world: 50 one-line labels above 30 widgets (20 pictures, 10 buttons).
  void BuildCanvas(Scene& scene, const Sprite& picture, const Sprite& panel) {
    ui::Text::SetDefaultFont(ui::Font::LoadBundled(kSourceDir / "assets/fonts"));
    GameObject& root = scene.CreateObject("canvas");
    root.AddComponent<ui::RectTransform>();
    canvas = &root.AddComponent<ui::Canvas>();
    canvas->SetScreenSize({1080, 1920});
    for (int i = 0; i < kWidgets; ++i) {
      // True for i = 2, 5, up to 29, which makes the 10 buttons; the other 20 are plain pictures.
      const bool button = i % 3 == 2;
      // Six columns and five rows. The last widget, i = 29, is a button at (890, 700), ending at x
      // = 1050 and y = 820, inside the 1080-unit width and below the lowest label.
      const Rect rect{40.0f + (i % 6) * 170.0f, 60.0f + (i / 6) * 160.0f, button ? 160.0f : 120.0f, 120.0f};
      ui::Image& image = AddRect(scene, "widget", rect).GetGameObject().AddComponent<ui::Image>();
      image.SetSprite(button ? panel : picture);
      image.SetColor(button ? Color::FromRgba8(52, 120, 220) : Color::White());
      if (button) image.GetGameObject().AddComponent<ui::Button>();
      widgets.push_back(&image);
    }
    for (int i = 0; i < kTexts; ++i) {
      // Two columns of 25 rows going down from y = 1860. The last label, i = 49, sits at (550,
      // 900), still above the widgets.
      const Rect rect{30.0f + (i % 2) * 520.0f, 1860.0f - (i / 2) * 40.0f, 500, 40};
      ui::Text& text = AddRect(scene, "label", rect).GetGameObject().AddComponent<ui::Text>();
      // The number from 100 to 149 makes every label a different string, so no two labels can
      // share one rasterised text.
      text.SetText("Case " + std::to_string(100 + i) + ": clue " + std::to_string(i % 7 + 1) + " found");
      text.SetFontSize(kFontSize);
      text.SetWrap(false);
      text.SetAlignment(ui::Alignment::MiddleLeft);
      text.SetColor(i % 2 == 0 ? Color::White() : Color::FromRgba8(255, 214, 0));
      texts.push_back(&text);
    }
    // The floor's rects are read before any frame has run, so the layout is worked out here by
    // hand.
    canvas->UpdateLayout();
  }

  // A rect given by its lower-left corner and size in canvas units (y up).
  ui::RectTransform& AddRect(Scene& scene, const char* name, const Rect& rect) {
    GameObject& object = scene.CreateObject(name, &canvas->GetTransform());
    auto& transform = object.AddComponent<ui::RectTransform>();
    // With both anchors and the pivot at the lower-left corner, the anchored position is the
    // rect's own corner and the size delta is its full size.
    transform.SetAnchors({0, 0}, {0, 0});
    transform.SetPivot({0, 0});
    transform.SetAnchoredPosition({rect.x, rect.y});
    transform.SetSizeDelta({rect.width, rect.height});
    return transform;
  }

  // Screen rect of a canvas rect (the canvas matches the 1080-pixel width: one unit, one pixel).
  Rect ScreenRect(const ui::RectTransform& transform) const {
    const Rect area = transform.CanvasRect();
    // Canvas y goes up and screen y goes down, so the upper edge is the one converted. The first
    // label spans 1860 to 1900 on the canvas, and its top becomes screen y = 20.
    const Vec2 topLeft = canvas->CanvasToScreen({area.x, area.y + area.height});
    // Width and height are passed on unscaled, which holds only while one canvas unit is one
    // pixel. Another screen size would need them scaled as well.
    return {topLeft.x, topLeft.y, area.width, area.height};
  }

  // The labels rasterised once with SDL_ttf, placed as the engine places them.
  void BuildBareTexts() {
    auto* renderer = static_cast<SDL_Renderer*>(system->Renderer().Handle());
    font = TTF_OpenFont((kSourceDir / "assets/fonts/DejaVuSans.ttf").c_str(), kFontSize);
    for (ui::Text* text : texts) {
      SDL_Surface* surface =
          TTF_RenderUTF8_Blended(font, text->GetText().c_str(), SDL_Color{255, 255, 255, 255});
      BareText bare;
      bare.texture = SDL_CreateTextureFromSurface(renderer, surface);
      const Rect rect = ScreenRect(*text->GetRectTransform());
      // The size comes from the surface, so the copy is not stretched. Half the spare height
      // centres it in the 40-unit row: a surface 36 high moves down by 2, and one taller than the
      // row moves up.
      bare.dst = {rect.x, rect.y + (rect.height - surface->h) / 2, float(surface->w), float(surface->h)};
      bare.color = text->GetColor();
      // The texture holds its own copy of the pixels, and the surface's size has been read by now.
      SDL_FreeSurface(surface);
      bareTexts.push_back(bare);
    }
    for (ui::Image* image : widgets) {
      // The handle is borrowed from the sprite's texture. Unlike the text textures, it must not be
      // destroyed by the destructor here.
      bareQuads.push_back({static_cast<SDL_Texture*>(image->GetSprite().texture->Handle()),
                           ToSdl(ScreenRect(*image->GetRectTransform())), image->GetColor()});
    }
  }

  // The same pictures, positions and colours as the engine draws, with nothing in between.
  void DrawBare() {
    auto* renderer = static_cast<SDL_Renderer*>(system->Renderer().Handle());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const Camera& camera = *Camera::Main();
    const Color back = camera.backgroundColor;
    // Without blending the background is a plain overwrite of the whole target.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Uint8(back.r * 255), Uint8(back.g * 255), Uint8(back.b * 255), 255);
    SDL_RenderFillRect(renderer, nullptr);
    // This mode governs the filled particle squares only; copied textures follow their own blend
    // mode.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // The list is walked twice, first for sprites and then for particles, so the particles lie on
    // top. Nothing is sorted: within a pass the order is that of the list.
    for (ARenderer* r : ARenderer::All()) {
      auto* sprite = dynamic_cast<SpriteRenderer*>(r);
      if (sprite == nullptr) continue;
      const Vec3 centre = camera.WorldToScreenPoint(sprite->GetTransform().Position());
      // World units times pixels per unit gives the size in pixels; half of it is then taken off
      // the centre to get the corner SDL wants.
      const Vec2 size = sprite->sprite.WorldSize() * camera.PixelsPerUnit();
      const SDL_FRect dst{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
      auto* texture = static_cast<SDL_Texture*>(sprite->sprite.texture->Handle());
      // The widgets use the same textures, and the button tint stays on the stripes texture after
      // the loop below. Without this reset, the next frame's striped sprites would come out blue.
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
    for (const BareQuad& quad : bareQuads) {
      // Set for each quad, because one texture can serve widgets of different colours as well as
      // the sprites above.
      SetMods(quad.texture, quad.color);
      SDL_RenderCopyF(renderer, quad.texture, nullptr, &quad.dst);
    }
    for (const BareText& text : bareTexts) {
      SetMods(text.texture, text.color);
      SDL_RenderCopyF(renderer, text.texture, nullptr, &text.dst);
    }
    // SDL may queue draw calls. Flushing runs them now, so their cost falls inside the time
    // measured for this frame and not in the next one.
    SDL_RenderFlush(renderer);
  }

  // Ends with the same flush as DrawBare, so both timings stop at the same point of the work.
  void DrawEngine() {
    system->RenderFrame();
    SDL_RenderFlush(static_cast<SDL_Renderer*>(system->Renderer().Handle()));
  }

  // The order matters: destroying an SDL renderer also frees its textures, so the text textures go
  // first, while it still lives. The scene's objects go before the assets they draw, and the
  // render system goes last.
  ~BusyScreen() {
    for (const BareText& text : bareTexts) SDL_DestroyTexture(text.texture);
    if (font != nullptr) TTF_CloseFont(font);
    scenes.reset();
    ui::Text::SetDefaultFont(nullptr);
    assets.reset();
    system.reset();
  }

  // Declared first, so it is ready when data reads its path and is destroyed after everything that
  // may use the folder.
  harness::TempFolder temp{"casefile-bench-render"};
  fs::path data = temp.Path();
  std::unique_ptr<RenderSystem> system;
  std::unique_ptr<AssetManager> assets;
  std::unique_ptr<SceneManager> scenes;
  // This pointer and those in the two lists below are borrowed from the scene and dangle once
  // scenes is reset.
  ui::Canvas* canvas = nullptr;
  std::vector<ui::Image*> widgets;
  std::vector<ui::Text*> texts;
  TTF_Font* font = nullptr;
  std::vector<BareText> bareTexts;
  std::vector<BareQuad> bareQuads;
};

// Built on the first call and kept until exit. The library may call a benchmark function several
// times to settle its iteration count, and the scene is not rebuilt for each.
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

// Stays 0 when BM_FrameRatio is filtered out, which main takes as nothing to print. A repeated run
// overwrites it.
double g_ratio = 0;

// Both frames in turn, so drift in the machine's load touches them alike.
void BM_FrameRatio(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  // Fetched before the loop, so building the scene is never part of a timed frame.
  BusyScreen& screen = Screen();
  Clock::duration engine{};
  Clock::duration bare{};
  for (auto _ : state) {
    const auto start = Clock::now();
    screen.DrawEngine();
    const auto middle = Clock::now();
    screen.DrawBare();
    engine += middle - start;
    bare += Clock::now() - middle;
  }
  // At least 1, so a run without iterations does not divide by zero. With 4 frames, 12 ms of
  // engine time and 8 ms of bare time give 3 ms, 2 ms and a ratio of 1.5.
  const double frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  const double engineMs = std::chrono::duration<double, std::milli>(engine).count() / frames;
  const double bareMs = std::chrono::duration<double, std::milli>(bare).count() / frames;
  g_ratio = bareMs > 0 ? engineMs / bareMs : 0;
  state.counters["engine_frame_ms"] = engineMs;
  state.counters["bare_frame_ms"] = bareMs;
  state.counters["render_frame_ratio"] = g_ratio;
}
BENCHMARK(BM_FrameRatio)->Unit(benchmark::kMillisecond);

}  // namespace

// Written out in place of BENCHMARK_MAIN because the ratio is printed after the benchmarks have
// run. Initialize takes the library's own flags out of argv, so whatever is left is unknown and
// ends the program with 1.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  // stderr: bench/run reads stdout as JSON and takes the figure from the counter.
  if (g_ratio > 0) std::fprintf(stderr, "render_frame_ratio: %.3f\n", g_ratio);
  benchmark::Shutdown();
  return 0;
}
