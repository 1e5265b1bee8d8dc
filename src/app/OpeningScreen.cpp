#include "app/OpeningScreen.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GamePalette.h"
#include "ui/ScenePicture.h"

namespace Vantor {

namespace {

using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kBarSize{600.0f, 14.0f};
// The bar sits in the lower part of the screen, measured from the bottom so
// that taller phones keep it clear of the home indicator.
constexpr float kBarFromBottom = 300.0f;

std::string Term(const char* key) {
  const engine::Localization* texts = engine::Localization::Instance();
  return texts != nullptr ? texts->Get(key) : std::string();
}

}  // namespace

OpeningScreen& OpeningScreen::Create(engine::Scene& scene, engine::AssetManager* assets) {
  engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.GetTransform().SetPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.backgroundColor = GamePalette::kInk;

  engine::GameObject& canvasObject = scene.CreateObject("OpeningCanvas");
  canvasObject.AddComponent<RectTransform>();
  canvasObject.AddComponent<engine::ui::Canvas>();
  return canvasObject.AddComponent<OpeningScreen>(assets);
}

void OpeningScreen::Awake() {
  engine::Transform& root = GetTransform();
  BuildLogo(root);
  BuildTitle(root);
  BuildLoadingBar(root);
  // Last, so it lies over everything else.
  BuildCover(root);
}

void OpeningScreen::Start() {
  FitToScreen();
  // Loaded as the screen first shows rather than when the scene is built: the
  // rasterisation then knows the screen it is for.
  ShowLogo();
  if (m_tagline != nullptr) m_tagline->SetText(Term(kTaglineTerm));
  if (m_loadingLabel != nullptr) m_loadingLabel->SetText(Term(kLoadingTerm));
}

RectTransform& OpeningScreen::AddRect(const char* name, engine::Transform& parent) {
  engine::GameObject& object = GetGameObject().GetScene().CreateObject(name, &parent);
  return object.AddComponent<RectTransform>();
}

Text& OpeningScreen::AddText(const char* name, engine::Transform& parent, float fontSize) {
  RectTransform& rect = AddRect(name, parent);
  auto& text = rect.GetGameObject().AddComponent<Text>();
  text.SetFontSize(fontSize);
  text.SetAlignment(engine::ui::Alignment::MiddleCenter);
  text.SetRaycastTarget(false);
  return text;
}

void OpeningScreen::BuildLogo(engine::Transform& root) {
  RectTransform& rect = AddRect("Logo", root);
  rect.SetAnchors(kCentre, kCentre);
  rect.SetAnchoredPosition(kLogoPosition);
  rect.SetSizeDelta(kLogoSize);
  m_logo = &rect.GetGameObject().AddComponent<Image>();
  m_logo->SetPreserveAspect(true);
  m_logo->SetRaycastTarget(false);
  // Without its picture an image would draw a white block: it stays off until the logo is there.
  m_logo->SetEnabled(false);
}

void OpeningScreen::BuildTitle(engine::Transform& root) {
  Text& title = AddText("Title", root, 128.0f);
  title.SetText(kTitle);
  title.SetBold(true);
  title.SetColor(GamePalette::kPaper);
  RectTransform& titleRect = *title.GetRectTransform();
  titleRect.SetAnchors(kCentre, kCentre);
  titleRect.SetAnchoredPosition({0, -90});
  titleRect.SetSizeDelta({1000, 170});

  RectTransform& rule = AddRect("TitleRule", root);
  rule.SetAnchors(kCentre, kCentre);
  rule.SetAnchoredPosition({0, -190});
  rule.SetSizeDelta({180, 8});
  auto& ruleImage = rule.GetGameObject().AddComponent<Image>();
  ruleImage.SetColor(GamePalette::kGold);
  ruleImage.SetRaycastTarget(false);

  m_tagline = &AddText("Tagline", root, 50.0f);
  m_tagline->SetColor(GamePalette::kMist);
  RectTransform& taglineRect = *m_tagline->GetRectTransform();
  taglineRect.SetAnchors(kCentre, kCentre);
  taglineRect.SetAnchoredPosition({0, -290});
  taglineRect.SetSizeDelta({900, 150});
}

void OpeningScreen::BuildLoadingBar(engine::Transform& root) {
  const Vec2 bottom{0.5f, 0.0f};
  m_loadingLabel = &AddText("LoadingLabel", root, 36.0f);
  m_loadingLabel->SetColor(GamePalette::kMist.WithAlpha(0.7f));
  RectTransform& labelRect = *m_loadingLabel->GetRectTransform();
  labelRect.SetAnchors(bottom, bottom);
  labelRect.SetAnchoredPosition({0, kBarFromBottom + 60});
  labelRect.SetSizeDelta({kBarSize.x, 60});

  RectTransform& track = AddRect("LoadingBar", root);
  track.SetAnchors(bottom, bottom);
  track.SetAnchoredPosition({0, kBarFromBottom});
  track.SetSizeDelta(kBarSize);
  auto& trackImage = track.GetGameObject().AddComponent<Image>();
  trackImage.SetColor(GamePalette::kSlate);
  trackImage.SetRaycastTarget(false);

  RectTransform& fill = AddRect("Fill", track);
  fill.Stretch();
  m_barFill = &fill.GetGameObject().AddComponent<Image>();
  m_barFill->SetColor(GamePalette::kGold);
  m_barFill->SetRaycastTarget(false);
  m_barFill->SetType(Image::Type::Filled);
  m_barFill->SetFillMethod(engine::ui::FillMethod::Horizontal);
  m_barFill->SetFillOrigin(engine::ui::FillOrigin::Left);
  m_barFill->SetFillAmount(0.0f);
}

void OpeningScreen::BuildCover(engine::Transform& root) {
  RectTransform& rect = AddRect("Cover", root);
  rect.Stretch();
  m_cover = &rect.GetGameObject().AddComponent<Image>();
  m_cover->SetColor(engine::Color::Black().WithAlpha(0.0f));
  m_cover->SetRaycastTarget(false);
}

void OpeningScreen::FitToScreen() {
  auto* canvas = GetComponent<engine::ui::Canvas>();
  engine::RenderSystem* rendering = engine::RenderSystem::Current();
  if (rendering == nullptr) return;
  const engine::Renderer2D& renderer = rendering->Renderer();
  const Vec2 screen{static_cast<float>(renderer.ScreenWidth()), static_cast<float>(renderer.ScreenHeight())};
  canvas->SetScreenSize(screen);
  // The screen is a column: on phones taller than the reference it keeps the
  // full width and gains height; on squatter windows it keeps the full height,
  // so the logo, the title and the bar never crowd each other.
  const Vec2 reference = canvas->ReferenceResolution();
  const bool squatter = screen.y > 0 && screen.x / screen.y > reference.x / reference.y;
  canvas->SetMatchWidthOrHeight(squatter ? 1.0f : 0.0f);
}

void OpeningScreen::ShowLogo() {
  // Rasterised at the pixel size it is shown at: a picture scaled down on
  // screen would come out jagged.
  auto* canvas = GetComponent<engine::ui::Canvas>();
  const int pixelWidth = static_cast<int>(std::lround(kLogoSize.x * canvas->ScaleFactor()));
  std::optional<engine::Sprite> logo = ScenePicture::TryLoad(m_assets, kLogoPicture, pixelWidth);
  m_hasLogo = logo.has_value();
  if (!m_hasLogo) return;
  m_logo->SetSprite(std::move(*logo));
  m_logo->SetEnabled(true);
}

void OpeningScreen::SetProgress(float progress) { m_barFill->SetFillAmount(progress); }

float OpeningScreen::Progress() const { return m_barFill->FillAmount(); }

engine::TweenHandle OpeningScreen::FadeToBlack(float seconds, std::function<void()> done) {
  // The cover catches the pointer from here on: nothing is touched while the screen goes.
  m_cover->SetRaycastTarget(true);
  return engine::Tween::Fade(*m_cover, 1.0f, seconds)
      .SetEase(engine::Ease::InOutSine)
      .SetUnscaledTime()
      .OnComplete(std::move(done));
}

float OpeningScreen::CoverAlpha() const { return m_cover->GetAlpha(); }

}  // namespace Vantor
