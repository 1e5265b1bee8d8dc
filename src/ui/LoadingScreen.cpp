/*
 * Covers the game with two full-screen layers on one canvas, a splash above a text loader, and
 * switches between them. The static show and hide calls reach the single instance and do nothing
 * while there is none. ShowSplash stamps the time, HideSplash waits out the minimum and fades, and
 * once the fade is done Hide can switch the whole screen off.
 */
#include "ui/LoadingScreen.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GamePalette.h"
#include "ui/ScenePicture.h"
#include "ui/ViewBuilder.h"

namespace Vantor::UI {

using engine::ui::RectTransform;

LoadingScreen& LoadingScreen::Create(engine::Scene& scene, engine::AssetManager* assets,
                                     float splashSeconds) {
  engine::GameObject& object = scene.CreateObject("LoadingScreen");
  object.AddComponent<RectTransform>();
  object.AddComponent<engine::ui::Canvas>().SetSortOrder(kSortOrder);
  return object.AddComponent<LoadingScreen>(assets, splashSeconds);
}

LoadingScreen::LoadingScreen(engine::AssetManager* assets, float splashSeconds)
    : m_assets(assets), m_splashSeconds(splashSeconds) {}

void LoadingScreen::Awake() {
  // A second instance leaves before building anything, so its view pointers stay null; the static
  // calls still go to the first.
  if (!RegisterInstance()) {
    GetGameObject().Destroy();
    return;
  }
  engine::Object::DontDestroyOnLoad(GetGameObject());
  RectTransform& loader = ViewBuilder::AddStretched(GetTransform(), "Loader");
  ViewBuilder::AddImage(loader, GamePalette::kInk, true);
  RectTransform& text = ViewBuilder::AddRect(loader.GetTransform(), "Text", {0.5f, 0.5f}, {0, 0}, {900, 160});
  m_text = &ViewBuilder::AddText(text, "", 64.0f, GamePalette::kPaper, true);
  m_loader = &loader.GetGameObject();

  // Added after the loader, so it is drawn over it and the loader can stay active underneath.
  RectTransform& splash = ViewBuilder::AddStretched(GetTransform(), "Splash");
  m_splashBack = &ViewBuilder::AddImage(splash, GamePalette::kInk, true);
  RectTransform& picture =
      ViewBuilder::AddRect(splash.GetTransform(), "Picture", {0.5f, 0.5f}, {0, 0}, {640, 640});
  m_splashPicture = &picture.GetGameObject().AddComponent<engine::ui::Image>();
  m_splashPicture->SetPreserveAspect(true);
  m_splashPicture->SetRaycastTarget(false);
  if (auto sprite = ScenePicture::TryLoad(m_assets, kSplashPicture)) {
    m_splashPicture->SetSprite(std::move(*sprite));
  } else {
    // Without a sprite the image would draw as a plain shape, so it is switched off and the splash
    // is just ink.
    m_splashPicture->SetEnabled(false);
  }
  m_splash = &splash.GetGameObject();
  m_splash->SetActive(false);
  GetGameObject().SetActive(false);
}

// Works under the splash too: the text is set on the covered loader and comes into view when the
// splash fades.
void LoadingScreen::Show(const std::string& text) {
  LoadingScreen* screen = Instance();
  if (screen == nullptr) return;
  screen->m_text->SetText(text);
  screen->GetGameObject().SetActive(true);
}

void LoadingScreen::Hide() {
  LoadingScreen* screen = Instance();
  if (screen == nullptr || screen->IsSplashShown()) return;
  screen->GetGameObject().SetActive(false);
}

void LoadingScreen::ShowSplash() {
  LoadingScreen* screen = Instance();
  if (screen == nullptr) return;
  screen->GetGameObject().SetActive(true);
  // An earlier fade leaves the alpha at zero, so it is put back to full.
  screen->SetSplashAlpha(1.0f);
  screen->m_splash->SetActive(true);
  screen->m_splashShownAt = engine::Time::UnscaledTime();
}

void LoadingScreen::HideSplash() {
  LoadingScreen* screen = Instance();
  if (screen == nullptr || !screen->IsSplashShown()) return;
  screen->StartRoutine(screen->HideSplashWhenDue());
}

engine::Routine LoadingScreen::HideSplashWhenDue() {
  // Shown at 10.0 with a 2 second minimum, a HideSplash at 10.5 waits until 12.0, and one at 13.0
  // fades without waiting. Unscaled time keeps the wait and the fade going while game time is
  // stopped.
  const double due = m_splashShownAt + m_splashSeconds;
  co_await engine::WaitUntil([due] { return engine::Time::UnscaledTime() >= due; });
  engine::Tween::To<float>([this] { return SplashAlpha(); }, [this](const float& a) { SetSplashAlpha(a); },
                           0.0f, kSplashFadeSeconds)
      .SetTarget(static_cast<engine::Component&>(*this))
      .SetUnscaledTime()
      .OnComplete([this] {
        // Until here IsSplashShown stays true, so Hide is refused during the fade as well.
        m_splash->SetActive(false);
        m_loader->SetActive(true);
      });
}

// Back and picture share one alpha, which lets SplashAlpha read the back alone.
void LoadingScreen::SetSplashAlpha(float alpha) {
  m_splashBack->SetAlpha(alpha);
  m_splashPicture->SetAlpha(alpha);
}

float LoadingScreen::SplashAlpha() const { return m_splashBack->GetAlpha(); }

bool LoadingScreen::IsShown() const { return GetGameObject().ActiveSelf(); }

bool LoadingScreen::IsSplashShown() const { return IsShown() && m_splash->ActiveSelf(); }

const std::string& LoadingScreen::Text() const { return m_text->GetText(); }

}  // namespace Vantor::UI
