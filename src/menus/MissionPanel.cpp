/*
 * Builds the daily missions page once in code, then only switches parts on and off and rewrites
 * texts as saved progress changes. Awake creates the widgets and subscriptions. Opening the page
 * or a day change runs RefreshPage, a claimed mission updates just the secret case card, and
 * Update renews the countdown. Leaving, by the back button or into the secret case, follows one
 * path: block taps, fade in, act from the fade's callback, fade out. The blocker object holds the
 * tap state that both exits share, and OnEnable clears it at the next opening.
 */
#include "menus/MissionPanel.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

#include "cases/CaseType.h"
#include "cases/FXManager.h"
#include "cases/GameManager.h"
#include "cases/GamePanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MainPanel.h"
#include "menus/MissionDisplay.h"
#include "root/ApplicationManager.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"
#include "ui/GameFonts.h"
#include "ui/GamePalette.h"
#include "ui/MoneyTopCanvas.h"
#include "ui/ScenePicture.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"

namespace Vantor::Scene::MainScene::UI {

using engine::ui::RectTransform;
using Vantor::UI::PushButton;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

namespace {

// Anchors are fractions of the parent, with y growing upwards, so positions under kTop need a
// negative y to come into view and those under kBottom a positive one.
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kTop{0.5f, 1.0f};
constexpr engine::Vec2 kBottom{0.5f, 0.0f};
constexpr float kFirstCardY = -600.0f;
constexpr float kCardStep = 325.0f;
constexpr engine::Vec2 kSecretSize{1000.0f, 430.0f};
// Distance of the card from the bottom edge. With a centred pivot and a height of 430, the card
// covers 40 to 470 above that edge.
constexpr float kSecretY = 255.0f;
// The gauge plate is 60 high, so a fill of 48 leaves a rim of 6 above and below, equal to the 6
// kept at each end.
constexpr float kGaugeHeight = 48.0f;
constexpr std::int64_t kSecondsPerDay = 86'400;

constexpr const char* kDossier = "sprites/missions/secret_dossier.svg";
constexpr const char* kLock = "sprites/missions/secret_lock.svg";
constexpr const char* kSolved = "sprites/missions/secret_solved.svg";

// Returns a usable image even if the sprite can't be loaded: the image is then only disabled, so
// no blank white box shows and callers can still rotate it or keep its object.
engine::ui::Image& AddPicture(engine::Transform& parent, const char* name, engine::Vec2 pos,
                              engine::Vec2 size, engine::AssetManager* assets, const char* path) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, kCentre, pos, size);
  auto& image = ViewBuilder::AddImage(rect, engine::Color::White(), false);
  image.SetPreserveAspect(true);
  if (auto sprite = ScenePicture::TryLoad(assets, path)) {
    image.SetSprite(*sprite);
  } else {
    image.SetEnabled(false);
  }
  return image;
}

engine::ui::Text& AddLabel(engine::Transform& parent, const char* name, engine::Vec2 anchor, engine::Vec2 pos,
                           engine::Vec2 size, const std::string& text, float fontSize, engine::Color color) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, anchor, pos, size);
  auto& label = ViewBuilder::AddText(rect, text, fontSize, color, true);
  // The text may shrink from `fontSize` down to the caption size to fit its box, which leaves room
  // for longer translations. A label already at caption size has no room to shrink.
  label.SetBestFit(true, UIStyle::kCaptionSize, fontSize);
  return label;
}

// Two is the least width, not the most: 5 gives "05" and 125 gives "125". The buffer holds any
// 64-bit value, which needs at most 20 characters and the terminator.
std::string Digits2(std::int64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
  return text;
}

}  // namespace

MissionPanel& MissionPanel::Create(engine::Transform& parent, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "MissionPanel");
  return rect.GetGameObject().AddComponent<MissionPanel>(assets);
}

// Hours aren't wrapped at 24. For example 3725 gives "01:02:05", 90000 gives "25:00:00" and -5
// gives "00:00:00".
std::string MissionPanel::CountdownText(std::int64_t secondsLeft) {
  const std::int64_t left = std::max<std::int64_t>(0, secondsLeft);
  return Digits2(left / 3600) + ":" + Digits2((left / 60) % 60) + ":" + Digits2(left % 60);
}

// Exactly at midnight the result is a whole day, not 0, because the target is the start of the
// following date. A day on which the clocks change can give more or less than 86,400.
std::int64_t MissionPanel::SecondsToLocalMidnight(std::time_t utcSeconds) {
  std::tm local{};
  if (localtime_r(&utcSeconds, &local) == nullptr) {
    // Without a local time the wait runs to midnight UTC instead: at 82,800 seconds into the UTC
    // day, 3,600 are left.
    return kSecondsPerDay - static_cast<std::int64_t>(utcSeconds) % kSecondsPerDay;
  }
  // Tomorrow at 00:00 in the device's zone; mktime settles the date and any
  // change of summer time in between.
  local.tm_mday += 1;
  // The day may now be past the end of the month, such as 32 January. mktime accepts that and
  // turns it into 1 February.
  local.tm_hour = 0;
  local.tm_min = 0;
  local.tm_sec = 0;
  // -1 makes mktime work out whether summer time applies at that midnight, rather than reuse the
  // flag of the current moment, which could put the result an hour out.
  local.tm_isdst = -1;
  const std::time_t midnight = std::mktime(&local);
  if (midnight == static_cast<std::time_t>(-1)) {
    return kSecondsPerDay - static_cast<std::int64_t>(utcSeconds) % kSecondsPerDay;
  }
  return static_cast<std::int64_t>(midnight) - static_cast<std::int64_t>(utcSeconds);
}

int MissionPanel::SecretCaseIndexToPlay() {
  if (!ApplicationManager::isInitialized()) return -1;
  const auto count = static_cast<int>(ApplicationManager::assets().secretLevels.size());
  // Also keeps the modulo below from dividing by zero.
  if (count == 0) return -1;
  const int next = ApplicationManager::datas().GetNextSecretLevelIndexNotDoneYet();
  if (next >= 0 && next < count) return next;
  // Reached when the saved data names no case within the list. With 5 cases and 7 wins it gives 7
  // % 5 = 2, so further wins step through the list again.
  return ApplicationManager::datas().secretLevelFinishedCount() % count;
}

void MissionPanel::Awake() { Build(); }

// Must run before the other methods, since they use the objects made here without checking for
// them.
void MissionPanel::Build() {
  engine::Transform& root = GetTransform();
  // The office shows dimmed behind the page.
  ViewBuilder::AddImage(ViewBuilder::AddStretched(root, "Backdrop"), GamePalette::kInk.WithAlpha(0.55f),
                        true);
  BuildHeader(root);
  for (int i = 0; i < kMissionCount; ++i) {
    // The cards' y values come out as 360, 35 and -290, one step of 325 apart.
    m_missionDisplays[static_cast<std::size_t>(i)] = &MissionDisplay::Create(
        root, m_assets, {0.0f, 960.0f + kFirstCardY - kCardStep * static_cast<float>(i)});
  }
  BuildSecretCase(root);
  // Over everything while an action runs, so no second tap lands.
  RectTransform& blocker = ViewBuilder::AddStretched(root, "BlockClick");
  // Fully transparent but still a target for taps, so it swallows them without changing the look
  // of the page.
  ViewBuilder::AddImage(blocker, engine::Color{0, 0, 0, 0}, true);
  m_blockClickGo = &blocker.GetGameObject();
  // Inactive means taps are accepted, as CanClick reads this same state.
  m_blockClickGo->SetActive(false);
  // Both callbacks capture `this`, so the subscriptions are members that OnDestroy empties. A
  // claim changes only the secret case's progress, hence the smaller update there.
  m_dayChange = ApplicationManager::onDayChange.Subscribe([this] { RefreshPage(); });
  m_missionClaimed =
      MissionDisplay::onMissionClaimedAction.Subscribe([this](int) { UpdateSecretCaseInfo(); });
}

void MissionPanel::BuildHeader(engine::Transform& root) {
  PushButton& back = UIStyle::CreateButton(root, "BackButton", ViewBuilder::Term("back", "Back"),
                                           UIStyle::ButtonKind::Secondary, m_assets, {260.0f, 128.0f});
  auto& backRect = static_cast<RectTransform&>(back.GetTransform());
  backRect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  backRect.SetAnchoredPosition({170.0f, -255.0f});
  SetBackButton(&back);

  RectTransform& plate = ViewBuilder::AddRect(root, "TitlePlate", kTop, {110.0f, -255.0f}, {640.0f, 128.0f});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(plate, GamePalette::kInk, false), m_assets,
                             GamePalette::kInk.WithAlpha(0.85f));
  auto& title = AddLabel(plate.GetTransform(), "Title", kCentre, {0, 0}, {600.0f, 110.0f},
                         ViewBuilder::Term("missions_title", "Daily missions"), UIStyle::kHeadlineSize,
                         GamePalette::kPaper);
  UIStyle::StyleHeadline(title, GamePalette::kPaper);
  // Repeats the range given by AddLabel, so that it holds whatever StyleHeadline did to the
  // sizing.
  title.SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kHeadlineSize);

  RectTransform& timer = ViewBuilder::AddRect(root, "TimerPlate", kTop, {0.0f, -385.0f}, {760.0f, 88.0f});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(timer, GamePalette::kSlate, false), m_assets,
                             GamePalette::kSlate);
  // With centred pivots the caption ends at x = 120 and the clock starts at 145. Aligned right and
  // left, the two read as one line with a steady gap.
  auto& caption = AddLabel(timer.GetTransform(), "TimerCaption", kCentre, {-115.0f, 0.0f}, {470.0f, 70.0f},
                           ViewBuilder::Term("missions_new_in", "New missions in"), UIStyle::kCaptionSize,
                           GamePalette::kMist);
  caption.SetAlignment(engine::ui::Alignment::MiddleRight);
  caption.SetWrap(false);
  auto& clock = AddLabel(timer.GetTransform(), "Timer", kCentre, {255.0f, 0.0f}, {220.0f, 70.0f}, "00:00:00",
                         UIStyle::kBodySize, GamePalette::kGold);
  clock.SetFont(Vantor::UI::GameFonts::Display());
  clock.SetAlignment(engine::ui::Alignment::MiddleLeft);
  m_timerTxt = &clock;
}

// Builds the widgets of the locked, open and solved states together, several of them in the same
// right-hand column. UpdateSecretCaseInfo then picks which are shown, so a widget added here needs
// its place there too.
void MissionPanel::BuildSecretCase(engine::Transform& root) {
  RectTransform& card = ViewBuilder::AddRect(root, "SecretCase", kBottom, {0.0f, kSecretY}, kSecretSize);
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(card, GamePalette::kSteel, true), m_assets,
                             GamePalette::kSteel);
  engine::Transform& page = card.GetTransform();
  AddPicture(page, "Dossier", {-270.0f, 0.0f}, {380.0f, 304.0f}, m_assets, kDossier);
  // Locked: the dossier is dimmed and held by a padlock.
  RectTransform& veil = ViewBuilder::AddRect(page, "LockVeil", kCentre, {-270.0f, -10.0f}, {360.0f, 250.0f});
  ViewBuilder::AddImage(veil, GamePalette::kInk.WithAlpha(0.45f), false);
  // The veil and the padlock share one list so that they are switched together.
  m_secretCaseLockGos.emplace_back(&veil.GetGameObject());
  m_secretCaseLockGos.emplace_back(
      &AddPicture(page, "Padlock", {-270.0f, -10.0f}, {150.0f, 188.0f}, m_assets, kLock).GetGameObject());

  auto& title = AddLabel(page, "SecretTitle", kCentre, {215.0f, 150.0f}, {500.0f, 80.0f},
                         ViewBuilder::Term("secret_case_title", "Secret case"), UIStyle::kHeadlineSize,
                         GamePalette::kPaper);
  UIStyle::StyleHeadline(title, GamePalette::kPaper);

  RectTransform& gauge =
      ViewBuilder::AddRect(page, "SecretGauge", kCentre, {215.0f, 30.0f}, {m_gaugeWidthMax + 12.0f, 60.0f});
  m_secretCaseGauge = &gauge.GetGameObject();
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(gauge, GamePalette::kInk, false), m_assets,
                             GamePalette::kInk);
  RectTransform& fill =
      ViewBuilder::AddRect(gauge.GetTransform(), "Fill", {0.0f, 0.5f}, {6.0f, 0.0f}, {0.0f, kGaugeHeight});
  // Anchor and pivot both lie on the left edge, so a wider size grows the bar to the right only
  // and its start stays at x = 6.
  fill.SetPivot({0.0f, 0.5f});
  ViewBuilder::AddImage(fill, GamePalette::kGold, false);
  m_secretCaseGaugeImg = &fill;
  // Keeps the bar's height, which UpdateSecretCaseInfo needs because it sets width and height
  // together.
  m_gaugeSizeDelta = fill.SizeDelta();
  auto& gaugeText = AddLabel(gauge.GetTransform(), "GaugeCompletion", kCentre, {0, 0},
                             {m_gaugeWidthMax, 50.0f}, "0/3", UIStyle::kCaptionSize, GamePalette::kPaper);
  gaugeText.SetFont(Vantor::UI::GameFonts::Display());
  m_secretCaseGaugeCompletionTxt = &gaugeText;
  // A child of the gauge, so it disappears with it once the case opens or is solved.
  auto& hint = AddLabel(gauge.GetTransform(), "SecretHint", kCentre, {0.0f, -95.0f}, {480.0f, 90.0f},
                        ViewBuilder::Term("secret_case_hint", "Complete the three missions to open it"),
                        UIStyle::kCaptionSize, GamePalette::kMist);
  hint.SetWrap(true);

  PushButton& play =
      UIStyle::CreateButton(page, "SecretCaseButton", ViewBuilder::Term("secret_case_play", "Play"),
                            UIStyle::ButtonKind::Primary, m_assets, {440.0f, 150.0f});
  static_cast<RectTransform&>(play.GetTransform()).SetAnchoredPosition({215.0f, -40.0f});
  play.SetIsBouncing(true);
  play.SetIsShining(true);
  m_takeTheSecretCaseBtn = &play;
  m_secretClicked = play.AddOnClick([this] { OnTakeTheSecretCase(); });

  RectTransform& solved = ViewBuilder::AddStretched(page, "Solved");
  m_resolvedContainer = &solved.GetGameObject();
  engine::ui::Image& stamp = AddPicture(solved.GetTransform(), "SolvedStamp", {-270.0f, -20.0f},
                                        {340.0f, 128.0f}, m_assets, kSolved);
  stamp.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 12.0f});
  auto& solvedText =
      AddLabel(solved.GetTransform(), "SolvedText", kCentre, {215.0f, -20.0f}, {480.0f, 150.0f},
               ViewBuilder::Term("secret_case_solved", "Solved! A new case tomorrow"), UIStyle::kBodySize,
               GamePalette::kPaper);
  solvedText.SetWrap(true);
}

void MissionPanel::OnDestroy() {
  m_dayChange = {};
  m_missionClaimed = {};
  m_secretClicked = {};
}

// Neither way out of the page lifts the tap blocker itself, so it is lifted here. Without that, a
// page opened again would ignore taps.
void MissionPanel::OnEnable() {
  AUIPanel::OnEnable();
  // Built visible, then hidden by its manager: only a real opening counts.
  if (UIManager() == nullptr) return;
  SetCanClick(true);
  RefreshPage();
  UpdateTimer();
}

void MissionPanel::Update() {
  AUIPanel::Update();
  // The wait is worked out anew from the clock each time instead of being counted down, so a pause
  // of the app can't make it drift.
  UpdateTimer();
}

bool MissionPanel::CanClick() const { return !m_blockClickGo->ActiveSelf(); }

// The blocker's active flag is the only record of whether taps count, so the inverse is stored and
// no second flag can disagree with it.
void MissionPanel::SetCanClick(bool value) { m_blockClickGo->SetActive(!value); }

// Does nothing until the application data is ready, which leaves the page as it was.
void MissionPanel::RefreshPage() {
  if (!ApplicationManager::isInitialized()) return;
  for (int i = 0; i < kMissionCount; ++i)
    m_missionDisplays[static_cast<std::size_t>(i)]->CheckAndUpdateDisplay(i);
  UpdateSecretCaseInfo();
}

void MissionPanel::UpdateSecretCaseInfo() {
  if (!ApplicationManager::isInitialized()) return;
  const GameDatas& datas = ApplicationManager::datas();
  // Tested first, so a case won today shows as solved whatever the missions say. The gauge is
  // hidden here and its text and width stay as last set.
  if (datas.todaySecretCaseDone()) {
    m_resolvedContainer->SetActive(true);
    for (auto& lock : m_secretCaseLockGos) lock->SetActive(false);
    m_takeTheSecretCaseBtn->GetGameObject().SetActive(false);
    m_secretCaseGauge->SetActive(false);
    return;
  }
  m_resolvedContainer->SetActive(false);
  int completed = 0;
  for (int i = 0; i < kMissionCount; ++i) completed += datas.GetDailyMissionCompleted(i) ? 1 : 0;
  const bool open = completed >= kMissionCount;
  for (auto& lock : m_secretCaseLockGos) lock->SetActive(!open);
  m_takeTheSecretCaseBtn->GetGameObject().SetActive(open);
  m_secretCaseGauge->SetActive(!open);
  m_secretCaseGaugeCompletionTxt->SetText(std::to_string(completed) + "/" + std::to_string(kMissionCount));
  // The casts come before the division, as whole numbers would give 0 for 1/3 and 2/3. Two
  // missions give 2 / 3 * 434, about 289 wide.
  m_secretCaseGaugeImg->SetSizeDelta(
      {static_cast<float>(completed) / static_cast<float>(kMissionCount) * m_gaugeWidthMax,
       m_gaugeSizeDelta.y});
}

void MissionPanel::UpdateTimer() {
  if (!ApplicationManager::isInitialized()) return;
  const auto now = static_cast<std::time_t>(ApplicationManager::utcTime());
  m_timerTxt->SetText(CountdownText(SecondsToLocalMidnight(now)));
}

void MissionPanel::OnTakeTheSecretCase() {
  // Refuses a second tap while a launch or the way back is under way, and any tap during a fade
  // started elsewhere.
  if (!CanClick() || FXManager::IsFading() || !ApplicationManager::isInitialized()) return;
  if (ApplicationManager::datas().todaySecretCaseDone()) return;
  const int index = SecretCaseIndexToPlay();
  if (index < 0) {
    engine::Log::Warning("MissionPanel - the content holds no secret case to play");
    return;
  }
  // Read back by SecretCaseLevelIndex(). The launch itself uses the index passed along, so it
  // starts the case chosen at the tap.
  m_secretCaseLevelIndex = index;
  SetCanClick(false);
  if (Vantor::UI::AUIManager* manager = UIManager()) manager->HideTopCanvas<MoneyTopCanvas>();
  FXManager* fx = FXManager::Instance();
  if (fx == nullptr) {
    LaunchSecretCase(index);
    return;
  }
  // The panel may be destroyed before the fade ends. The handle then gives null and the callback
  // does nothing, where a captured `this` would dangle.
  engine::Handle<MissionPanel> self(this);
  // Added before FadeIn is called, so the callback is in place even if the fade ends at once.
  fx->onFadeInFinished.push_back([self, index] {
    if (MissionPanel* panel = self.Get()) panel->LaunchSecretCase(index);
  });
  fx->FadeIn(kCaseFadeDelay, true);
}

// Runs behind the finished fade, or directly if there is no FXManager. The game panel is opened
// and given the case before the game starts with the same index and type.
void MissionPanel::LaunchSecretCase(int index) {
  engine::Log::Info("MissionPanel - secret case " + std::to_string(index) + " started");
  if (Vantor::UI::AUIManager* manager = UIManager()) {
    // The case ends on the main screen, which must not offer what it offered
    // before, as after a case from the case book.
    if (manager->HasPanel(Vantor::UI::UIViewType::Of<MainPanel>()))
      manager->GetPanel<MainPanel>().SetRedoCardSetup();
    manager->OpenPanel<GamePanel>(true, false).Init(index, CaseType::SecretCase);
  }
  if (GameManager* game = GameManager::Instance()) {
    game->StartGame(index, CaseType::SecretCase);
  } else {
    engine::Log::Error("MissionPanel - no game manager to start the secret case");
  }
  // Also reached when there is no game manager, so the screen isn't left covered by the fade.
  if (FXManager* fx = FXManager::Instance()) fx->FadeOut(true);
}

// Uses the same guards and handle as the secret case's launch, but the fade starts without a
// delay.
void MissionPanel::OnBackButtonPressed() {
  if (FXManager::IsFading() || !CanClick()) return;
  SetCanClick(false);
  FXManager* fx = FXManager::Instance();
  if (fx == nullptr) {
    OnFadeInForBack();
    return;
  }
  engine::Handle<MissionPanel> self(this);
  fx->onFadeInFinished.push_back([self] {
    if (MissionPanel* panel = self.Get()) panel->OnFadeInForBack();
  });
  fx->FadeIn(0.0f, false);
}

void MissionPanel::OnFadeInForBack() {
  if (Vantor::UI::AUIManager* manager = UIManager()) {
    manager->Back(true);
    // Comes after Back, so that the panel returned to becomes the root and not this one.
    manager->SetCurrentPanelAsRoot();
  }
  if (FXManager* fx = FXManager::Instance()) fx->FadeOut(false);
  if (ASceneManager* scene = ApplicationManager::currentSceneManager()) scene->ShowInterstitial();
}

// These accessors read the widgets themselves, so they tell what the last update put on the page
// and not what the saved data says now.
std::string MissionPanel::TimerText() const { return m_timerTxt->GetText(); }
std::string MissionPanel::SecretGaugeText() const { return m_secretCaseGaugeCompletionTxt->GetText(); }
float MissionPanel::SecretGaugeWidth() const { return m_secretCaseGaugeImg->SizeDelta().x; }
bool MissionPanel::IsSecretPlayButtonShown() const {
  return m_takeTheSecretCaseBtn->GetGameObject().ActiveSelf();
}
bool MissionPanel::IsSecretSolvedShown() const { return m_resolvedContainer->ActiveSelf(); }
// True only if veil and padlock are both active. It would also be true for an empty list, so the
// answer means something only after Build.
bool MissionPanel::AreSecretLocksShown() const {
  return std::all_of(m_secretCaseLockGos.begin(), m_secretCaseLockGos.end(),
                     [](const auto& lock) { return lock->ActiveSelf(); });
}

}  // namespace Vantor::Scene::MainScene::UI
