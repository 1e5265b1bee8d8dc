/*
 * Draws world objects and a UI card into one frame and compares the pixels with a stored PNG. The
 * world builders fill the scene, BuildPhotoCamera hands its render texture to BuildUi, and BuildUi
 * leaves pointers to the canvas, button, photo and viewport that later steps need.
 * PressMiddleButton therefore has to come after BuildUi and before the frame is rendered. The
 * picture is then checked at a few computed points and finally as a whole. A second test checks
 * that a canvas stops being drawn once its object is inactive.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "RenderSceneFixture.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/core/InputEvent.h"
#include "engine/i18n/Localization.h"
#include "engine/render/BandQuadRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "harness/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(CASEFILE_SOURCE_DIR) / "tests/fixtures/gallery.png";
// The main and the photo camera mask this layer out and the mesh camera sees nothing else, so the
// box and the pyramid appear in their own viewport only.
constexpr int kMeshLayer = 8;
const Color kInk = Color::FromRgba8(40, 36, 48);
const Color kCaption = Color::FromRgba8(110, 104, 96);
const Color kTrack = Color::FromRgba8(205, 198, 182);
const Color kCard = Color::FromRgba8(236, 230, 214);

Image ReadPng(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first argument keep this from being read as a function
  // declaration. A file that cannot be opened yields no bytes, and the decoder is left to deal
  // with that.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  return PictureDecoder::DecodeBitmap(bytes, path.string());
}

// Pixels whose channels differ by more than `tolerance`.
int CountDifferent(const Image& a, const Image& b, int tolerance) {
  int different = 0;
  // Moves on by one pixel of four bytes. Only the size of a is looked at, so both images must have
  // the same dimensions; the caller asserts that first.
  for (std::size_t i = 0; i < a.ByteSize(); i += 4) {
    for (int c = 0; c < 4; ++c) {
      if (std::abs(int(a.Data()[i + c]) - int(b.Data()[i + c])) > tolerance) {
        ++different;
        // A pixel counts once, however many of its channels differ.
        break;
      }
    }
  }
  return different;
}

// Every kind of drawing the engine does, world and UI, in one frame through the render
// system, compared with a reviewed picture. The world fills the upper half; the UI card
// the lower one. Set CASEFILE_UPDATE_FIXTURES=1 to write a new picture (then look at it).
class GalleryTest : public RenderSceneFixture {
 protected:
  IVec2 ScreenPixels() const override { return {540, 960}; }

  static void SetUpTestSuite() {
    // Loaded once for the suite and shared by its tests through Text's static default, which is
    // cleared again at the end so that the font does not outlast them.
    ui::Text::SetDefaultFont(ui::Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"));
  }
  static void TearDownTestSuite() { ui::Text::SetDefaultFont(nullptr); }

  void SetUp() override {
    RenderSceneFixture::SetUp();
    m_assets = std::make_unique<AssetManager>(fs::path(CASEFILE_SOURCE_DIR) / "tests/fixtures/art", m_data);
    // Loaded sprites carry textures, so the assets need the renderer that the base fixture has
    // just set up; its SetUp has to run first.
    m_assets->SetRenderer(&m_system->Renderer());
    // The layout is 1920 units high and the screen 960 pixels, so artwork is rasterised at half
    // scale.
    m_assets->SetRasterScale(960.0f / 1920.0f);
    m_camera->backgroundColor = Color::FromRgba8(38, 50, 56);
    m_camera->cullingMask = ~(1u << kMeshLayer);
  }
  void TearDown() override {
    // Released before the base fixture is torn down, in the reverse order of SetUp, because the
    // assets were given its renderer.
    m_assets.reset();
    RenderSceneFixture::TearDown();
  }

  void BuildWorld() {
    BuildSprites();
    BuildStripsAndLines();
    BuildParticles();
    BuildMeshes();
  }

  void BuildSprites() {
    // Two badges (one tinted, one turned and mirrored), a magnifier drawn in front, and
    // a badge as a countdown ring.
    auto& badge = Create("badge", {-2.1f, 4.3f, 0}).AddComponent<SpriteRenderer>();
    badge.sprite = m_assets->LoadSprite("badge.svg", {.pixelsPerUnit = 110, .width = 72});
    auto& tinted = Create("tinted badge", {-0.7f, 4.3f, 0}).AddComponent<SpriteRenderer>();
    // The tinted badge and the gauge reuse the loaded sprite, so tint, mirroring and fill have to
    // belong to the renderer and not to the picture.
    tinted.sprite = badge.sprite;
    tinted.color = Color{1.0f, 0.6f, 0.6f, 0.8f};
    tinted.flipX = true;
    tinted.GetTransform().SetEulerAngles({0, 0, 20});
    auto& magnifier = Create("magnifier", {0.7f, 4.3f, 0}).AddComponent<SpriteRenderer>();
    magnifier.sprite = m_assets->LoadSprite("magnifier.svg", {.pixelsPerUnit = 90, .width = 72});
    magnifier.sortingOrder = 1;
    auto& gauge = Create("gauge", {2.1f, 4.3f, 0}).AddComponent<SpriteRenderer>();
    gauge.sprite = badge.sprite;
    gauge.fillMethod = FillMethod::Radial360;
    gauge.fillOrigin = 2;
    // 65 % of the full circle, an arc of 234 degrees.
    gauge.fillAmount = 0.65f;
  }

  void BuildStripsAndLines() {
    // Banded quads: the four rows of the stripes picture, stacked in reverse.
    const Sprite stripes = m_assets->LoadSprite("stripes.svg", {.width = 64, .height = 64});
    for (int row = 0; row < 4; ++row) {
      auto& strip =
          Create("strip", {-1.75f + row * 0.12f, 3.35f - row * 0.33f, 0}).AddComponent<BandQuadRenderer>();
      strip.texture = stripes.texture;
      // Row 0 takes the band that starts at 0.75 and row 3 the one at 0, which reverses the
      // picture. The rows are 0.33 apart, the height of a strip, so they touch without a gap.
      strip.bandStart = (3 - row) * 0.25f;
      strip.bandHeight = 0.25f;
      strip.size = {1.8f, 0.33f};
    }
    // A closed loop in local space, and a zig-zag fading out across the screen.
    auto& loop = Create("loop", {1.6f, 2.85f, 0}).AddComponent<LineRenderer>();
    // The points are relative to the object at (1.6, 2.85), so the square runs from 1.1 to 2.1
    // across. The loop flag joins the fourth corner to the first.
    loop.useWorldSpace = false;
    loop.loop = true;
    loop.points = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    loop.startWidth = loop.endWidth = 0.09f;
    loop.startColor = loop.endColor = Color::FromRgba8(0, 229, 255);
    auto& zigzag = Create("zigzag").AddComponent<LineRenderer>();
    zigzag.points = {{-2.5f, 1.35f, 0}, {-1.5f, 1.95f, 0}, {-0.5f, 1.35f, 0},
                     {0.5f, 1.95f, 0},  {1.5f, 1.35f, 0},  {2.5f, 1.95f, 0}};
    zigzag.startWidth = 0.22f;
    zigzag.endWidth = 0.05f;
    zigzag.startColor = Color::FromRgba8(255, 214, 0);
    zigzag.endColor = Color::FromRgba8(255, 214, 0, 60);
  }

  void BuildParticles() {
    // A ring burst and a trickle, stepped to a fixed moment.
    auto& sparks = Create("sparks", {-1.45f, 0.5f, 0}).AddComponent<ParticleSystem>();
    // Stopped while the settings change, so that no particle starts out with the default ones.
    sparks.Stop();
    // A fixed seed gives the same particles on each run, without which the picture could not be
    // compared.
    sparks.randomSeed = 7;
    sparks.rateOverTime = 30;
    sparks.startLifetime = 1.5f;
    sparks.startSpeed = 0.6f;
    sparks.startSize = 0.09f;
    sparks.gravityModifier = 0.02f;
    sparks.shape = EmissionShape::Circle;
    sparks.radius = 0.15f;
    sparks.startColor = Color::FromRgba8(255, 112, 67);
    sparks.fadeOut = true;
    sparks.bursts = {{0.0f, 24, 1, 0.0f}};
    sparks.Play();
    // Thirty steps of 1/30 s make one second. With a lifetime of 1.5 s the earliest particles are
    // still there, partly faded.
    for (int i = 0; i < 30; ++i) sparks.Simulate(1.0f / 30.0f);
  }

  void BuildMeshes() {
    // A box and a pyramid seen by a perspective camera in the world's lower right corner.
    GameObject& eye = Create("mesh camera", {0, 1.4f, -6});
    eye.GetTransform().SetEulerAngles({12, 0, 0});
    Camera& meshCamera = eye.AddComponent<Camera>();
    meshCamera.orthographic = false;
    meshCamera.fieldOfView = 40;
    // Fractions of the screen: 0.46 * 540 is about 248 pixels wide and 0.15 * 960 is 144 high.
    meshCamera.viewport = {0.52f, 0.455f, 0.46f, 0.15f};
    meshCamera.backgroundColor = Color::FromRgba8(69, 90, 100);
    meshCamera.cullingMask = 1u << kMeshLayer;
    // This camera has to draw after the main one, whose picture would otherwise cover the meshes.
    meshCamera.depth = 1;
    GameObject& box = Create("box", {-1.3f, 0.6f, 0});
    box.SetLayer(kMeshLayer);
    box.GetTransform().SetEulerAngles({0, 35, 0});
    box.AddComponent<MeshRenderer>().mesh = Mesh::Box({1.2f, 1.2f, 1.2f}, Color::FromRgba8(121, 134, 203));
    GameObject& pyramid = Create("pyramid", {1.3f, 0.0f, 0.5f});
    pyramid.SetLayer(kMeshLayer);
    pyramid.GetTransform().SetEulerAngles({0, 20, 0});
    pyramid.AddComponent<MeshRenderer>().mesh = Mesh::Pyramid(1.4f, 1.6f, Color::FromRgba8(255, 183, 77));
  }

  // A second camera photographs the two badges and the strips into a render texture,
  // which the UI shows.
  std::shared_ptr<RenderTexture> BuildPhotoCamera() {
    auto photo = std::make_shared<RenderTexture>(144, 144);
    GameObject& photographer = Create("photo camera", {-1.4f, 3.7f, -10});
    Camera& photoCamera = photographer.AddComponent<Camera>();
    // The square view reaches 1.3 units each way from (-1.4, 3.7): x from -2.7 to -0.1 and y from
    // 2.4 to 5.0. That takes in the badges at x = -2.1 and -0.7 but not the magnifier's centre at
    // 0.7.
    photoCamera.orthographicSize = 1.3f;
    // The camera and the raw image share ownership of the texture, so it lives as long as either
    // of them uses it.
    photoCamera.targetTexture = photo;
    photoCamera.backgroundColor = Color::FromRgba8(200, 230, 201);
    photoCamera.cullingMask = ~(1u << kMeshLayer);
    return photo;
  }

  // --- UI: rects are placed from the canvas's top-left corner, y going down. ---

  ui::RectTransform& AddRect(const char* name, Transform& parent, Vec2 topLeft, Vec2 size) {
    GameObject& object = m_scene->CreateObject(name, &parent);
    auto& rect = object.AddComponent<ui::RectTransform>();
    // Both anchors and the pivot sit at the top-left corner. Anchored positions count upwards,
    // hence the negated y: a topLeft of (30, 20) becomes (30, -20).
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({topLeft.x, -topLeft.y});
    rect.SetSizeDelta(size);
    return rect;
  }

  ui::Text& AddText(Transform& parent, Vec2 topLeft, Vec2 size, std::string text, float fontSize,
                    ui::Alignment alignment = ui::Alignment::MiddleLeft, Color color = kInk) {
    auto& label = AddRect("text", parent, topLeft, size).GetGameObject().AddComponent<ui::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(color);
    return label;
  }

  ui::Image& AddImage(Transform& parent, Vec2 topLeft, Vec2 size, Color color) {
    auto& image = AddRect("image", parent, topLeft, size).GetGameObject().AddComponent<ui::Image>();
    image.SetColor(color);
    return image;
  }

  ui::Image& AddFilled(Transform& parent, Vec2 topLeft, Vec2 size, Color color, ui::FillMethod method,
                       ui::FillOrigin origin, float amount, const Sprite& sprite = {}) {
    // The track is a full image of the same size and sprite, added first so that the fill is drawn
    // over it; the part not filled then shows the track colour. Only the fill is returned.
    AddImage(parent, topLeft, size, kTrack).SetSprite(sprite);
    ui::Image& fill = AddImage(parent, topLeft, size, color);
    fill.SetSprite(sprite);
    fill.SetType(ui::Image::Type::Filled);
    fill.SetFillMethod(method);
    fill.SetFillOrigin(origin);
    fill.SetFillAmount(amount);
    return fill;
  }

  ui::Button& AddButton(Transform& row, const std::string& label, Color color) {
    // The position is only a start, since the row's layout group places the button; the size of
    // 300 by 110 is what the row's width is reckoned from.
    ui::Image& image = AddImage(row, {0, 0}, {300, 110}, color);
    image.SetType(ui::Image::Type::Sliced);
    image.SetSprite(m_panelSprite);
    // The sprite's corners curve within their outer 8 pixels, so a border of 12 keeps the whole
    // curve in the unstretched corner pieces.
    image.SetSliceBorder({12, 12, 12, 12});
    auto& button = image.GetGameObject().AddComponent<ui::Button>();
    ui::Text& text =
        AddText(image.GetTransform(), {0, 0}, {0, 0}, label, 44, ui::Alignment::MiddleCenter, Color::White());
    text.GetRectTransform()->SetPivot({0.5f, 0.5f});
    // The label was made with zero size; stretching gives it the whole area of the button, in
    // which the text is then centred.
    text.GetRectTransform()->Stretch();
    text.SetBold(true);
    return button;
  }

  // A rounded-corner panel picture: dark border, white inside, for 9-slicing.
  Sprite MakePanelSprite() {
    Image pixels(32, 32, Color::White());
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        // How far the pixel lies inside a corner's 8 pixel zone, and 0 between 8 and 23. Pixel (0,
        // 0) gives 64 + 64 = 128, beyond the radius of 8, and is cleared. (3, 3) gives 50, between
        // 36 and 64, and is border. (4, 4) gives 32 and stays white.
        const int dx = std::max({0, 8 - x, x - 23});
        const int dy = std::max({0, 8 - y, y - 23});
        if (dx * dx + dy * dy > 64)
          pixels.SetPixel(x, y, Color::Clear());
        else if (x < 3 || y < 3 || x > 28 || y > 28 || dx * dx + dy * dy > 36)
          pixels.SetPixel(x, y, Color::FromRgba8(30, 30, 40));
      }
    Sprite sprite;
    sprite.texture = m_system->Renderer().CreateTexture(pixels);
    return sprite;
  }

  // A white disc with a soft edge, for the round timer.
  Sprite MakeDiscSprite() {
    constexpr int kSide = 128;
    Image pixels(kSide, kSide, Color::Clear());
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        // The added half measures from the middle of the pixel, which keeps the disc symmetrical.
        const float dx = x + 0.5f - kSide / 2.0f;
        const float dy = y + 0.5f - kSide / 2.0f;
        // The distance inwards from the rim, used as alpha after clamping: a pixel centre 63.5
        // from the middle gets 0.5, one at 63 or less is opaque and one at 64 or more is clear.
        const float edge = kSide / 2.0f - std::sqrt(dx * dx + dy * dy);
        pixels.SetPixel(x, y, Color{1, 1, 1, std::clamp(edge, 0.0f, 1.0f)});
      }
    Sprite sprite;
    sprite.texture = m_system->Renderer().CreateTexture(pixels);
    return sprite;
  }

  void BuildUi(std::shared_ptr<RenderTexture> photo) {
    // Has to come first, because the card and AddButton both use this sprite.
    m_panelSprite = MakePanelSprite();
    GameObject& root = m_scene->CreateObject("Canvas");
    root.AddComponent<ui::RectTransform>();
    m_canvas = &root.AddComponent<ui::Canvas>();
    m_canvas->SetScreenSize({540, 960});
    // The numbers assume a canvas of 1080 by 1920 units: the card ends at 16 + 1048 = 1064 and
    // 1084 + 820 = 1904, which leaves a margin of 16 on three sides.
    ui::Image& card = AddImage(root.GetTransform(), {16, 1084}, {1048, 820}, kCard);
    card.SetType(ui::Image::Type::Sliced);
    card.SetSprite(m_panelSprite);
    card.SetSliceBorder({12, 12, 12, 12});
    Transform& panel = card.GetTransform();
    BuildTexts(panel);
    BuildButtons(panel);
    BuildFills(panel);
    BuildMaskedGrid(panel);
    m_photo = &AddRect("photo", panel, {738, 430}, {290, 290}).GetGameObject().AddComponent<ui::RawImage>();
    m_photo->SetRenderTexture(std::move(photo));
    AddText(panel, {738, 730}, {290, 50}, "render target", 30, ui::Alignment::MiddleCenter, kCaption);
  }

  // English and French from the real term tables, with the culture's decimal separator.
  void BuildTexts(Transform& panel) {
    Localization terms(CASEFILE_ASSETS_DIR "/i18n", "en", NumberCulture::ForLanguage("en"));
    const Localization::Parameters inspector{{"NAME", "Inspector"}};
    const std::string english = "<color=#8E8A80>en</color>  <b>" + terms.Get("level_up") + "</b> " +
                                terms.Get("welcome_back", inspector);
    const std::string englishReward =
        terms.Get("reward") + ": " + terms.FormatNumber(12.5, 1) + " " + terms.Get("coins");
    // The English strings are finished by now, so switching the same object over does not change
    // them.
    terms.SetLanguage("fr");
    // The number format is set apart from the language. With it, 12.5 is written with a comma in
    // the French line.
    terms.SetCulture(NumberCulture::ForLanguage("fr"));
    const std::string french = "<color=#8E8A80>fr</color>  <b>" + terms.Get("level_up") + "</b> " +
                               terms.Get("welcome_back", {{"NAME", "Inspecteur"}});
    const std::string frenchReward =
        terms.Get("reward") + " : " + terms.FormatNumber(12.5, 1) + " " + terms.Get("coins");
    AddText(panel, {30, 20}, {990, 56}, english, 38);
    AddText(panel, {30, 78}, {990, 56}, french, 38);
    AddText(panel, {30, 136}, {990, 56}, englishReward + "   /   " + frenchReward, 34,
            ui::Alignment::MiddleLeft, kCaption);
    // Base size 40, changed by the tags for single words. The last colour has eight digits; the
    // final pair, 88, is an alpha of 136 out of 255.
    AddText(panel, {30, 194}, {990, 76},
            "<size=28>small</size> normal <size=56>big</size> <b>bold</b> <color=#C0392B>red</color> "
            "<color=#2E86C188>faded blue</color>",
            40);
  }

  // Normal, pressed (a pointer holds it) and locked, set out by a horizontal layout group.
  void BuildButtons(Transform& panel) {
    Localization en(CASEFILE_ASSETS_DIR "/i18n", "en", NumberCulture::ForLanguage("en"));
    const std::string play = en.Get("play");
    // Read before the language changes, so this label stays English while the middle button gets
    // the French word for "play".
    const std::string collect = en.Get("collect");
    en.SetLanguage("fr");
    const std::string jouer = en.Get("play");
    auto& row = AddRect("buttons", panel, {30, 290}, {990, 110});
    auto& layout = row.GetGameObject().AddComponent<ui::HorizontalLayoutGroup>();
    // Three buttons of 300 and two gaps of 45 make 990, exactly the width of the row.
    layout.SetSpacing(45);
    layout.SetChildAlignment(ui::Alignment::MiddleCenter);
    AddButton(row, play, Color::FromRgba8(52, 120, 220));
    // Kept so that PressMiddleButton can aim at this button and the test can check its state.
    m_pressed = &AddButton(row, jouer, Color::FromRgba8(52, 120, 220));
    AddButton(row, collect, Color::FromRgba8(39, 174, 96)).SetInteractable(false);
  }

  // A radial timer at 65 % from the top, a vertical gauge and a horizontal one.
  void BuildFills(Transform& panel) {
    // The disc serves as the track too, so the open part of the timer is round as well.
    AddFilled(panel, {40, 430}, {220, 220}, Color::FromRgba8(230, 126, 34), ui::FillMethod::Radial360,
              ui::FillOrigin::Top, 0.65f, MakeDiscSprite());
    // 70 % of 220 fills 154 units from the bottom.
    AddFilled(panel, {280, 430}, {44, 220}, Color::FromRgba8(142, 68, 173), ui::FillMethod::Vertical,
              ui::FillOrigin::Bottom, 0.7f);
    AddFilled(panel, {40, 680}, {284, 40}, Color::FromRgba8(39, 174, 96), ui::FillMethod::Horizontal,
              ui::FillOrigin::Left, 0.4f);
    AddText(panel, {40, 730}, {284, 50}, "fills", 30, ui::Alignment::MiddleCenter, kCaption);
  }

  // Evidence slots laid out by a grid, in a mask that cuts the last row in half, faded
  // to half alpha by a canvas group.
  void BuildMaskedGrid(Transform& panel) {
    auto& viewport = AddRect("viewport", panel, {366, 430}, {330, 290});
    m_viewport = &viewport;
    viewport.GetGameObject().AddComponent<ui::RectMask>();
    // The group sits on the viewport, so its alpha reaches the slots two levels further down.
    viewport.GetGameObject().AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    auto& content = AddRect("content", viewport, {0, 0}, {330, 330});
    auto& grid = content.GetGameObject().AddComponent<ui::GridLayoutGroup>();
    grid.SetCellSize({80, 80});
    // Three cells of 80 and two gaps of 45 fill the width of 330. The third row runs from 250 to
    // 330 and the viewport ends at 290, which cuts it in the middle.
    grid.SetSpacing({45, 45});
    grid.SetConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount, 3);
    const Color slots[] = {Color::FromRgba8(192, 57, 43), Color::FromRgba8(41, 128, 185),
                           Color::FromRgba8(39, 174, 96)};
    // The slots are made without a size because the grid sets it. With three columns, i % 3 gives
    // each column one colour, and the first is kept for the pixel check.
    for (int i = 0; i < 9; ++i) AddImage(content, {0, 0}, {0, 0}, slots[i % 3]);
    m_slotColor = slots[0];
    AddText(panel, {366, 730}, {330, 50}, "masked grid, 50 %", 30, ui::Alignment::MiddleCenter, kCaption);
  }

  // Holds the middle button down through the real pointer routing.
  void PressMiddleButton() {
    // The layout has to be worked out first: until then the buttons have no final place in the
    // row, and the press would be aimed at the wrong spot.
    m_canvas->UpdateLayout();
    const Rect rect = m_pressed->GetGameObject().GetComponent<ui::Image>()->GetRectTransform()->CanvasRect();
    m_events.HandleEvent(InputEvent::PointerDown(
        0, m_canvas->CanvasToScreen({rect.x + rect.width / 2, rect.y + rect.height / 2})));
  }

  // A screen pixel at a point given in a rect's own fractions (0, 0 its lower-left corner).
  Color PixelIn(const Image& screen, const ui::RectTransform& rect, Vec2 fraction) const {
    const Rect area = rect.CanvasRect();
    const Vec2 at =
        m_canvas->CanvasToScreen({area.x + area.width * fraction.x, area.y + area.height * fraction.y});
    return screen.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
  }

  harness::TempFolder m_temp{"casefile-gallery"};
  // Taken from m_temp, so it has to be declared after it.
  fs::path m_data = m_temp.Path();
  std::unique_ptr<AssetManager> m_assets;
  Sprite m_panelSprite;
  // This pointer and the next three refer to components in the scene and stay null in a test that
  // does not call BuildUi.
  ui::Canvas* m_canvas = nullptr;
  ui::Button* m_pressed = nullptr;
  ui::RawImage* m_photo = nullptr;
  ui::RectTransform* m_viewport = nullptr;
  Color m_slotColor;
  ui::EventSystem m_events;
};

TEST_F(GalleryTest, MatchesTheReviewedPicture) {
  BuildWorld();
  BuildUi(BuildPhotoCamera());
  PressMiddleButton();
  // Checked before drawing, so a press that missed is reported as such and not as a difference in
  // the picture.
  ASSERT_EQ(m_pressed->CurrentState(), ui::Button::State::Pressed);
  m_system->RenderFrame();
  const char* update = std::getenv("CASEFILE_UPDATE_FIXTURES");
  if (update != nullptr && std::string(update) == "1") {
    ASSERT_TRUE(m_system->Renderer().SavePng(kFixture.string()));
    // Skipped and not passed, because a picture that was just written has been compared with
    // nothing.
    GTEST_SKIP() << "wrote " << kFixture << "; look at it before committing";
  }
  ASSERT_TRUE(fs::exists(kFixture)) << "no fixture: run with CASEFILE_UPDATE_FIXTURES=1 and review it";
  const Image expected = ReadPng(kFixture);
  const Image actual = m_system->Renderer().ReadPixels();
  // What the picture must show, whatever the fixture says.
  EXPECT_TRUE(
      Near(PixelIn(actual, *m_photo->GetRectTransform(), {0.02f, 0.98f}), Color::FromRgba8(200, 230, 201)))
      << "the raw image shows what the photo camera drew this frame";
  // 1.5 / 11 of 330 is 45 units from the left and 0.5 / 7.25 of 290 is 20 from the top, inside the
  // first slot of 80 by 80. Half alpha mixes its colour evenly with the card's.
  EXPECT_TRUE(Near(PixelIn(actual, *m_viewport, {1.5f / 11, 1.0f - 0.5f / 7.25f}),
                   Lerp(kCard, m_slotColor, 0.5f), 4.0f / 255))
      << "the group draws the slots at half alpha";
  // 0.04 of 290 is about 12 units below the viewport. Without the mask the third row would go on
  // for 40 units there and show its colour.
  EXPECT_TRUE(Near(PixelIn(actual, *m_viewport, {1.5f / 11, -0.04f}), kCard)) << "the mask cuts the last row";
  // These have to stop the test on failure, since CountDifferent reads both images by the size of
  // the first.
  ASSERT_EQ(actual.Width(), expected.Width());
  ASSERT_EQ(actual.Height(), expected.Height());
  // Small differences (rounding in another SDL build) pass; a moved or missing picture does not.
  const int different = CountDifferent(actual, expected, 12);
  // Allows less than half a percent of the picture: 540 * 960 / 200 = 2592 pixels.
  EXPECT_LT(different, actual.Width() * actual.Height() / 200) << different << " pixels differ";
}

// The frame draws canvases over every camera while they are enabled, and no longer after.
TEST_F(GalleryTest, CanvasesDrawOverTheCamerasOnlyWhileEnabled) {
  GameObject& root = m_scene->CreateObject("Canvas");
  root.AddComponent<ui::RectTransform>();
  root.AddComponent<ui::Canvas>();
  AddImage(root.GetTransform(), {0, 0}, {540, 960}, Color::FromRgba8(200, 0, 0));
  const Color red = Color::FromRgba8(200, 0, 0);
  // The image starts at the top-left corner, so it covers this pixel.
  EXPECT_TRUE(Near(Render().PixelAt(100, 100), red));
  root.SetActive(false);
  // No world was built in this test, so once the canvas is inactive the camera's background is
  // what remains here.
  EXPECT_TRUE(Near(Render().PixelAt(100, 100), m_camera->backgroundColor));
}

}  // namespace
}  // namespace engine
