/*
 * Draws the two currency pills and animates their numbers when the wallet changes. Build makes the
 * views, Start shows the current amounts and subscribes to the change events, and each event sets
 * a start, a difference and a zeroed clock that a per-frame routine turns into text. A currency
 * has at most one routine running, which a new change re-aims, and both routines read the shared
 * m_timer. The wallet has the last word: a count ends by reading it again.
 */
#include "ui/MoneyTopCanvas.h"

#include <cmath>
#include <string>

#include "data/GameDatas.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GameFonts.h"
#include "ui/GamePalette.h"
#include "ui/MathHelper.h"
#include "ui/ScenePicture.h"
#include "ui/UIParticles.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"
#include "ui/motion/AutoScaleLoop.h"
#include "ui/motion/PositionsLerp.h"

namespace Vantor::Scene::MainScene::UI {

using engine::ui::RectTransform;
using Vantor::UI::AutoScaleLoop;
using Vantor::UI::MathHelper;
using Vantor::UI::UIParticles;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

namespace {

constexpr const char* kCoinIcon = "sprites/ui/coin_icon.svg";
constexpr const char* kGemIcon = "sprites/ui/gem_icon.svg";
constexpr engine::Vec2 kPillSize{440.0f, 128.0f};
constexpr float kIconSize = 120.0f;
constexpr float kNumberSize = 56.0f;
// Shown just under the top edge; hidden, the whole bar sits above it.
constexpr engine::Vec2 kShownPos{0.0f, -UIStyle::kSpaceS};
// Measured to the bar's top edge, where Build puts its pivot: 168 units up brings the bottom edge
// level with the screen top, and kSpaceL lifts it clear.
constexpr engine::Vec2 kHiddenPos{0.0f, MoneyTopCanvas::kBarHeight + UIStyle::kSpaceL};

// The clamp comes before the cast because turning a negative double into an unsigned integer is
// undefined. Three significant digits are kept: with a point as separator, 1239 gives 1.23K and
// 45600000 gives 45.6M.
std::string Amount(double value) {
  return MathHelper::ConvertToEngineeringNotation(static_cast<std::uint64_t>(std::max(0.0, value)), 3, 3);
}

// Zero until the application root is up, so the bar can be built and shown without it.
std::uint64_t Coins() {
  return ApplicationManager::isInitialized() ? ApplicationManager::datas().coins() : 0;
}

std::uint64_t Hard() {
  return ApplicationManager::isInitialized() ? ApplicationManager::datas().hardCurrencies() : 0;
}

// Does not loop on its own: the count routines start and stop it, so a pulse lasts as long as its
// count.
AutoScaleLoop& AddPulse(engine::GameObject& object, float peak) {
  auto& pulse = object.AddComponent<AutoScaleLoop>();
  pulse.SetLoopWhenActive(false);
  pulse.SetScales({1, 1, 1}, {peak, peak, peak});
  pulse.SetSpeed(4.0f);
  return pulse;
}

// Hands a pill's parts over to Build, which keeps them in handles.
struct Pill {
  engine::ui::Text* text;
  AutoScaleLoop* iconPulse;
  AutoScaleLoop* textPulse;
  UIParticles* particles;
};

// One amount: a dark rounded pill, the icon overlapping its left end, the
// number right of it.
Pill BuildPill(engine::Transform& bar, const char* name, float x, const char* icon,
               engine::AssetManager* assets) {
  RectTransform& pill = ViewBuilder::AddRect(bar, name, {0.5f, 0.5f}, {x, 0.0f}, kPillSize);
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(pill, GamePalette::kInk.WithAlpha(0.85f), false), assets,
                             GamePalette::kInk.WithAlpha(0.85f));
  std::optional<engine::Sprite> sprite =
      assets != nullptr ? ScenePicture::TryLoad(assets, icon) : std::nullopt;

  // The centre lies 42 units in from the pill's left end, so 18 of the icon's 120 units stick out
  // past it.
  RectTransform& iconRect =
      ViewBuilder::AddRect(pill.GetTransform(), std::string(name) + "Icon", {0.0f, 0.5f},
                           {kIconSize * 0.35f, 0.0f}, {kIconSize, kIconSize});
  auto& image = ViewBuilder::AddImage(iconRect, engine::Color::White(), false);
  image.SetPreserveAspect(true);
  if (sprite) image.SetSprite(*sprite);
  AutoScaleLoop& iconPulse = AddPulse(iconRect.GetGameObject(), 1.2f);

  // The width leaves out the icon and a margin, and the shift of half an icon centres the number
  // in what remains.
  RectTransform& textRect = ViewBuilder::AddRect(pill.GetTransform(), std::string(name) + "Text",
                                                 {0.5f, 0.5f}, {kIconSize * 0.5f, 0.0f},
                                                 {kPillSize.x - kIconSize - UIStyle::kSpaceM, kPillSize.y});
  engine::ui::Text& text = ViewBuilder::AddText(textRect, "0", kNumberSize, GamePalette::kPaper, true);
  text.SetWrap(false);
  text.SetBestFit(true, UIStyle::kCaptionSize, kNumberSize);
  AutoScaleLoop& textPulse = AddPulse(textRect.GetGameObject(), 1.1f);

  RectTransform& burstRect = ViewBuilder::AddRect(iconRect.GetTransform(), std::string(name) + "Particles",
                                                  {0.5f, 0.5f}, {0, 0}, {1, 1});
  auto& particles = burstRect.GetGameObject().AddComponent<UIParticles>();
  if (sprite) particles.sprite = *sprite;
  particles.size = 56.0f;
  particles.rate = 18.0f;
  particles.speed = 520.0f;
  particles.gravity = -1400.0f;
  particles.lifetime = 0.7f;
  particles.poolSize = 16;
  return {&text, &iconPulse, &textPulse, &particles};
}

}  // namespace

// The rect and canvas go on first, so both are there when Awake builds the bar under them.
MoneyTopCanvas& MoneyTopCanvas::Create(engine::Scene& scene, engine::AssetManager* assets) {
  engine::GameObject& object = scene.CreateObject(kCanvasName);
  object.AddComponent<RectTransform>();
  object.AddComponent<engine::ui::Canvas>().SetSortOrder(kSortOrder);
  return object.AddComponent<MoneyTopCanvas>(assets);
}

void MoneyTopCanvas::Awake() { Build(); }

void MoneyTopCanvas::Build() {
  RectTransform& bar =
      ViewBuilder::AddRect(GetTransform(), "Bar", {0.5f, 1.0f}, kShownPos, {1080.0f, kBarHeight});
  bar.SetPivot({0.5f, 1.0f});
  // The coins on the left, where the eye lands first; gems to the right.
  const Pill coins = BuildPill(bar.GetTransform(), "Coin", -250.0f, kCoinIcon, m_assets);
  const Pill gems = BuildPill(bar.GetTransform(), "Hard", 250.0f, kGemIcon, m_assets);
  m_coinText = coins.text;
  m_IconAutoScaleLoop = coins.iconPulse;
  m_TextAutoScaleLoop = coins.textPulse;
  m_coinParticleSystem = coins.particles;
  m_hardText = gems.text;
  m_hardIconScaleLoop = gems.iconPulse;
  m_hardTextScaleLoop = gems.textPulse;
  m_hardParticleSystem = gems.particles;

  auto& lerp = GetGameObject().AddComponent<Vantor::UI::PositionsLerp>();
  lerp.SetRect(&bar);
  // The order matters: index 0 is hidden and 1 is shown, both here and in SetVisible.
  lerp.SetPoses({kHiddenPos, kShownPos});
  m_posLerp = &lerp;
  lerp.SetPos(m_visible ? 1 : 0, true);
}

void MoneyTopCanvas::Start() {
  m_coinT = kIdle;
  m_hardT = kIdle;
  m_currentCoin = static_cast<double>(Coins());
  m_currentHard = static_cast<double>(Hard());
  InstantUpdateCoinDisplay();
  m_coinSubscription = ApplicationManager::onCoinsChange.Subscribe(
      [this](std::uint64_t oldCoin, std::uint64_t currentCoin) { UpdateCoinsDisplay(oldCoin, currentCoin); });
  m_hardSubscription = ApplicationManager::onHardChange.Subscribe(
      [this](std::uint64_t oldHard, std::uint64_t currentHard) { UpdateHardDisplay(oldHard, currentHard); });
}

// The event callbacks capture this, so they must not outlive the component.
void MoneyTopCanvas::OnDestroy() {
  m_coinSubscription.Reset();
  m_hardSubscription.Reset();
}

void MoneyTopCanvas::SetVisible(bool visible) {
  m_visible = visible;
  if (m_posLerp) m_posLerp->SetPos(visible ? 1 : 0, false);
  InstantUpdateCoinDisplay();
}

// Writes both currencies without counting. A running count is not stopped: its routine overwrites
// the text on its next frame.
void MoneyTopCanvas::InstantUpdateCoinDisplay() {
  if (m_coinText) m_coinText->SetText(Amount(static_cast<double>(Coins())));
  // The leading blank keeps the gem number clear of its icon.
  if (m_hardText) m_hardText->SetText(std::string(" ").append(std::to_string(Hard())));
}

void MoneyTopCanvas::UpdateCoinsDisplay(std::uint64_t oldCoin, std::uint64_t currentCoin) {
  // Checked against the longest duration, not m_timer, which the other currency may have
  // shortened; kIdle lies far above it.
  const bool running = m_coinT < kCountSeconds;
  m_timer = kCountSeconds;
  m_coinT = 0.0f;
  m_startCoin = static_cast<double>(oldCoin);
  // Cast before subtracting: as unsigned values, 100 minus 150 would wrap to a huge gain instead
  // of giving -50.
  m_incCoin = static_cast<double>(currentCoin) - static_cast<double>(oldCoin);
  if (m_incCoin > 0) {
    if (m_coinParticleSystem) m_coinParticleSystem->Play();
  } else {
    if (m_coinParticleSystem) m_coinParticleSystem->Stop();
    m_timer = kDecreaseSeconds;
  }
  // The running routine picks up the new clock and amounts by itself; a second one would advance
  // m_coinT twice a frame.
  if (running) return;
  ++m_coinRoutineStarts;
  StartRoutine(CoinCountRoutine());
}

void MoneyTopCanvas::UpdateHardDisplay(std::uint64_t oldHard, std::uint64_t currentHard) {
  const bool running = m_hardT < kCountSeconds;
  m_timer = kCountSeconds;
  m_hardT = 0.0f;
  m_startHard = static_cast<double>(oldHard);
  m_incHard = static_cast<double>(currentHard) - static_cast<double>(oldHard);
  if (m_incHard > 0) {
    if (m_hardParticleSystem) m_hardParticleSystem->Play();
    // The unsigned subtraction cannot wrap, as this branch is reached only when currentHard is the
    // larger.
    if (currentHard - oldHard == 1) m_timer = kOneGemSeconds;
  } else {
    if (m_hardParticleSystem) m_hardParticleSystem->Stop();
    m_timer = kDecreaseSeconds;
  }
  if (running) return;
  StartRoutine(HardCountRoutine());
}

engine::Routine MoneyTopCanvas::CoinCountRoutine() {
  if (m_IconAutoScaleLoop) m_IconAutoScaleLoop->StartLoop();
  if (m_TextAutoScaleLoop) m_TextAutoScaleLoop->StartLoop();
  // m_timer is read afresh on every pass, so a change in either currency can shorten or stretch
  // this count midway.
  while (m_coinT < m_timer) {
    // Going from 100 to 175, at 0.875 of 1.75 seconds this comes to 137.5 and shows 137.
    m_currentCoin = std::trunc(m_startCoin + m_coinT / m_timer * m_incCoin);
    if (m_coinText) m_coinText->SetText(Amount(m_currentCoin));
    co_await engine::NextFrame();
    m_coinT += engine::Time::DeltaTime();
  }
  // Marks the count as over, so the next change starts a new routine.
  m_coinT = kIdle;
  // The loop ends before drawing the full amount, so the last text is taken from the wallet
  // itself.
  if (m_coinText) m_coinText->SetText(Amount(static_cast<double>(Coins())));
  if (m_IconAutoScaleLoop) m_IconAutoScaleLoop->StopLoop();
  if (m_TextAutoScaleLoop) m_TextAutoScaleLoop->StopLoop();
  if (m_coinParticleSystem) m_coinParticleSystem->Stop();
}

// Runs on its own clock, m_hardT, so gems and coins can count at the same time.
engine::Routine MoneyTopCanvas::HardCountRoutine() {
  if (m_hardIconScaleLoop) m_hardIconScaleLoop->StartLoop();
  if (m_hardTextScaleLoop) m_hardTextScaleLoop->StartLoop();
  while (m_hardT < m_timer) {
    m_currentHard = std::trunc(m_startHard + m_hardT / m_timer * m_incHard);
    if (m_hardText) m_hardText->SetText(Amount(m_currentHard));
    co_await engine::NextFrame();
    m_hardT += engine::Time::DeltaTime();
  }
  m_hardT = kIdle;
  if (m_hardText) m_hardText->SetText(Amount(static_cast<double>(Hard())));
  if (m_hardIconScaleLoop) m_hardIconScaleLoop->StopLoop();
  if (m_hardTextScaleLoop) m_hardTextScaleLoop->StopLoop();
  if (m_hardParticleSystem) m_hardParticleSystem->Stop();
}

// The empty string is static because a reference is returned: it has to outlive the call when
// there is no text.
const std::string& MoneyTopCanvas::CoinText() const {
  static const std::string kNone;
  return m_coinText ? m_coinText->GetText() : kNone;
}

const std::string& MoneyTopCanvas::HardText() const {
  static const std::string kNone;
  return m_hardText ? m_hardText->GetText() : kNone;
}

bool MoneyTopCanvas::IsCoinEffectPlaying() const {
  return m_coinParticleSystem && m_coinParticleSystem->IsPlaying();
}
bool MoneyTopCanvas::IsHardEffectPlaying() const {
  return m_hardParticleSystem && m_hardParticleSystem->IsPlaying();
}
// The icon alone stands for both pulses, since the routine starts and stops icon and number
// together.
bool MoneyTopCanvas::IsCoinPulsing() const { return m_IconAutoScaleLoop && m_IconAutoScaleLoop->IsActive(); }
bool MoneyTopCanvas::IsHardPulsing() const { return m_hardIconScaleLoop && m_hardIconScaleLoop->IsActive(); }

}  // namespace Vantor::Scene::MainScene::UI
