/*
 * Builds the police station screen in code, keeps it in step with the saved game data, and turns
 * the player's taps into purchases, reward videos and hourly gem payments. Awake lays out the
 * widgets with placeholder texts; a real opening then runs Init, which announces the focus to the
 * station scene and refreshes the displays. From there Update drives the countdown each frame, and
 * an hour that has run out opens the gem popup, whose closing starts the next hour. The timer and
 * the collect button share one flag, m_isPopUpShown, so that a second popup is not opened over the
 * first. Leaving announces the loss of focus once, whether through the back button or because the
 * panel was disabled.
 */
#include "station/PoliceStationPanel.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "cases/FXManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "input/SlideArea.h"
#include "root/ApplicationManager.h"
#include "services/analytics/AnalyticsCenter.h"
#include "station/GemPopUp.h"
#include "station/PoliceStationManager.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"
#include "ui/GameFonts.h"
#include "ui/GamePalette.h"
#include "ui/MathHelper.h"
#include "ui/MoneyTopCanvas.h"
#include "ui/PushButton.h"
#include "ui/ScenePicture.h"
#include "ui/UIParticles.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"

namespace Vantor::Scene::MainScene::UI {

namespace Analytics = Orlumi::Services::ExternalServices::Analytics;
using engine::ui::RectTransform;
using Vantor::UI::MathHelper;
using Vantor::UI::PushButton;
using Vantor::UI::UIParticles;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

namespace {

// Anchors are fractions of the parent, x from the left and y from the bottom, so the offsets given
// with kTop are negative to go down.
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kBottom{0.5f, 0.0f};
constexpr engine::Vec2 kTop{0.5f, 1.0f};
constexpr engine::Vec2 kCardSize{1000.0f, 640.0f};
constexpr float kCardY = 350.0f;
constexpr float kRingSize = 230.0f;
constexpr float kVideoButtonsY = 770.0f;
constexpr engine::Vec2 kVideoButtonSize{470.0f, 150.0f};

constexpr const char* kGemIcon = "sprites/ui/gem_icon.svg";
constexpr const char* kCoinIcon = "sprites/ui/coin_icon.svg";
constexpr const char* kRing = "sprites/station/timer_ring.svg";
constexpr const char* kSpark = "sprites/fx/spark.svg";
constexpr const char* kCoin = "sprites/fx/coin.svg";

// Empty when the picture can't be loaded. Callers must test the result, and each picks its own
// fallback: a hidden icon, an untextured image or an empty sprite.
std::optional<engine::Sprite> Picture(engine::AssetManager* assets, const char* path) {
  return ScenePicture::TryLoad(assets, path);
}

engine::ui::Image& AddIcon(engine::Transform& parent, const char* name, engine::Vec2 anchor, engine::Vec2 pos,
                           engine::Vec2 size, engine::AssetManager* assets, const char* path) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, anchor, pos, size);
  auto& image = ViewBuilder::AddImage(rect, engine::Color::White(), false);
  image.SetPreserveAspect(true);
  if (auto sprite = Picture(assets, path)) {
    image.SetSprite(*sprite);
  } else {
    // The image starts out white, so a missing picture hides it instead of leaving a blank white
    // box in the layout.
    image.SetEnabled(false);
  }
  return image;
}

// A single line that shrinks to fit instead of wrapping: the size may range from kCaptionSize up
// to fontSize. Passing kCaptionSize itself leaves one size and so no room to shrink.
engine::ui::Text& AddLabel(engine::Transform& parent, const char* name, engine::Vec2 anchor, engine::Vec2 pos,
                           engine::Vec2 size, const std::string& text, float fontSize, engine::Color color) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, anchor, pos, size);
  auto& label = ViewBuilder::AddText(rect, text, fontSize, color, true);
  label.SetWrap(false);
  label.SetBestFit(true, UIStyle::kCaptionSize, fontSize);
  return label;
}

// A one-shot burst: with no looping and a rate of 0, nothing comes out until Play is called. The
// pool holds 18, the same as the burst, so raise both together or part of a burst has no particle
// to use.
UIParticles& AddParticles(engine::Transform& parent, const char* name, engine::AssetManager* assets,
                          const char* picture) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, kCentre, {0, 0}, {1, 1});
  auto& particles = rect.GetGameObject().AddComponent<UIParticles>();
  if (auto sprite = Picture(assets, picture)) particles.sprite = *sprite;
  particles.looping = false;
  particles.rate = 0.0f;
  particles.burst = 18.0f;
  particles.poolSize = 18;
  particles.size = 56.0f;
  particles.spread = 180.0f;
  particles.gravity = -600.0f;
  particles.speed = 600.0f;
  particles.lifetime = 0.8f;
  return particles;
}

// Pads to two digits, so 7 gives "07". Made for minutes and seconds below 60; the buffer has room
// for seven characters.
std::string Digits2(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

// The asset manager goes in through the constructor because Build needs it for its pictures and
// buttons as soon as Awake runs.
PoliceStationPanel& PoliceStationPanel::Create(engine::Transform& parent, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "PoliceStationPanel");
  return rect.GetGameObject().AddComponent<PoliceStationPanel>(assets);
}

// Dashes mean no part is built yet, so no hour is running; zero and negative times both read
// 00:00. For example 125 seconds gives 125 / 60 = 2 and 125 % 60 = 5, so "02:05", and 3599 gives
// "59:59".
std::string PoliceStationPanel::CountdownText(std::int32_t level, std::int32_t secondsLeft) {
  if (level <= 0) return "--:--";
  if (secondsLeft <= 0) return "00:00";
  // Minutes of the hour: a full hour left reads 00:00, as a clock's face would.
  const int minutes = (secondsLeft / 60) % 60;
  return Digits2(minutes) + ":" + Digits2(secondsLeft % 60);
}

void PoliceStationPanel::Awake() { Build(); }

void PoliceStationPanel::Build() {
  engine::Transform& root = GetTransform();
  // The station shows through the middle; the finger drags it along the street.
  SlideArea& drag = SlideArea::Create(root, "StationDrag");
  drag.horizontalOnly = true;
  // Kept so that Init can hand it to the station manager, which may not exist yet when the panel
  // is built.
  m_slideArea = &drag;
  BuildHeader(root);
  BuildVideoButtons(root);
  BuildCard(root);
}

void PoliceStationPanel::BuildHeader(engine::Transform& root) {
  PushButton& back = UIStyle::CreateButton(root, "BackButton", ViewBuilder::Term("back", "Back"),
                                           UIStyle::ButtonKind::Secondary, m_assets, {260.0f, 128.0f});
  auto& backRect = static_cast<RectTransform&>(back.GetTransform());
  // Both anchors sit on the top left corner, so the position below is measured from there: 170 to
  // the right and 255 down.
  backRect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  backRect.SetAnchoredPosition({170.0f, -255.0f});
  // No click subscription is taken here, unlike the other buttons: the base panel is given the
  // button, and leaving is handled in OnBackButtonPressed.
  SetBackButton(&back);

  RectTransform& plate = ViewBuilder::AddRect(root, "TitlePlate", kTop, {110.0f, -255.0f}, {640.0f, 128.0f});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(plate, GamePalette::kInk, false), m_assets,
                             GamePalette::kInk.WithAlpha(0.85f));
  auto& title = AddLabel(plate.GetTransform(), "Title", kCentre, {0, 0}, {600.0f, 110.0f},
                         ViewBuilder::Term("station_title", "Police station"), UIStyle::kHeadlineSize,
                         GamePalette::kPaper);
  UIStyle::StyleHeadline(title, GamePalette::kPaper);
  // Set once more after StyleHeadline, so that this size range holds whatever the style has put in
  // its place.
  title.SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kHeadlineSize);
}

void PoliceStationPanel::BuildVideoButtons(engine::Transform& root) {
  // The "0" is a placeholder; UpdateButtonsDisplay writes the reward amount before the screen is
  // used.
  PushButton& free = UIStyle::CreateButton(root, "FreeCoinsButton", "0", UIStyle::ButtonKind::Video, m_assets,
                                           kVideoButtonSize);
  auto& freeRect = static_cast<RectTransform&>(free.GetTransform());
  freeRect.SetAnchors(kBottom, kBottom);
  // This button and the next stand 255 to either side of the middle. Their centres are 510 apart
  // and they are 470 wide, which leaves a gap of 40; widening them means moving both.
  freeRect.SetAnchoredPosition({-255.0f, kVideoButtonsY});
  m_rewardedButton = &free;
  m_rewardedParticleSystem = &AddParticles(free.GetTransform(), "FreeCoinsParticles", m_assets, kCoin);
  // The subscription is stored in a member because the callback captures this: OnDestroy has to be
  // able to drop it.
  m_freeClicked = free.AddOnClick([this] { OnFreeCoinsButton(); });

  PushButton& collect =
      UIStyle::CreateButton(root, "CollectAllButton", ViewBuilder::Term("station_collect_now", "Collect now"),
                            UIStyle::ButtonKind::Video, m_assets, kVideoButtonSize);
  auto& collectRect = static_cast<RectTransform&>(collect.GetTransform());
  collectRect.SetAnchors(kBottom, kBottom);
  collectRect.SetAnchoredPosition({255.0f, kVideoButtonsY});
  m_collectAllRewardedButton = &collect;
  m_collectClicked = collect.AddOnClick([this] { OnCollectAllButton(); });
}

// Lays out the card and keeps handles to the widgets that change later. The texts and fills given
// here are starting values, overwritten by UpdateDisplays when the screen opens.
void PoliceStationPanel::BuildCard(engine::Transform& root) {
  RectTransform& card = ViewBuilder::AddRect(root, "Card", kBottom, {0.0f, kCardY}, kCardSize);
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(card, GamePalette::kPaper, true), m_assets,
                             GamePalette::kPaper);
  engine::Transform& page = card.GetTransform();

  // The hour: a ring filling round the gem, the countdown under it.
  RectTransform& ring =
      ViewBuilder::AddRect(page, "TimerRing", {0.0f, 1.0f}, {180.0f, -165.0f}, {kRingSize, kRingSize});
  auto& track = ViewBuilder::AddImage(ring, GamePalette::kMist, false);
  if (auto sprite = Picture(m_assets, kRing)) track.SetSprite(*sprite);
  // The fill uses the same ring picture as the track and is stretched over it, so the gold part
  // covers the grey one exactly as it grows.
  RectTransform& fillRect = ViewBuilder::AddStretched(ring.GetTransform(), "Fill");
  auto& fill = ViewBuilder::AddImage(fillRect, GamePalette::kGold, false);
  if (auto sprite = Picture(m_assets, kRing)) fill.SetSprite(*sprite);
  fill.SetType(engine::ui::Image::Type::Filled);
  fill.SetFillMethod(engine::ui::FillMethod::Radial360);
  fill.SetFillOrigin(engine::ui::FillOrigin::Top);
  fill.SetFillClockwise(true);
  // Grows clockwise from the top, from 0 to 1 over the hour; UpdateTimerDisplay sets the amount
  // from the station's CycleProgress.
  fill.SetFillAmount(0.0f);
  m_nextProfitTimerImgFill = &fill;
  AddIcon(ring.GetTransform(), "Gem", kCentre, {0, 4}, {110, 110}, m_assets, kGemIcon);
  m_timerParticleSystem = &AddParticles(ring.GetTransform(), "TierParticles", m_assets, kSpark);

  auto& timer = AddLabel(page, "Timer", {0.0f, 1.0f}, {180.0f, -330.0f}, {260.0f, 70.0f}, "--:--",
                         UIStyle::kBodySize, GamePalette::kInk);
  timer.SetFont(nullptr);
  m_nextProfitTimerText = &timer;

  // What each hour brings.
  auto& caption = AddLabel(page, "HourlyCaption", {0.0f, 1.0f}, {600.0f, -80.0f}, {560.0f, 56.0f},
                           ViewBuilder::Term("station_hourly", "Gems every hour"), UIStyle::kCaptionSize,
                           GamePalette::kSlate);
  UIStyle::StyleCaption(caption, GamePalette::kSlate);
  AddIcon(page, "ProfitGem", {0.0f, 1.0f}, {470.0f, -175.0f}, {100, 100}, m_assets, kGemIcon);
  auto& profit = AddLabel(page, "Profit", {0.0f, 1.0f}, {650.0f, -175.0f}, {260.0f, 110.0f}, "0",
                          UIStyle::kTitleSize, GamePalette::kInk);
  profit.SetFont(Vantor::UI::GameFonts::Display());
  profit.SetAlignment(engine::ui::Alignment::MiddleLeft);
  m_nextProfitAmountText = &profit;
  m_upgradeProfitsText = &AddLabel(page, "UpgradeProfits", {0.0f, 1.0f}, {600.0f, -270.0f}, {560.0f, 56.0f},
                                   ViewBuilder::Term("station_upgrade_hint", "Each new part adds one"),
                                   UIStyle::kCaptionSize, GamePalette::kSlate);
  UIStyle::StyleCaption(*m_upgradeProfitsText, GamePalette::kSlate);

  // The tier gauge: four parts a tier.
  RectTransform& gauge = ViewBuilder::AddRect(page, "TierGauge", kTop, {40.0f, -400.0f}, {560.0f, 44.0f});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(gauge, GamePalette::kInk, false), m_assets,
                             GamePalette::kInk);
  // The bar is 20 narrower and 18 lower than its plate, so a dark rim of 10 at the ends and 9
  // above and below stays visible. Keep those margins when resizing either one.
  RectTransform& bar = ViewBuilder::AddRect(gauge.GetTransform(), "Fill", kCentre, {0, 0}, {540.0f, 26.0f});
  auto& barImage = ViewBuilder::AddImage(bar, GamePalette::kGold, false);
  barImage.SetType(engine::ui::Image::Type::Filled);
  barImage.SetFillMethod(engine::ui::FillMethod::Horizontal);
  barImage.SetFillOrigin(engine::ui::FillOrigin::Left);
  barImage.SetFillAmount(0.0f);
  m_upgradeProgressionFillBar = &barImage;
  m_previousLevelText = &AddLabel(page, "PreviousLevel", kTop, {-330.0f, -400.0f}, {160.0f, 70.0f}, "Lv1",
                                  UIStyle::kBodySize, GamePalette::kSteel);
  m_nextLevelText = &AddLabel(page, "NextLevel", kTop, {410.0f, -400.0f}, {160.0f, 70.0f}, "Lv2",
                              UIStyle::kBodySize, GamePalette::kSteel);
  for (auto* text : {m_previousLevelText.Get(), m_nextLevelText.Get()}) {
    text->SetFont(Vantor::UI::GameFonts::Display());
  }

  // Buying the next part: the price beside a coin.
  PushButton& upgrade = UIStyle::CreateButton(page, "UpgradeButton", "0", UIStyle::ButtonKind::Primary,
                                              m_assets, {720.0f, 150.0f});
  auto& upgradeRect = static_cast<RectTransform&>(upgrade.GetTransform());
  upgradeRect.SetAnchors(kBottom, kBottom);
  upgradeRect.SetAnchoredPosition({0.0f, 115.0f});
  // A missing coin picture falls back to an empty sprite, so the button is still built and can be
  // used.
  upgrade.SetIcon(Picture(m_assets, kCoinIcon).value_or(engine::Sprite{}));
  m_upgradeButton = &upgrade;
  // Kept for reading the label back in UpgradeLabel; the text itself is changed through the button
  // in UpdateButtonsDisplay.
  m_upgradePriceText = upgrade.Label();
  m_upgradeClicked = upgrade.AddOnClick([this] { OnUpgradeButton(); });

  // Two markers hang on the button: this dot shows whenever the next part can be paid for, and the
  // tilted tag below it joins in for the very first part.
  RectTransform& dot = ViewBuilder::AddRect(upgrade.GetTransform(), "UpgradeAvailable", {1.0f, 1.0f},
                                            {-18.0f, -18.0f}, {56.0f, 56.0f});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(dot, GamePalette::kButtonDanger, false), m_assets,
                             GamePalette::kButtonDanger);
  m_upgradeAvailable = &dot.GetGameObject();
  RectTransform& first = ViewBuilder::AddRect(upgrade.GetTransform(), "UpgradeAvailableFirstTime",
                                              {0.0f, 0.5f}, {40.0f, 0.0f}, {200.0f, 70.0f});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(first, GamePalette::kButtonDanger, false), m_assets,
                             GamePalette::kButtonDanger);
  auto& firstText =
      AddLabel(first.GetTransform(), "Label", kCentre, {0, 0}, {180.0f, 60.0f},
               ViewBuilder::Term("station_build", "Build!"), UIStyle::kCaptionSize, GamePalette::kPaper);
  firstText.SetFont(Vantor::UI::GameFonts::Display());
  first.SetLocalEulerAngles({0, 0, 8.0f});
  m_upgradeAvailableFirstTime = &first.GetGameObject();
}

void PoliceStationPanel::OnEnable() {
  AUIPanel::OnEnable();
  // Built visible, then hidden by its manager: only a real opening counts.
  if (UIManager() == nullptr) return;
  // Must come before Init, whose refresh may open the popup at once when the hour is already over.
  // Clearing the flag afterwards would forget that popup, and the next Update would open another.
  m_isPopUpShown = false;
  Init();
}

void PoliceStationPanel::OnDisable() {
  AUIPanel::OnDisable();
  StopAllRoutines();
  // Stopping the routines can cut GaugeRoutine short before its last line, so its flag is cleared
  // here instead.
  m_gaugeAnimating = false;
  // However the screen goes away, the station goes with it.
  if (m_focused) {
    m_focused = false;
    onPoliceStationFocus.Invoke(false);
  }
}

// The click callbacks hold a plain this, so their subscriptions are given up before the panel goes
// away.
void PoliceStationPanel::OnDestroy() {
  m_upgradeClicked = {};
  m_freeClicked = {};
  m_collectClicked = {};
}

// Reads 0 when the application isn't initialised, the same as a station with nothing built, so
// callers need no separate case.
std::int32_t PoliceStationPanel::Level() const {
  return ApplicationManager::isInitialized() ? ApplicationManager::datas().policeStationLevel() : 0;
}

void PoliceStationPanel::Init() {
  if (!ApplicationManager::isInitialized()) return;
  GameDatas& datas = ApplicationManager::datas();
  // A built station with no collect time gets a full hour from now. Left at 0, the time would read
  // as long past and the gems would be offered straight away.
  if (datas.policeStationLevel() > 0 && datas.nextCollectTime() == 0) {
    datas.SetNextCollectTime(ApplicationManager::utcTime() + PoliceStationManager::kCollectSeconds);
  }
  // Handed over before the focus event, so the drag surface is in place when the station reacts to
  // being shown. Without a station in the scene the rest of the screen still opens.
  if (PoliceStationManager* station = PoliceStationManager::Instance())
    station->SetSlideArea(m_slideArea.Get());
  m_focused = true;
  onPoliceStationFocus.Invoke(true);
  if (Vantor::UI::AUIManager* manager = UIManager()) manager->ShowTopCanvas<MoneyTopCanvas>();
  UpdateDisplays();
}

void PoliceStationPanel::UpdateDisplays() {
  UpdateButtonsDisplay();
  UpdateTimerDisplay();
  // No animation on opening: the gauge jumps to the saved level, and the moving version is kept
  // for a purchase.
  UpdateProgressionBar(false);
  UpdateProfitAmountText();
}

void PoliceStationPanel::UpdateButtonsDisplay() {
  if (!ApplicationManager::isInitialized()) return;
  const std::int32_t level = Level();
  if (m_rewardedButton) {
    const std::string amount =
        MathHelper::ConvertToEngineeringNotation(ApplicationManager::GetFreeMoneyRVReward(), 3, 3);
    m_rewardedButton->SetText(
        std::string("+").append(amount).append(" ").append(ViewBuilder::Term("coins", "coins")));
  }
  // The hourly payment equals the level, so at level 0 there would be nothing to collect.
  if (m_collectAllRewardedButton) m_collectAllRewardedButton->GetGameObject().SetActive(level > 0);
  const PoliceStationManager* station = PoliceStationManager::Instance();
  // Without the station's scene nothing can be built.
  const int maxLevel = station != nullptr ? station->MaxLevel() : 0;
  bool clickable = false;
  bool marker = false;
  bool firstTime = false;
  std::string label = ViewBuilder::Term("max", "max");
  // MaxLevel is the total number of parts. With 12 parts, level 11 still shows a price and level
  // 12 falls through to "max" with the button disabled; a missing station gives a maximum of 0 and
  // ends up the same way.
  if (level < maxLevel) {
    const std::uint64_t price = ApplicationManager::GetCurrentPoliceStationUpgradeCost();
    label = MathHelper::ConvertToEngineeringNotation(price, 3, 3);
    // Having exactly the price is enough, matching the test in OnUpgradeButton.
    clickable = ApplicationManager::datas().coins() >= price;
    marker = clickable;
    firstTime = clickable && level == 0;
  }
  if (m_upgradeButton) {
    m_upgradeButton->SetText(label);
    m_upgradeButton->SetIsInteractable(clickable);
  }
  if (m_upgradeAvailable) m_upgradeAvailable->SetActive(marker);
  if (m_upgradeAvailableFirstTime) m_upgradeAvailableFirstTime->SetActive(firstTime);
}

void PoliceStationPanel::Update() {
  AUIPanel::Update();
  UpdateTimerDisplay();
}

// Runs each frame from Update as well as on refresh, and besides drawing the countdown it is what
// notices the end of the hour and opens the popup.
void PoliceStationPanel::UpdateTimerDisplay() {
  if (!ApplicationManager::isInitialized()) return;
  const std::int32_t level = Level();
  if (level <= 0) {
    if (m_nextProfitTimerText) m_nextProfitTimerText->SetText(CountdownText(level, 0));
    if (m_nextProfitTimerImgFill) m_nextProfitTimerImgFill->SetFillAmount(0.0f);
    return;
  }
  const std::uint32_t next = ApplicationManager::datas().nextCollectTime();
  const std::int32_t left = PoliceStationManager::CollectTimeLeft(next, ApplicationManager::utcTime());
  if (m_nextProfitTimerText) m_nextProfitTimerText->SetText(CountdownText(level, left));
  if (m_nextProfitTimerImgFill) {
    m_nextProfitTimerImgFill->SetFillAmount(
        PoliceStationManager::CycleProgress(next, ApplicationManager::utcTime()));
  }
  // The time left stays at or below 0 until the popup is closed, so without the flag a new popup
  // would open each frame. The flag is set even if ShowGemPopUp finds no popup to open, which
  // keeps its warning from repeating each frame too.
  if (left > 0 || m_isPopUpShown) return;
  m_isPopUpShown = true;
  ShowGemPopUp(level);
}

// False without a station in the scene, so the gauge then shows the ordinary tier for the level,
// even though the upgrade button reads "max".
bool PoliceStationPanel::IsComplete(std::int32_t level) const {
  const PoliceStationManager* station = PoliceStationManager::Instance();
  return station != nullptr && level >= station->MaxLevel();
}

void PoliceStationPanel::WriteTierTexts(std::int32_t level) {
  // A complete station has no next tier: its last one stays full, next to "max".
  const bool complete = IsComplete(level);
  // At the end of a tier the level itself already counts towards the next one, so a complete
  // station asks for the tier of its last part, level - 1.
  const int tier = complete ? Tier(level - 1) : Tier(level);
  if (m_previousLevelText) m_previousLevelText->SetText("Lv" + std::to_string(tier));
  if (m_nextLevelText)
    m_nextLevelText->SetText(complete ? ViewBuilder::Term("max", "max") : "Lv" + std::to_string(tier + 1));
  UpdateProfitAmountText();
}

// Shows how far the level is into its tier. A complete station is forced to 1, since it has no
// further tier to start from empty. With animate the texts are left to GaugeRoutine, which changes
// them at the right moment.
void PoliceStationPanel::UpdateProgressionBar(bool animate) {
  const std::int32_t level = Level();
  m_fillTarget = IsComplete(level) ? 1.0f : TierFill(level);
  if (!animate) {
    if (m_upgradeProgressionFillBar) m_upgradeProgressionFillBar->SetFillAmount(m_fillTarget);
    WriteTierTexts(level);
    return;
  }
  StartRoutine(GaugeRoutine(m_fillTarget, level));
}

// Only moves the bar upwards, adding speed times frame time to a local value and clamping what is
// drawn. From 0.45 towards 0.5 with a step of 0.1 the sum is 0.55, and 0.5 is drawn. If the bar is
// already at or past the aim, the loop is skipped and the aim is set at once. The speed has to be
// positive for the loop to end.
engine::Routine PoliceStationPanel::FillTo(float aim) {
  float fill = GaugeFill();
  while (fill < aim) {
    fill += engine::Time::DeltaTime() * m_upgradeGaugeIncSpeed;
    if (m_upgradeProgressionFillBar) m_upgradeProgressionFillBar->SetFillAmount(std::min(fill, aim));
    co_await engine::NextFrame();
  }
  if (m_upgradeProgressionFillBar) m_upgradeProgressionFillBar->SetFillAmount(aim);
}

engine::Routine PoliceStationPanel::GaugeRoutine(float target, std::int32_t level) {
  m_gaugeAnimating = true;
  // A target below the present fill means the purchase crossed into a new tier. With the bar at
  // 0.75 and a target of 0, it first runs up to 1, then restarts from empty; from 0.25 to 0.5 it
  // simply grows.
  const bool tierDone = target < GaugeFill();
  // Within a tier the texts change at once. When a tier is completed they wait until the bar is
  // full, so the old tier's name stays beside it while it fills.
  if (!tierDone) WriteTierTexts(level);
  co_await FillTo(tierDone ? 1.0f : target);
  if (tierDone) {
    WriteTierTexts(level);
    // The bar has to be emptied before the second FillTo, which can't move down gradually: from 1
    // it would jump straight to the target.
    if (m_upgradeProgressionFillBar) m_upgradeProgressionFillBar->SetFillAmount(0.0f);
    if (m_timerParticleSystem) m_timerParticleSystem->Play();
    // Counts the bursts, whether or not a particle system was there to play them.
    ++m_tierEffects;
    co_await FillTo(target);
  } else if (target >= 1.0f) {
    // The last part fills the last tier for good.
    if (m_timerParticleSystem) m_timerParticleSystem->Play();
    ++m_tierEffects;
  }
  m_gaugeAnimating = false;
}

// The gems of an hour are the level itself: level 5 shows "5", and the same number is passed to
// ShowGemPopUp.
void PoliceStationPanel::UpdateProfitAmountText() {
  if (m_nextProfitAmountText) m_nextProfitAmountText->SetText(std::to_string(Level()));
}

// Offers the gems and leaves the next hour to the popup's closing. The popup type is checked
// first, so a manager without it gives a warning and the collect time stays as it was.
void PoliceStationPanel::ShowGemPopUp(int gemToEarn) {
  Vantor::UI::AUIManager* manager = UIManager();
  if (manager == nullptr || !manager->HasPopup(Vantor::UI::UIViewType::Of<GemPopUp>())) {
    engine::Log::Warning("PoliceStationPanel - no gem popup to pay the hour");
    return;
  }
  auto& popup = manager->OpenPopup<GemPopUp>();
  popup.Init(gemToEarn);
  // A handle instead of this, because the panel may be gone by the time the popup closes. The hour
  // is restarted either way; only the flag needs the panel.
  engine::Handle<PoliceStationPanel> self(this);
  popup.onClosed.push_back([self] {
    if (ApplicationManager::isInitialized()) {
      // Counts from the moment of closing, not from the old deadline, so hours spent away don't
      // add up: after five hours at level 3, one payment of 3 is offered. The new time is written
      // before the flag is cleared, so the next timer refresh finds an hour left and opens
      // nothing.
      ApplicationManager::datas().SetNextCollectTime(ApplicationManager::utcTime() +
                                                     PoliceStationManager::kCollectSeconds);
    }
    if (PoliceStationPanel* panel = self.Get()) panel->m_isPopUpShown = false;
  });
}

// Checks the price again instead of relying on the button's state, which dates from the last
// refresh.
void PoliceStationPanel::OnUpgradeButton() {
  if (FXManager::IsFading() || !ApplicationManager::isInitialized()) return;
  GameDatas& datas = ApplicationManager::datas();
  const std::uint64_t price = ApplicationManager::GetCurrentPoliceStationUpgradeCost();
  if (datas.coins() < price) return;
  // The first part starts the hour. This has to be tested before the level goes up below, since
  // afterwards it is no longer 0.
  if (datas.policeStationLevel() == 0) {
    datas.SetNextCollectTime(ApplicationManager::utcTime() + PoliceStationManager::kCollectSeconds);
  }
  ApplicationManager::RemoveCoins(price);
  datas.SetPoliceStationLevel(datas.policeStationLevel() + 1);
  ApplicationManager::AddHardCurrency(1, true);
  // Sent after the level is stored, so listeners that read it, and the refreshes below, see the
  // new part. The price was read earlier for the opposite reason: it belongs to the level before
  // the purchase.
  onPoliceStationUpgrade.Invoke();
  UpdateButtonsDisplay();
  UpdateProgressionBar(true);
  Analytics::AnalyticsParameters parameters;
  parameters.Set(kLevelParameter, static_cast<int>(datas.policeStationLevel()));
  Analytics::AnalyticsCenter::SendEvent(kUpgradedEvent, std::move(parameters), Analytics::kGameEventsMask);
}

void PoliceStationPanel::OnFreeCoinsButton() {
  if (FXManager::IsFading()) return;
  // The video may finish after the panel is gone, so the callback goes through a handle and does
  // nothing in that case.
  engine::Handle<PoliceStationPanel> self(this);
  ASceneManager* scene = ApplicationManager::currentSceneManager();
  const bool requested = scene != nullptr && scene->ShowRewardedVideo(
                                                 [self](RewardedVideoEvent event) {
                                                   if (PoliceStationPanel* panel = self.Get())
                                                     panel->OnFreeMoneyVideo(event);
                                                 },
                                                 kFreeMoneyPlacement);
  // With no scene manager, or when the video can't be requested, the failure is reported here, so
  // both outcomes end in the same handler.
  if (!requested) OnFreeMoneyVideo(RewardedVideoEvent::Failed);
}

void PoliceStationPanel::OnFreeMoneyVideo(RewardedVideoEvent event) {
  // Other events of the video are passed over; a failure pays nothing and just refreshes the
  // buttons.
  if (event != RewardedVideoEvent::Rewarded && event != RewardedVideoEvent::Failed) return;
  if (event == RewardedVideoEvent::Rewarded && ApplicationManager::isInitialized()) {
    ApplicationManager::AddCoins(ApplicationManager::GetFreeMoneyRVReward(), true);
    if (m_rewardedParticleSystem) m_rewardedParticleSystem->Play();
    if (FXManager* fx = FXManager::Instance()) fx->PlayMoney(true);
  }
  UpdateButtonsDisplay();
}

void PoliceStationPanel::OnCollectAllButton() {
  if (FXManager::IsFading()) return;
  engine::Handle<PoliceStationPanel> self(this);
  ASceneManager* scene = ApplicationManager::currentSceneManager();
  const bool requested = scene != nullptr && scene->ShowRewardedVideo(
                                                 [self](RewardedVideoEvent event) {
                                                   if (PoliceStationPanel* panel = self.Get())
                                                     panel->OnCollectAllVideo(event);
                                                 },
                                                 kCollectAllPlacement);
  if (!requested) OnCollectAllVideo(RewardedVideoEvent::Failed);
}

// Pays a full hour early. Closing the popup sets a new hour, so with 40 minutes left the player
// gets the gems now and the countdown returns to 60.
void PoliceStationPanel::OnCollectAllVideo(RewardedVideoEvent event) {
  if (event != RewardedVideoEvent::Rewarded && event != RewardedVideoEvent::Failed) return;
  // The hour may have run out during the video and opened the popup already; in that case no
  // second one is opened.
  if (event == RewardedVideoEvent::Rewarded && !m_isPopUpShown) {
    m_isPopUpShown = true;
    ShowGemPopUp(Level());
  }
  UpdateButtonsDisplay();
}

// Leaves once the fade has covered the screen, or straight away when there is no FXManager. A
// press during a fade is ignored, so leaving can't be started twice.
void PoliceStationPanel::OnBackButtonPressed() {
  if (FXManager::IsFading()) return;
  FXManager* fx = FXManager::Instance();
  if (fx == nullptr) {
    OnFadeInFinish();
    return;
  }
  engine::Handle<PoliceStationPanel> self(this);
  // Added before FadeIn is called, so that the end of the fade can't come before there is anything
  // to hear it.
  fx->onFadeInFinished.push_back([self] {
    if (PoliceStationPanel* panel = self.Get()) panel->OnFadeInFinish();
  });
  fx->FadeIn(0.0f, false);
}

void PoliceStationPanel::OnFadeInFinish() {
  // Cleared before the panel is closed below: OnDisable tests this flag and would otherwise
  // announce the loss of focus a second time.
  m_focused = false;
  onPoliceStationFocus.Invoke(false);
  if (Vantor::UI::AUIManager* manager = UIManager()) {
    // The station is left and the previous panel made the root while the screen is still covered;
    // the fade out comes after, so the player doesn't see the switch.
    manager->Back(true);
    manager->SetCurrentPanelAsRoot();
  }
  if (FXManager* fx = FXManager::Instance()) fx->FadeOut(false);
  if (ASceneManager* scene = ApplicationManager::currentSceneManager()) scene->ShowInterstitial();
}

// This and the readers below report what the widgets show, not the game data, and give an empty
// text, 0 or false while a widget is missing.
std::string PoliceStationPanel::TimerText() const {
  return m_nextProfitTimerText ? m_nextProfitTimerText->GetText() : "";
}
float PoliceStationPanel::TimerFill() const {
  return m_nextProfitTimerImgFill ? m_nextProfitTimerImgFill->FillAmount() : 0.0f;
}
// Also the starting point of the gauge animation: FillTo and GaugeRoutine read the drawn fill, so
// a new purchase carries on from where the bar stands.
float PoliceStationPanel::GaugeFill() const {
  return m_upgradeProgressionFillBar ? m_upgradeProgressionFillBar->FillAmount() : 0.0f;
}
std::string PoliceStationPanel::PreviousLevelText() const {
  return m_previousLevelText ? m_previousLevelText->GetText() : "";
}
std::string PoliceStationPanel::NextLevelText() const {
  return m_nextLevelText ? m_nextLevelText->GetText() : "";
}
std::string PoliceStationPanel::ProfitText() const {
  return m_nextProfitAmountText ? m_nextProfitAmountText->GetText() : "";
}
std::string PoliceStationPanel::UpgradeLabel() const {
  return m_upgradePriceText ? m_upgradePriceText->GetText() : "";
}
std::string PoliceStationPanel::FreeCoinsLabel() const {
  const PushButton* button = m_rewardedButton.Get();
  return button != nullptr && button->Label() != nullptr ? button->Label()->GetText() : "";
}
bool PoliceStationPanel::IsUpgradeMarkerShown() const {
  return m_upgradeAvailable && m_upgradeAvailable->ActiveSelf();
}
bool PoliceStationPanel::IsFirstTimeMarkerShown() const {
  return m_upgradeAvailableFirstTime && m_upgradeAvailableFirstTime->ActiveSelf();
}

}  // namespace Vantor::Scene::MainScene::UI
