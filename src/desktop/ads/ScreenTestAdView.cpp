/*
 * Draws a test ad as a tree of UI objects under a canvas of its own, or hands the run to
 * m_fallback when there is no scene manager. Show removes the previous ad and builds a Screen
 * component. UpdateCountdown and ShowCloseButton then drive the seconds and the ending, while
 * Screen's own Update moves the animation in between and watches the back key. The X and the back
 * key just call the actions given to Show; the ad leaves the screen when Hide, another Show or the
 * destructor reaches TearDown.
 */
#include "desktop/ads/ScreenTestAdView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsCenter.h"
#include "util/Event.h"

namespace Vantor::Desktop {

namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::Alignment;
using engine::ui::RectTransform;

const Color kBackdrop = Color::FromRgba8(12, 14, 22);
const Color kGold = Color::FromRgba8(255, 198, 41);
const Color kSoftText = Color::FromRgba8(196, 202, 218);
const Color kVideo = Color::FromRgba8(28, 38, 64);
const Color kTrack = Color::FromRgba8(52, 58, 80);
const Color kTrackText = Color::FromRgba8(110, 118, 140);
const Color kBadge = Color::FromRgba8(255, 255, 255, 46);
const Color kCloseInk = Color::FromRgba8(18, 20, 30);
const std::array<Color, 3> kBarColours{Color::FromRgba8(46, 204, 170), Color::FromRgba8(72, 149, 239),
                                       Color::FromRgba8(255, 198, 41)};

constexpr Vec2 kVideoSize{960, 540};
constexpr float kVideoCentreY = 0;
constexpr int kBarCount = 9;
constexpr float kBarWidth = 64;
constexpr float kBarGap = 26;
constexpr float kBarMin = 60;
constexpr float kBarMax = 380;
// The X sits where a thumb finds it and is far larger than the 48 dp a phone asks for.
constexpr Vec2 kCloseSize{170, 170};
constexpr Vec2 kCornerInset{-36, -36};

// The game's own words when the localisation has them, else the English we ship here,
// so a tool without term tables still shows a readable ad.
std::string Term(std::string_view key, std::string_view english,
                 const engine::Localization::Parameters& parameters = {}) {
  const engine::Localization* localization = engine::Localization::Instance();
  // A missing key falls through to the English text, which gets the same parameters filled in.
  if (localization != nullptr && localization->Contains(key)) return localization->Get(key, parameters);
  return engine::Localization::Substitute(english, parameters);
}

std::string KindText(ITestAdView::Kind kind) {
  return kind == ITestAdView::Kind::RewardedVideo ? Term("test_ad_rewarded", "Rewarded video")
                                                  : Term("test_ad_interstitial", "Interstitial");
}

// Both anchors get the same point, so the rect hangs from one spot of its parent with a fixed
// size. Backdrop and Fill pass a zero size and call Stretch() afterwards.
RectTransform& AddRect(engine::Transform& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 position,
                       Vec2 size) {
  engine::GameObject& object = engine::GameObject::Create(name, &parent);
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(pivot);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

// Images ignore the pointer unless asked, so decoration does not take taps; the backdrop and the X
// are the two that ask.
engine::ui::Image& AddImage(RectTransform& rect, Color colour, bool catchesPointer = false) {
  auto& image = rect.GetGameObject().AddComponent<engine::ui::Image>();
  image.SetColor(colour);
  image.SetRaycastTarget(catchesPointer);
  return image;
}

engine::ui::Text& AddText(RectTransform& rect, std::string text, float size, Color colour, bool bold = false,
                          Alignment alignment = Alignment::MiddleCenter) {
  auto& label = rect.GetGameObject().AddComponent<engine::ui::Text>();
  label.SetText(std::move(text));
  label.SetFontSize(size);
  label.SetColor(colour);
  label.SetBold(bold);
  label.SetAlignment(alignment);
  // Terms are shown as written, without reading markup in them.
  label.SetRichText(false);
  label.SetRaycastTarget(false);
  return label;
}

// A white anti-aliased disc for the round badge and the X, tinted by the images.
engine::Sprite MakeDisc() {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  // Without a render system the sprite stays empty and the rest of the ad is still built.
  if (render == nullptr) return {};
  constexpr int kSide = 128;
  engine::Image pixels(kSide, kSide, Color::Clear());
  const float radius = kSide / 2.0f;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Measures from the pixel's centre, hence the 0.5. With a radius of 64, a distance of 63 or
      // less is fully covered, 63.75 gives 0.25 and 64 or more gives nothing, which makes a soft
      // edge one pixel wide.
      const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
      const float coverage = std::clamp(radius - distance, 0.0f, 1.0f);
      if (coverage > 0) pixels.SetPixel(x, y, Color{1, 1, 1, coverage});
    }
  }
  engine::Sprite sprite;
  sprite.texture = render->Renderer().CreateTexture(pixels);
  if (sprite.texture) sprite.texture->SetFilter(engine::TextureFilter::Linear);
  return sprite;
}

void Press(const std::function<void()>& action) {
  // A copy: the action hides the view, which forgets the actions it was given.
  auto copy = action;
  // An ad may be shown without handlers; an empty function must not be called.
  if (copy) copy();
}

}  // namespace

// The ad's canvas and its behaviour for the frames it is on screen.
class ScreenTestAdView::Screen : public engine::Component {
 public:
  void Build(Kind kind, int seconds, Actions actions) {
    m_kind = kind;
    // A negative length becomes 0, which Animate() shows as a full progress bar.
    m_seconds = std::max(0, seconds);
    m_actions = std::move(actions);
    // Relies on Show adding the RectTransform to this object before the Screen component.
    auto& root = static_cast<RectTransform&>(GetTransform());
    const engine::Sprite disc = MakeDisc();
    BuildBackdrop(root);
    BuildHeader(root);
    BuildVideo(root);
    BuildCorner(root, disc);
    // Comes after the Build calls because it writes to m_badgeText and m_status, which BuildCorner
    // and BuildVideo set; Animate() needs the bars and the progress image in the same way.
    SetSecondsLeft(m_seconds);
    Animate();
  }

  void SetSecondsLeft(int secondsLeft) {
    // A late tick must not overwrite the closing text.
    if (m_countdownOver) return;
    secondsLeft = std::clamp(secondsLeft, 0, m_seconds);
    // The network's clock is the truth: keep the bar within the second it announces.
    const float shownFrom = static_cast<float>(m_seconds - secondsLeft);
    // In a 10 s ad with 7 s left, shownFrom is 3 and the animation is held between 3 and 4: a
    // lagging 2.5 jumps to 3, and a hasty 4.6 drops back to 4.
    m_elapsed = std::clamp(m_elapsed, shownFrom, shownFrom + 1.0f);
    const std::string number = std::to_string(secondsLeft);
    m_badgeText->SetText(number);
    m_status->SetText(m_kind == Kind::RewardedVideo
                          ? Term("test_ad_reward_in", "Reward in {SECONDS} s", {{"SECONDS", number}})
                          : Term("test_ad_close_in", "Close in {SECONDS} s", {{"SECONDS", number}}));
  }

  void EndCountdown() {
    if (m_countdownOver) return;
    // Set before Animate(), which then draws the bars at their lowest height, and the full
    // m_elapsed fills the progress bar. From here on Update() leaves the picture still.
    m_countdownOver = true;
    m_elapsed = static_cast<float>(m_seconds);
    Animate();
    // The badge and the X share a corner, so one goes as the other appears.
    m_badge->GetGameObject().SetActive(false);
    m_close->GetGameObject().SetActive(true);
    m_status->SetText(m_kind == Kind::RewardedVideo
                          ? Term("test_ad_reward_earned", "Reward earned! Tap X to close.")
                          : Term("test_ad_tap_to_close", "Tap X to close."));
  }

  // Off screen at once (no more pointers, back keys or drawing this frame), freed at the
  // end of the frame.
  void Dismiss() {
    m_actions = {};
    // The click handler captures this object, so it is disconnected before the object is
    // destroyed.
    m_closeClicked.Reset();
    GetGameObject().SetActive(false);
    engine::Object::Destroy(GetGameObject());
  }

  bool CountdownOver() const { return m_countdownOver; }
  // Null during the countdown, when the button exists but is inactive.
  engine::ui::Button* CloseButton() const { return m_countdownOver ? m_close.Get() : nullptr; }

 protected:
  // The game reads this to leave the back key and its own screens alone while
  // the ad covers them, as it would with a real network's full-screen ad.
  void OnEnable() override { Orlumi::Services::ExternalServices::Ads::AdsCenter::SetAdOnScreen(true); }
  void OnDestroy() override { Orlumi::Services::ExternalServices::Ads::AdsCenter::SetAdOnScreen(false); }

  void Update() override {
    const engine::Input* input = engine::Input::Instance();
    if (input != nullptr && input->BackPressed()) {
      Press(m_actions.pressBack);
      // The action may have dismissed this screen, so nothing of it is touched afterwards.
      return;
    }
    if (m_countdownOver) return;
    // Real time: the game stops its own clock while an ad plays.
    m_elapsed = std::min(m_elapsed + engine::Time::UnscaledDeltaTime(), static_cast<float>(m_seconds));
    // Reaching m_seconds here does not end the countdown; the X waits for ShowCloseButton().
    Animate();
  }

 private:
  void BuildBackdrop(RectTransform& root) {
    auto& backdrop = AddRect(root, "Backdrop", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    backdrop.Stretch();
    // The only pointer target besides the X: every tap on the ad ends here.
    AddImage(backdrop, kBackdrop, true);
  }

  void BuildHeader(RectTransform& root) {
    auto& header = AddRect(root, "Header", {0.5f, 1}, {0.5f, 1}, {0, -300}, {760, 150});
    AddText(header, Term("test_ad", "TEST AD"), 124, kGold, true);
    // The header reaches from 300 to 450 units below the top edge, so starting at 460 leaves a gap
    // of 10.
    auto& kind = AddRect(root, "Kind", {0.5f, 1}, {0.5f, 1}, {0, -460}, {1000, 90});
    AddText(kind, KindText(m_kind), 60, kSoftText);
    auto& footer = AddRect(root, "Footer", {0.5f, 0}, {0.5f, 0}, {0, 110}, {1000, 60});
    AddText(footer, Term("test_ad_footer", "Simulated ad network"), 38, kTrackText);
  }

  void BuildVideo(RectTransform& root) {
    auto& video = AddRect(root, "Video", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, kVideoCentreY}, kVideoSize);
    AddImage(video, kVideo);
    auto& caption = AddRect(video, "Caption", {0, 1}, {0, 1}, {36, -28}, {700, 60});
    AddText(caption, Term("test_ad_sample", "Sample video"), 40, kSoftText, false, Alignment::UpperLeft);
    // Nine bars and eight gaps: 9 * 64 + 8 * 26 = 784, which fits the 960 of the video. The first
    // bar's centre is at -392 + 32 = -360, each next one is 90 further, and the last is at 360, so
    // the row is centred.
    const float rowWidth = kBarCount * kBarWidth + (kBarCount - 1) * kBarGap;
    for (int i = 0; i < kBarCount; ++i) {
      const float x = -rowWidth / 2 + kBarWidth / 2 + i * (kBarWidth + kBarGap);
      // The pivot is at the bottom edge, so bars grow upwards from 40. The tallest ends at 40 +
      // 380 = 420, below the caption, whose lower edge is at 540 - 28 - 60 = 452.
      auto& bar = AddRect(video, "Bar", {0.5f, 0}, {0.5f, 0}, {x, 40}, {kBarWidth, kBarMin});
      AddImage(bar, kBarColours[i % kBarColours.size()]);
      m_bars[i] = &bar;
    }

    // The video's lower edge is at -270, so the track is centred at -314 and the status line, 110
    // lower, at -424.
    const float trackY = kVideoCentreY - kVideoSize.y / 2 - 44;
    auto& track = AddRect(root, "Progress", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, trackY}, {kVideoSize.x, 22});
    AddImage(track, kTrack);
    auto& fill = AddRect(track, "Fill", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    fill.Stretch();
    m_progress = &AddImage(fill, kGold);
    // A filled image shows a share of itself from the left, so Animate() sets an amount and leaves
    // the rect alone.
    m_progress->SetType(engine::ui::Image::Type::Filled);
    m_progress->SetFillMethod(engine::ui::FillMethod::Horizontal);
    m_progress->SetFillOrigin(engine::ui::FillOrigin::Left);

    auto& status = AddRect(root, "Status", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, trackY - 110}, {1000, 90});
    // Starts empty; SetSecondsLeft() writes the first text at the end of Build.
    m_status = &AddText(status, "", 56, Color::White());
  }

  void BuildCorner(RectTransform& root, const engine::Sprite& disc) {
    auto& badge = AddRect(root, "Countdown", {1, 1}, {1, 1}, kCornerInset, {150, 150});
    AddImage(badge, kBadge).SetSprite(disc);
    auto& badgeLabel = AddRect(badge, "Seconds", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 150});
    m_badgeText = &AddText(badgeLabel, "", 68, Color::White(), true);
    m_badge = &badge;

    // The extra 10 puts both discs on one centre: the badge's is 36 + 75 = 111 units in from the
    // corner, and the larger X's is 26 + 85 = 111.
    auto& close = AddRect(root, "TestAdClose", {1, 1}, {1, 1}, kCornerInset + Vec2{10, 10}, kCloseSize);
    auto& closeImage = AddImage(close, Color::White(), true);
    closeImage.SetSprite(disc);
    auto& cross = AddRect(close, "X", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCloseSize);
    AddText(cross, "X", 88, kCloseInk, true);
    auto& button = close.GetGameObject().AddComponent<engine::ui::Button>();
    // m_actions is read at the time of the click, so after Dismiss() has emptied it a press does
    // nothing.
    m_closeClicked = button.OnClick().Subscribe([this] { Press(m_actions.pressClose); });
    m_close = &button;
    close.GetGameObject().SetActive(false);
  }

  // The stand-in video: bars that bounce like a level meter, and the bar that fills.
  void Animate() {
    // A zero-length ad counts as complete, which also avoids dividing by zero.
    const float progress = m_seconds > 0 ? m_elapsed / static_cast<float>(m_seconds) : 1.0f;
    m_progress->SetFillAmount(progress);
    for (int i = 0; i < kBarCount; ++i) {
      // The sine is mapped to 0..1, giving heights from 60 to 380. Speed and phase differ from bar
      // to bar, so they do not move in step; bar 0 starts at 0.5, a height of 220.
      const float wave =
          m_countdownOver ? 0.0f : 0.5f + 0.5f * std::sin(m_elapsed * (5.0f + 0.7f * i) + 1.3f * i);
      m_bars[i]->SetSizeDelta({kBarWidth, kBarMin + (kBarMax - kBarMin) * wave});
    }
  }

  Kind m_kind = Kind::Interstitial;
  int m_seconds = 0;
  // Seconds of animation shown so far, kept between 0 and m_seconds; both the frames and the
  // countdown ticks move it.
  float m_elapsed = 0.0f;
  bool m_countdownOver = false;
  Actions m_actions;
  std::array<RectTransform*, kBarCount> m_bars{};
  engine::ui::Image* m_progress = nullptr;
  engine::ui::Text* m_status = nullptr;
  engine::ui::Text* m_badgeText = nullptr;
  RectTransform* m_badge = nullptr;
  engine::Handle<engine::ui::Button> m_close;
  Vantor::Utils::Event<>::Subscription m_closeClicked;
};

ScreenTestAdView::ScreenTestAdView() = default;

ScreenTestAdView::~ScreenTestAdView() { TearDown(); }

void ScreenTestAdView::Show(Kind kind, int seconds, Actions actions) {
  // Ends a running ad first, whether drawn or logged, so two are not up together.
  TearDown();
  engine::SceneManager* scenes = engine::SceneManager::TryGet();
  if (scenes == nullptr) {
    engine::Log::Warning("ScreenTestAdView - no scene to draw in, the test ad runs as a log line");
    // Sends the later countdown calls to m_fallback until TearDown() clears it.
    m_usingFallback = true;
    m_fallback.Show(kind, seconds, std::move(actions));
    return;
  }
  engine::GameObject& root = scenes->PersistentScene().CreateObject(kCanvasName);
  // The order matters: Screen::Build casts this object's transform to RectTransform.
  root.AddComponent<engine::ui::RectTransform>();
  root.AddComponent<engine::ui::Canvas>().SetSortOrder(kSortOrder);
  auto& screen = root.AddComponent<Screen>();
  screen.Build(kind, seconds, std::move(actions));
  m_screen = &screen;
  engine::Log::Info(std::string("ScreenTestAdView - test ") +
                    (kind == Kind::RewardedVideo ? "rewarded video" : "interstitial") + " on screen for " +
                    std::to_string(seconds) + " s");
}

void ScreenTestAdView::UpdateCountdown(int secondsLeft) {
  if (m_usingFallback) {
    m_fallback.UpdateCountdown(secondsLeft);
    return;
  }
  if (Screen* screen = LiveScreen()) screen->SetSecondsLeft(secondsLeft);
}

void ScreenTestAdView::ShowCloseButton() {
  if (m_usingFallback) {
    m_fallback.ShowCloseButton();
    return;
  }
  if (Screen* screen = LiveScreen()) screen->EndCountdown();
}

void ScreenTestAdView::Hide() {
  // Without this a second Hide would log another closing line.
  if (!IsShown()) return;
  TearDown();
  engine::Log::Info("ScreenTestAdView - test ad closed");
}

bool ScreenTestAdView::IsShown() const { return m_usingFallback || LiveScreen() != nullptr; }

bool ScreenTestAdView::IsCloseButtonShown() const {
  const Screen* screen = LiveScreen();
  // False while the fallback runs, since no Screen exists then.
  return screen != nullptr && screen->CountdownOver();
}

engine::ui::Button* ScreenTestAdView::CloseButton() const {
  const Screen* screen = LiveScreen();
  return screen != nullptr ? screen->CloseButton() : nullptr;
}

ScreenTestAdView::Screen* ScreenTestAdView::LiveScreen() const {
  Screen* screen = m_screen.Get();
  // A dismissed screen is not freed until the end of the frame, so the handle may still find it;
  // it has to count as gone already.
  if (screen == nullptr || screen->GetGameObject().IsDestroying()) return nullptr;
  return screen;
}

void ScreenTestAdView::TearDown() {
  if (m_usingFallback) {
    // Cleared before the fallback is hidden. With the flag down and the handle empty, a second
    // TearDown() has nothing to do, so Show, Hide and the destructor need not check first.
    m_usingFallback = false;
    m_fallback.Hide();
  }
  if (Screen* screen = LiveScreen()) screen->Dismiss();
  m_screen.Reset();
}

}  // namespace Vantor::Desktop
