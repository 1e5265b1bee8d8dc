/*
 * Runs the main screen: it offers a strip of case cards, shows the player's level and badge, and
 * leads to a case or to one of three other screens. Enabling the panel only marks an opening as
 * pending; the next update refreshes the display, redraws the offers if a case was launched since,
 * and checks the daily gift. The cards report clicks through shared events, and the interactable
 * state of the strip's canvas group serves as the lock that click handlers check. Accepting a card
 * slides the screen away, fades in, then launches the case.
 */
#include "menus/MainPanel.h"

#include <algorithm>
#include <string>

#include "cases/FXManager.h"
#include "cases/GameManager.h"
#include "content/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/DailyVipPopup.h"
#include "menus/OfferCard.h"
#include "menus/StationUpgradeCost.h"
#include "root/ApplicationManager.h"
#include "services/analytics/AnalyticsCenter.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"
#include "ui/GamePalette.h"
#include "ui/PushButton.h"
#include "ui/ScenePicture.h"
#include "ui/UIStyle.h"
#include "ui/VibrateButton.h"
#include "ui/ViewBuilder.h"
#include "ui/motion/PositionsLerp.h"
#include "ui/motion/SizeLerp.h"

namespace Vantor::Scene::MainScene::UI {

using engine::ui::RectTransform;
using Vantor::UI::PositionsLerp;
using Vantor::UI::PushButton;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;
namespace Analytics = Orlumi::Services::ExternalServices::Analytics;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kTopAnchor{0.5f, 1.0f};
constexpr engine::Vec2 kBottomAnchor{0.5f, 0.0f};
// Under the currency bar (168 high) at the top of the screen.
constexpr float kTopAreaY = -280.0f;
constexpr engine::Vec2 kTopAreaSize{1000.0f, 200.0f};
constexpr float kHintY = -432.0f;
constexpr engine::Vec2 kHintSize{900.0f, 84.0f};
constexpr float kStripY = -170.0f;
constexpr engine::Vec2 kBottomButtonSize{320.0f, 150.0f};
// The three heights are measured from the bottom edge of the screen. The hidden one lies 200 below
// it, more than the button's height of 150, so nothing of the button stays visible.
constexpr float kBottomShownY = 90.0f;
constexpr float kBottomSelectedY = 140.0f;
constexpr float kBottomHiddenY = -200.0f;
// These are indexes into the pose list that BuildBottomButtons gives each button's lerp, so their
// values must follow the order of that list.
constexpr int kBottomHidden = 0;
constexpr int kBottomShown = 1;
constexpr int kBottomSelected = 2;
// Compared with diamonds(), the same counter that RefreshLevel prints as the level. The fallback
// wording of LockText spells this number out, so the two have to change together.
constexpr int kMissionUnlockLevel = 2;
// Divides xp() to fill the gauge: 4 points give 0.4 of the bar.
constexpr int kXpPerLevel = 10;

engine::ui::Text& AddLabel(engine::Transform& parent, const char* name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, anchor, position, size);
  return ViewBuilder::AddText(rect, "", UIStyle::kBodySize, GamePalette::kInk);
}

engine::ui::Image& AddPanel(engine::Transform& parent, const char* name, engine::Vec2 anchor,
                            engine::Vec2 position, engine::Vec2 size, engine::Color color,
                            engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, anchor, position, size);
  engine::ui::Image& image = ViewBuilder::AddImage(rect, color, false);
  UIStyle::StyleRoundedPanel(image, assets, color);
  return image;
}

}  // namespace

MainPanel& MainPanel::Create(engine::Transform& parent, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "MainPanel");
  return rect.GetGameObject().AddComponent<MainPanel>(assets);
}

// ---- building ----

void MainPanel::Awake() {
  Build();
  Subscribe();
}

void MainPanel::Build() {
  engine::Transform& root = GetTransform();
  BuildStrip(root);
  BuildTopArea(root);
  BuildHint(root);
  BuildBottomButtons(root);
}

void MainPanel::BuildTopArea(engine::Transform& root) {
  RectTransform& area = ViewBuilder::AddRect(root, "TopParent", kTopAnchor, {0, kTopAreaY}, kTopAreaSize);
  auto& lerp = area.GetGameObject().AddComponent<PositionsLerp>();
  lerp.SetRect(&area);
  // Pose 0 is the hidden one and pose 1 the resting one, both measured from the top edge. With the
  // values above, the area waits at 280 + 200 = 480 above the edge and comes down to 280 below it.
  // Open and SlideOutScreen rely on this order.
  lerp.SetPoses({{0, -kTopAreaY + kTopAreaSize.y}, {0, kTopAreaY}});
  M_TopParentPosLerp = &lerp;
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(area, GamePalette::kInk.WithAlpha(0.88f), false), m_assets,
                             GamePalette::kInk.WithAlpha(0.88f));
  engine::Transform& inside = area.GetTransform();
  RectTransform& badge = ViewBuilder::AddRect(inside, "Badge", kCentre, {-395, 0}, {176, 176});
  m_badgeImg = &ViewBuilder::AddImage(badge, engine::Color{1, 1, 1, 1}, false);
  m_badgeImg->SetPreserveAspect(true);
  m_levelTxt = &AddLabel(inside, "Level", kCentre, {-170, 32}, {260, 100});
  UIStyle::StyleHeadline(*m_levelTxt, GamePalette::kGold);
  m_levelTxt->SetAlignment(engine::ui::Alignment::MiddleLeft);
  m_levelTxt->SetWrap(false);
  engine::ui::Text& arrests = AddLabel(inside, "Arrests", kCentre, {-170, -48}, {260, 56});
  UIStyle::StyleCaption(arrests, GamePalette::kMist);
  arrests.SetAlignment(engine::ui::Alignment::MiddleLeft);
  arrests.SetText(ViewBuilder::Term("main_arrests", "Arrests"));
  // The gauge: ten arrests make a level.
  AddPanel(inside, "GaugeBack", kCentre, {215, -48}, {500, 52}, GamePalette::kSlate, m_assets);
  RectTransform& fill = ViewBuilder::AddRect(inside, "Gauge", kCentre, {215, -48}, {484, 36});
  m_gaugeImg = &ViewBuilder::AddImage(fill, GamePalette::kGold, false);
  m_gaugeImg->SetType(engine::ui::Image::Type::Filled);
  m_gaugeImg->SetFillMethod(engine::ui::FillMethod::Horizontal);
  engine::ui::Text& title = AddLabel(inside, "Title", kCentre, {135, 36}, {330, 80});
  UIStyle::StyleButtonLabel(title, GamePalette::kPaper);
  title.SetWrap(false);
  title.SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kButtonLabelSize);
  title.SetText(ViewBuilder::Term("main_title", "Detective's desk"));
  // The vibration switch sits with the detective's own things, top right.
  m_vibrateButton = &Vantor::UI::VibrateButton::Create(inside, m_assets, kCentre, {410, 36});
}

void MainPanel::BuildHint(engine::Transform& root) {
  RectTransform& hint = ViewBuilder::AddRect(root, "Hint", kTopAnchor, {0, kHintY}, kHintSize);
  // The hint opens by growing from height 0 to 84. The mask clips the text to the current height;
  // without it the text would show in full while the band behind it is still closed.
  hint.GetGameObject().AddComponent<engine::ui::RectMask>();
  auto& lerp = hint.GetGameObject().AddComponent<Vantor::UI::SizeLerp>();
  lerp.SetRect(&hint);
  lerp.SetSizes({{kHintSize.x, 0}, kHintSize});
  m_tutoSizeLerp = &lerp;
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(hint, GamePalette::kPaper, false), m_assets,
                             GamePalette::kPaper);
  RectTransform& textRect = ViewBuilder::AddStretched(hint.GetTransform(), "HintText");
  engine::ui::Text& text = ViewBuilder::AddText(textRect, "", UIStyle::kBodySize, GamePalette::kInk);
  UIStyle::StyleBody(text, GamePalette::kInk);
  text.SetWrap(false);
  text.SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kBodySize);
  text.SetText(ViewBuilder::Term("main_hint", "Pick your next case"));
}

void MainPanel::BuildStrip(engine::Transform& root) {
  RectTransform& strip = ViewBuilder::AddRect(root, "Cards", kCentre, {0, kStripY}, {0, 0});
  m_offerCanvasGroup = &strip.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
  auto& lerp = strip.GetGameObject().AddComponent<PositionsLerp>();
  lerp.SetRect(&strip);
  std::vector<engine::Vec2> poses;
  // The strip moves against its cards: card k sits at +k spacings inside it and pose k shifts it
  // by -k spacings, which cancels out. With a spacing of 1000, card 2 at 2000 under a strip at
  // -2000 lands at 0, the centre. A pose index is therefore also the index of the centred card.
  for (int k = 0; k < kCardCount; ++k) poses.push_back({-kCardSpacing * static_cast<float>(k), kStripY});
  lerp.SetPoses(std::move(poses));
  m_cardsParentRectLerp = &lerp;
  for (int k = 0; k < kCardCount; ++k) {
    OfferCard& card =
        OfferCard::Create(strip.GetTransform(), m_assets, {kCardSpacing * static_cast<float>(k), 0}, k == 0);
    card.cardIndex = k;
    m_offerCards[static_cast<std::size_t>(k)] = &card;
  }
}

void MainPanel::BuildBottomButtons(engine::Transform& root) {
  struct Spec {
    const char* name;
    const char* term;
    const char* fallback;
    float x;
  };
  // The order must match the BottomButton values, since the position in this table becomes the
  // index in m_bottom and Subscribe turns the same index back into a BottomButton.
  const Spec specs[3] = {{"PoliceStationButton", "main_station", "Station", -350},
                         {"MissionButton", "main_missions", "Missions", 0},
                         {"MostWantedButton", "main_case_book", "Case book", 350}};
  for (int i = 0; i < 3; ++i) {
    const Spec& spec = specs[i];
    PushButton& button = UIStyle::CreateButton(root, spec.name, ViewBuilder::Term(spec.term, spec.fallback),
                                               UIStyle::ButtonKind::Secondary, m_assets, kBottomButtonSize);
    auto& rect = static_cast<RectTransform&>(button.GetTransform());
    rect.SetAnchors(kBottomAnchor, kBottomAnchor);
    auto& lerp = button.GetGameObject().AddComponent<PositionsLerp>();
    lerp.SetRect(&rect);
    lerp.SetPoses({{spec.x, kBottomHiddenY}, {spec.x, kBottomShownY}, {spec.x, kBottomSelectedY}});
    // Placed at the hidden pose from the start, so a button whose screen gets plugged in later
    // does not appear before ShowBottomButtons brings it up.
    lerp.SetPos(kBottomHidden, true);
    // The dot sits 20 inside the button's top right corner: 320 / 2 - 20 = 140 across and 150 / 2
    // - 20 = 55 up from the centre. It starts switched off and RefreshRedPoints decides when it
    // shows.
    engine::ui::Image& dot = AddPanel(button.GetTransform(), "Notification", kCentre,
                                      {kBottomButtonSize.x / 2 - 20, kBottomButtonSize.y / 2 - 20}, {56, 56},
                                      GamePalette::kButtonDanger, m_assets);
    dot.GetGameObject().SetActive(false);
    Bottom& bottom = m_bottom[static_cast<std::size_t>(i)];
    bottom.button = &button;
    bottom.lerp = &lerp;
    bottom.notification = &dot.GetGameObject();
    // Hidden, not dead: it shows once its screen is plugged in.
    button.GetGameObject().SetActive(false);
  }
  // The lock note is a child of the missions button, so it moves and hides with it.
  // RefreshRedPoints switches it on while MissionLocked holds.
  engine::ui::Image& lock =
      AddPanel(m_bottom[MissionButton].button->GetTransform(), "LockInfo", kCentre,
               {0, kBottomButtonSize.y / 2 + 36}, {300, 60}, GamePalette::kInk, m_assets);
  engine::ui::Text& lockText = AddLabel(lock.GetTransform(), "LockText", kCentre, {0, 0}, {280, 56});
  UIStyle::StyleCaption(lockText, GamePalette::kPaper);
  lockText.SetText(ViewBuilder::Term("main_missions_locked", "From level 2"));
  m_missionUnlockInfo = &lock.GetGameObject();
  m_missionUnlockInfo->SetActive(false);
}

// The card events belong to the OfferCard class, not to one card, so a single subscription serves
// the whole strip and the card passes its own index. The callbacks capture this directly, which is
// why the subscriptions are kept in members and dropped in OnDestroy.
void MainPanel::Subscribe() {
  m_cardSubscriptions.push_back(OfferCard::clickAcceptAction.Subscribe([this](int k) { OnAccept(k); }));
  m_cardSubscriptions.push_back(OfferCard::clickNextAction.Subscribe([this](int k) { OnNext(k); }));
  m_cardSubscriptions.push_back(OfferCard::clickBestOfferAction.Subscribe([this](int k) { OnBestOffer(k); }));
  // A card's request for free gems takes the same path as a press on the station button, so it
  // does nothing while the station has no target.
  m_subscriptions.push_back(OfferCard::clickGetFreeHard.Subscribe([this] { OnBottomButton(StationButton); }));
  m_subscriptions.push_back(OfferCard::clickUnlockRV.Subscribe([this] { OnUnlockColdCase(); }));
  for (int i = 0; i < 3; ++i) {
    const auto pressed = static_cast<BottomButton>(i);
    m_subscriptions.push_back(m_bottom[static_cast<std::size_t>(i)].button->AddOnClick(
        [this, pressed] { OnBottomButton(pressed); }));
  }
}

void MainPanel::OnDestroy() {
  m_cardSubscriptions.clear();
  m_subscriptions.clear();
}

// An empty function counts as no screen: it hides the button again, and OnBottomButton refuses it
// as well. The station's target also tells the cards whether they may offer a way to get gems,
// because that offer leads to the station.
void MainPanel::SetBottomButtonTarget(BottomButton button, std::function<void()> open) {
  Bottom& bottom = m_bottom[static_cast<std::size_t>(button)];
  bottom.open = std::move(open);
  bottom.button->GetGameObject().SetActive(static_cast<bool>(bottom.open));
  if (button == StationButton) {
    for (OfferCard* card : m_offerCards) card->SetGetGemsAvailable(static_cast<bool>(bottom.open));
  }
}

PushButton& MainPanel::BottomButtonOf(BottomButton button) const {
  return *m_bottom[static_cast<std::size_t>(button)].button;
}

// ---- clicks ----

bool MainPanel::CanClick() const { return m_offerCanvasGroup->Interactable(); }

void MainPanel::SetCanClick(bool value) {
  m_offerCanvasGroup->SetInteractable(value);
  m_offerCanvasGroup->SetBlocksRaycasts(value);
  BottomButtonOf(StationButton).SetIsInteractable(value);
  BottomButtonOf(CaseBookButton).SetIsInteractable(value);
  // A locked missions button stays locked whatever else becomes clickable.
  BottomButtonOf(MissionButton).SetIsInteractable(value && !MissionLocked());
}

// Applies only while the setting is on: with diamonds() at 1 the missions are locked, at 2 they
// are open. Without an initialized application manager there is no setting or save to read, and
// the answer is unlocked.
bool MainPanel::MissionLocked() const {
  if (!ApplicationManager::isInitialized()) return false;
  return ApplicationManager::config().game.unlockMissionAtLvl4 &&
         ApplicationManager::datas().diamonds() < static_cast<std::uint64_t>(kMissionUnlockLevel);
}

// ---- opening ----

void MainPanel::OnEnable() {
  AUIPanel::OnEnable();
  // Built shown and hidden at registration: it opens once its manager shows it.
  // Its cards wake after it, so the opening waits for its first update, when
  // every card can slide.
  m_openPending = UIManager() != nullptr && ApplicationManager::isInitialized();
}

// The flag is cleared before Open runs, so each enabling leads to one opening.
void MainPanel::Update() {
  AUIPanel::Update();
  if (!m_openPending) return;
  m_openPending = false;
  Open();
}

// The order matters. UpdateChances comes first because the price, the draw and card 0 depend on
// its flags, and SetCanClick(true) comes before RefreshRedPoints, which copies the click state to
// the missions button.
void MainPanel::Open() {
  UpdateChances();
  SetCanClick(true);
  if (FXManager* fx = FXManager::Instance()) fx->SetCameraPos({-50.0f, 0.0f}, false);
  RefreshRedPoints();
  RefreshLevel();
  const GameConfig& config = ApplicationManager::config();
  // Worked out again at each opening, so the 0 that a rewarded video sets in OnUnlockColdCaseVideo
  // does not carry over to a later one.
  m_currentCaseHardCurrencyCost = m_inFamousChance
                                      ? config.game.famousHardPrice
                                      : static_cast<int>(ApplicationManager::GetCurrentColdCaseCost());
  if (showCurrencyBar) showCurrencyBar(true);
  // Each pair of calls first puts the element at its closed pose, then sends it to the open one,
  // so the entrance plays from the start whatever pose the last visit left behind.
  m_tutoSizeLerp->SetPos(0, true);
  m_tutoSizeLerp->SetPos(1, false);
  M_TopParentPosLerp->SetPos(0, true);
  M_TopParentPosLerp->SetPos(1, false);
  for (Bottom& bottom : m_bottom) bottom.lerp->SetPos(kBottomHidden, true);
  StartRoutine(ShowBottomButtons());
  // Offers persist between visits: coming back from another screen finds the same cards, and only
  // LaunchCase asks for a new draw.
  if (m_redoCardSetup) {
    m_redoCardSetup = false;
    DrawOffers();
  }
  // DrawRewards fills in the texts of cards 1 and up but not those of card 0, so it is done here.
  // This also runs when the offers are kept, since the price and the chance may have changed in
  // the meantime.
  Card(0).SetUpCardInfos();
  Card(0).InitSpecialMode(m_inFamousChance);
  HandleDailyGift();
}

// At most one of the two flags ends up set. With neither, card 0 takes no part in the offers, and
// PlaceCards, RevealCards and StartCase leave it out.
void MainPanel::UpdateChances() {
  const GameDatas& datas = ApplicationManager::datas();
  const OfferRules::Chance chance =
      OfferRules::ChanceFor(datas.levelFinishedCount(), !datas.GetAvailableFamousLevels().empty(),
                            ApplicationManager::assets().selectLevelInOrder);
  m_inFamousChance = chance == OfferRules::Chance::FamousCase;
  m_inColdCaseChance = chance == OfferRules::Chance::ColdCase;
}

void MainPanel::RefreshRedPoints() {
  GameDatas& datas = ApplicationManager::datas();
  const GameConfig& config = ApplicationManager::config();
  Bottom& station = m_bottom[StationButton];
  const bool upgradable = datas.coins() >= StationUpgradeCost::Current();
  station.notification->SetActive(upgradable);
  // The dot shows for any affordable upgrade, but the button bounces only while the station is
  // still at level 0.
  m_policeStationBtnOn = upgradable && datas.policeStationLevel() == 0;
  station.button->SetIsBouncing(m_policeStationBtnOn);
  m_bottom[CaseBookButton].notification->SetActive(datas.hardCurrencies() >=
                                                   static_cast<std::uint64_t>(config.game.famousHardPrice));
  Bottom& mission = m_bottom[MissionButton];
  if (MissionLocked()) {
    mission.button->SetIsInteractable(false);
    m_missionUnlockInfo->SetActive(true);
    mission.notification->SetActive(false);
    // Returning here leaves the mission data untouched while missions are locked; the completion
    // update and the claim check below are for unlocked players only.
    return;
  }
  mission.button->SetIsInteractable(CanClick());
  m_missionUnlockInfo->SetActive(false);
  // Brings the completion state up to date before the next line asks whether something can be
  // claimed; the other way round, the dot would reflect the previous visit.
  datas.SetAllCurrentMissionCompletion();
  mission.notification->SetActive(datas.HasDailyMissionToClaimOrSecretCaseNotYetDone());
}

void MainPanel::RefreshLevel() {
  const GameDatas& datas = ApplicationManager::datas();
  // Both sides are converted to float first; an integer division would leave the gauge empty for
  // every value below 10.
  m_gaugeImg->SetFillAmount(static_cast<float>(datas.xp()) / static_cast<float>(kXpPerLevel));
  m_levelTxt->SetText(ViewBuilder::Term("main_level", "LVL ") + std::to_string(datas.diamonds()));
  UpdateBadge();
}

// Picks the last badge whose threshold the level reaches. With thresholds 2, 5 and 10, level 6
// passes the first two and gives index 1, while level 1 gives -1 and hides the image. The
// thresholds have to be in ascending order for the last match to be the highest, and badges
// without a threshold are ignored. An unchanged index returns early and avoids loading the sprite
// again.
void MainPanel::UpdateBadge() {
  const GameAssets& assets = ApplicationManager::assets();
  const std::vector<int>& levels = ApplicationManager::config().game.changeOfBadgeLevels;
  const auto level = static_cast<std::int64_t>(ApplicationManager::datas().diamonds());
  int shown = -1;
  for (std::size_t i = 0; i < assets.badges.size() && i < levels.size(); ++i) {
    if (level >= levels[i]) shown = static_cast<int>(i);
  }
  if (shown == m_badgeIndex) return;
  m_badgeIndex = shown;
  m_badgeImg->SetEnabled(shown >= 0);
  if (shown < 0) return;
  if (auto sprite = ScenePicture::TryLoad(m_assets, assets.badges[static_cast<std::size_t>(shown)])) {
    m_badgeImg->SetSprite(*sprite);
  }
}

// Raises the buttons one after another, with kBottomButtonDelay between them. Buttons without a
// target are moved too, but stay inactive and unseen.
engine::Routine MainPanel::ShowBottomButtons() {
  for (Bottom& bottom : m_bottom) {
    bottom.lerp->SetPos(kBottomShown, false);
    co_await engine::WaitForSeconds(kBottomButtonDelay);
  }
}

// ---- drawing the offers ----

void MainPanel::DrawOffers() {
  GameAssets& assets = ApplicationManager::assets();
  // The development switches hold for one draw only.
  assets.selectLevelInOrder = false;
  assets.testLevel.reset();
  // A famous case takes card 0, so the normal draw then starts at card 1; otherwise it fills card
  // 0 as well. The rewards and positions follow, and the reveal comes last because it moves cards
  // that PlaceCards has just hidden.
  DrawCases(m_inFamousChance ? 1 : 0);
  DrawRewards();
  PlaceCards();
  StartRoutine(RevealCards());
}

void MainPanel::DrawCases(int startIndex) {
  const GameAssets& assets = ApplicationManager::assets();
  const GameSettings& settings = ApplicationManager::config().game;
  const auto& table = settings.useOldLevel ? assets.predefinedLevels : assets.predefinedNewLevels;
  // Only the length of this list is used, as the number of normal cases to draw from.
  const auto& list = CaseList(assets, settings, CaseType::NormalCase);
  const auto cases = OfferRules::DrawCases(startIndex, table, ApplicationManager::datas().finishedCases(),
                                           static_cast<int>(list.size()), m_random);
  for (int k = startIndex; k < kCardCount; ++k) Card(k).levelIndex = cases[static_cast<std::size_t>(k)];
  if (!m_inFamousChance) return;
  const std::vector<std::int32_t> famous = ApplicationManager::datas().GetAvailableFamousLevels();
  // Needs at least one available famous case: size() - 1 is unsigned and would wrap around on an
  // empty list. UpdateChances passes that availability to ChanceFor when the chance is decided.
  Card(0).levelIndex = famous[std::uniform_int_distribution<std::size_t>(0, famous.size() - 1)(m_random)];
}

void MainPanel::DrawRewards() {
  const GameConfig& config = ApplicationManager::config();
  // The factor applied to the drawn values and to the cold case reward. With a multiplier of 10
  // and a boost of 2 it is 20, so drawn values 2, 3 and 5 pay 40, 60 and 100. The famous reward is
  // taken as it is, without this factor.
  const std::int64_t coins =
      static_cast<std::int64_t>(config.game.rewardMultiplier) * config.boost.rewardBoostMultiplier;
  const std::array<int, 3> values = OfferRules::DrawRewardValues(config.game, m_random);
  Card(0).reward = m_inFamousChance ? static_cast<std::int64_t>(ApplicationManager::GetFamousReward())
                                    : config.game.coldCaseReward * coins;
  std::vector<int> remaining(values.begin(), values.end());
  bool bestGiven = false;
  for (int k = 1; k < kCardCount; ++k) {
    // Deals the values without putting them back, so each one goes to a single card. There are
    // three, which means the cards after card 0 may not outnumber them.
    const auto taken = std::uniform_int_distribution<std::size_t>(0, remaining.size() - 1)(m_random);
    const int value = remaining[taken];
    OfferCard& card = Card(k);
    card.reward = value * coins;
    // The value at index 2 marks the best offer. If it occurs twice, as in 2, 5 and 5, the first
    // card to receive a 5 gets the mark and the other does not, so one card at most is flagged.
    card.isBestOffer = !bestGiven && value == values[2];
    bestGiven = bestGiven || card.isBestOffer;
    card.SetUpCardInfos();
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(taken));
  }
  Card(0).InitSpecialMode(m_inFamousChance);
}

// The cards start out of sight on the right. With a chance on, the strip centres card 0; otherwise
// card 0 goes to the left, as if already passed, and the strip starts on card 1.
void MainPanel::PlaceCards() {
  for (OfferCard* card : m_offerCards) card->SetToHiddenRight();
  if (m_inFamousChance || m_inColdCaseChance) {
    m_cardsParentRectLerp->SetPos(0, true);
    return;
  }
  Card(0).SetToHiddenLeft();
  m_cardsParentRectLerp->SetPos(1, true);
}

// Slides the cards in from card 0, or from card 1 when no chance is on, with a pause between
// neighbours and none after the last.
engine::Routine MainPanel::RevealCards() {
  if (m_inFamousChance || m_inColdCaseChance) {
    Card(0).MoveToCenter();
    co_await engine::WaitForSeconds(kRevealStep);
  }
  for (int k = 1; k < kCardCount; ++k) {
    Card(k).MoveToCenter();
    if (k + 1 < kCardCount) co_await engine::WaitForSeconds(kRevealStep);
  }
}

int MainPanel::StripPosition() const { return m_cardsParentRectLerp->CurrentIndex(); }
float MainPanel::GaugeFill() const { return m_gaugeImg->FillAmount(); }
std::string MainPanel::LevelText() const { return m_levelTxt->GetText(); }
bool MainPanel::IsStationNotificationShown() const {
  return m_bottom[StationButton].notification->ActiveSelf();
}
bool MainPanel::IsFamousNotificationShown() const {
  return m_bottom[CaseBookButton].notification->ActiveSelf();
}
bool MainPanel::IsMissionNotificationShown() const {
  return m_bottom[MissionButton].notification->ActiveSelf();
}
bool MainPanel::IsMissionLockShown() const { return m_missionUnlockInfo->ActiveSelf(); }

// ---- the daily gift ----

void MainPanel::HandleDailyGift() {
  const GameDatas& datas = ApplicationManager::datas();
  if (!OfferRules::IsDailyGiftDue(datas.lastVIPDailyGiftTime(), ApplicationManager::utcTime())) return;
  Vantor::UI::AUIManager* manager = UIManager();
  if (manager == nullptr || !manager->HasPopup(Vantor::UI::UIViewType::Of<DailyVipPopup>())) return;
  auto& popup = manager->GetPopup<DailyVipPopup>();
  // Opened again before it was closed, it must not pay twice.
  if (popup.IsShown()) return;
  const BoostSettings& boost = ApplicationManager::config().boost;
  popup.SetAmounts(static_cast<std::uint64_t>(boost.dailyGiftHardReward),
                   static_cast<std::uint64_t>(boost.dailyGiftSoftReward));
  // The gift is paid when the popup closes, not when it opens. PayDailyGift checks again whether
  // the gift is due, so a callback that runs a second time after the payment finds the new time
  // stored.
  popup.onClosed.push_back(&MainPanel::PayDailyGift);
  manager->OpenPopup<DailyVipPopup>();
}

void MainPanel::PayDailyGift() {
  if (!ApplicationManager::isInitialized()) return;
  GameDatas& datas = ApplicationManager::datas();
  const std::uint32_t now = ApplicationManager::utcTime();
  if (!OfferRules::IsDailyGiftDue(datas.lastVIPDailyGiftTime(), now)) return;
  const BoostSettings& boost = ApplicationManager::config().boost;
  // The time is stored ahead of the two payments, so from here on the due check sees this gift as
  // taken.
  datas.SetLastVIPDailyGiftTime(now);
  ApplicationManager::AddHardCurrency(static_cast<std::uint64_t>(boost.dailyGiftHardReward), false);
  ApplicationManager::AddCoins(static_cast<std::uint64_t>(boost.dailyGiftSoftReward), false);
  // A gift must not be lost, nor paid again, if the game dies within the second.
  ApplicationManager::datas().SaveDatas();
}

// ---- player actions ----

void MainPanel::SendChanceEvent(int cardIndex) const {
  if (!m_inFamousChance && !m_inColdCaseChance) return;
  const CaseTemplate* offered = Card(0).OfferedCase();
  Analytics::AnalyticsParameters parameters;
  parameters.Set("CaseName", offered != nullptr ? offered->caseType : std::string());
  parameters.Set("Status", std::string(cardIndex == 0 ? "Accepted" : "Refused"));
  Analytics::AnalyticsCenter::SendEvent(m_inFamousChance ? "FamousCase" : "ColdCase", std::move(parameters),
                                        Analytics::kGameEventsMask);
}

void MainPanel::OnAccept(int cardIndex) {
  if (!CanClick() || FXManager::IsFading()) return;
  SetCanClick(false);
  SendChanceEvent(cardIndex);
  // Gems are charged only for a cold case on card 0 that still has a price. The other cards, a
  // famous case and a cold case unlocked by video go straight to the start.
  if (cardIndex != 0 || m_currentCaseHardCurrencyCost == 0 || m_inFamousChance) {
    StartCase(cardIndex);
    return;
  }
  const auto price = static_cast<std::uint64_t>(m_currentCaseHardCurrencyCost);
  if (ApplicationManager::datas().hardCurrencies() < price) {
    // The accept button only shows when the gems cover the price.
    engine::Log::Warning("MainPanel - cold case accepted without the gems for it");
    SetCanClick(true);
    return;
  }
  ApplicationManager::RemoveHardCurrency(price);
  StartRoutine(StartCaseAfter(kColdCaseStartDelay, cardIndex));
}

engine::Routine MainPanel::StartCaseAfter(float seconds, int cardIndex) {
  co_await engine::WaitForSeconds(seconds);
  StartCase(cardIndex);
}

void MainPanel::OnNext(int cardIndex) {
  if (!CanClick()) return;
  SetCanClick(false);
  // SetCanClick(false) has just disabled the bottom buttons along with the cards. They are enabled
  // again for the slide, but OnBottomButton still ignores presses until RestoreClickAfter gives
  // the clicks back.
  BottomButtonOf(StationButton).SetIsInteractable(true);
  BottomButtonOf(CaseBookButton).SetIsInteractable(true);
  BottomButtonOf(MissionButton).SetIsInteractable(!MissionLocked());
  StartRoutine(ShowBottomButtons());
  Card(cardIndex).MoveToLeft();
  // The strip index is capped at the last card, so passing that card never asks for a pose that
  // does not exist.
  m_cardsParentRectLerp->SetPos(std::min(cardIndex + 1, kCardCount - 1), false);
  StartRoutine(RestoreClickAfter(kRestoreClickDelay));
}

engine::Routine MainPanel::RestoreClickAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  SetCanClick(true);
}

// Returns false when there is no scene manager or it refuses the request; the callers then unlock
// the screen themselves. The callback holds a handle instead of a plain pointer, because the video
// may end after the panel is gone, in which case the event is dropped.
bool MainPanel::ShowVideo(void (MainPanel::*handler)(RewardedVideoEvent), const char* placement) {
  ASceneManager* scene = ApplicationManager::currentSceneManager();
  if (scene == nullptr) return false;
  engine::Handle<MainPanel> self = this;
  return scene->ShowRewardedVideo(
      [self, handler](RewardedVideoEvent event) {
        if (MainPanel* panel = self.Get()) (panel->*handler)(event);
      },
      placement);
}

void MainPanel::OnBestOffer(int /*cardIndex*/) {
  if (!CanClick()) return;
  SetCanClick(false);
  // A refused request is a failed video: the screen is given back.
  if (!ShowVideo(&MainPanel::OnBestOfferVideo, kBestOfferPlacement)) SetCanClick(true);
}

void MainPanel::OnBestOfferVideo(RewardedVideoEvent event) {
  if (event != RewardedVideoEvent::Rewarded) {
    SetCanClick(true);
    return;
  }
  // The last card is the fallback if none carries the best offer mark. The search starts at 1
  // because card 0 takes no part in the drawn values.
  int best = kCardCount - 1;
  for (int k = 1; k < kCardCount; ++k) {
    if (Card(k).isBestOffer) best = k;
  }
  for (int k = 0; k < kCardCount; ++k) {
    if (k == best) continue;
    // Card 0 stays put when no chance is on: it was never shown.
    if (k == 0 && !m_inFamousChance && !m_inColdCaseChance) continue;
    Card(k).MoveToLeft();
  }
  Card(best).MoveToCenter();
  Card(best).SetAcceptBtnOnly();
  m_cardsParentRectLerp->SetPos(best, false);
  StartRoutine(RestoreClickAfter(kRestoreClickDelay));
}

void MainPanel::OnUnlockColdCase() {
  if (!CanClick()) return;
  SetCanClick(false);
  if (!ShowVideo(&MainPanel::OnUnlockColdCaseVideo, kUnlockColdCasePlacement)) SetCanClick(true);
}

void MainPanel::OnUnlockColdCaseVideo(RewardedVideoEvent event) {
  // Clicks come back whatever the outcome of the video. This has to precede the two calls at the
  // end, since SetCanClick would switch those buttons on again.
  SetCanClick(true);
  if (event != RewardedVideoEvent::Rewarded) return;
  // With the price at 0, OnAccept starts the case without looking at the player's gems.
  m_currentCaseHardCurrencyCost = 0;
  Card(0).UnlockRVCase();
  // The unlocked case is the player's next move: nothing leads away from it.
  BottomButtonOf(CaseBookButton).SetIsInteractable(false);
  BottomButtonOf(MissionButton).SetIsInteractable(false);
}

void MainPanel::SlideOutScreen() {
  M_TopParentPosLerp->SetPos(0, false);
  m_tutoSizeLerp->SetPos(0, false);
  for (Bottom& bottom : m_bottom) bottom.lerp->SetPos(kBottomHidden, false);
}

// Clears the screen, then launches once the fade has finished. The callback is registered before
// FadeIn is called and carries the card, level and type as copies, so it does not depend on the
// panel's fields at that later moment. Without an FXManager the case launches at once.
void MainPanel::StartCase(int cardIndex) {
  SlideOutScreen();
  m_clickedCardIndex = cardIndex;
  m_currentLevelIndex = Card(cardIndex).levelIndex;
  const bool chance = m_inFamousChance || m_inColdCaseChance;
  for (int k = 0; k < kCardCount; ++k) {
    if (k == cardIndex || (k == 0 && !chance)) continue;
    Card(k).MoveToLeft();
  }
  if (showCurrencyBar) showCurrencyBar(false);
  CaseType type = CaseType::NormalCase;
  // Card 0 is reachable only through a special offer, so if it is not the famous case it must be
  // the cold one.
  if (cardIndex == 0) type = m_inFamousChance ? CaseType::FamousCase : CaseType::ColdCase;
  const int levelIndex = m_currentLevelIndex;
  FXManager* fx = FXManager::Instance();
  if (fx == nullptr) {
    LaunchCase(cardIndex, levelIndex, type);
    return;
  }
  engine::Handle<MainPanel> self = this;
  fx->onFadeInFinished.push_back([self, cardIndex, levelIndex, type] {
    if (MainPanel* panel = self.Get()) panel->LaunchCase(cardIndex, levelIndex, type);
  });
  fx->FadeIn(kCaseFadeDelay, true);
}

void MainPanel::LaunchCase(int cardIndex, int levelIndex, CaseType caseType) {
  // Whatever happens in the case, the player comes back to new offers.
  m_redoCardSetup = true;
  const std::int64_t reward = Card(cardIndex).reward;
  if (openCaseScreen) openCaseScreen(levelIndex, caseType);
  if (GameManager* game = GameManager::Instance()) {
    // The reward can be set only after StartGame, which is what makes the level available through
    // currentLevel. A famous case is left out and keeps the reward its level already has.
    game->StartGame(levelIndex, caseType);
    // The case pays what its card promised; the win screen reads it there.
    if (Vantor::Level* level = game->currentLevel(); level != nullptr && caseType != CaseType::FamousCase) {
      level->Reward = static_cast<int>(reward);
    }
  } else {
    engine::Log::Error("MainPanel - no game manager to start the case");
  }
  // Runs even when no game manager was found, so the player is not left behind a finished fade.
  if (FXManager* fx = FXManager::Instance()) fx->FadeOut(true);
}

// Refuses the press if the button has no target, clicks are locked or a fade is running. Once
// accepted, the lock stays on while the screen changes, and Open releases it when the panel is
// next shown.
void MainPanel::OnBottomButton(BottomButton pressed) {
  Bottom& target = m_bottom[static_cast<std::size_t>(pressed)];
  if (!target.open || !CanClick() || FXManager::IsFading()) return;
  SetCanClick(false);
  StartRoutine(OpenAfterBottomButtons(pressed));
}

// Lifts the pressed button and lowers the other two one at a time, waiting after each, so the next
// screen opens after two delays.
engine::Routine MainPanel::OpenAfterBottomButtons(BottomButton pressed) {
  m_bottom[static_cast<std::size_t>(pressed)].lerp->SetPos(kBottomSelected, false);
  for (int i = 0; i < 3; ++i) {
    if (i == pressed) continue;
    m_bottom[static_cast<std::size_t>(i)].lerp->SetPos(kBottomHidden, false);
    co_await engine::WaitForSeconds(kBottomButtonDelay);
  }
  // The target is copied out of the panel, so the fade callback can still call it if the panel is
  // gone by then. The callback also fetches the FXManager anew, because opening a screen may
  // change which one exists.
  std::function<void()> open = m_bottom[static_cast<std::size_t>(pressed)].open;
  FXManager* fx = FXManager::Instance();
  if (fx == nullptr) {
    open();
    co_return;
  }
  fx->onFadeInFinished.push_back([open] {
    open();
    if (FXManager* director = FXManager::Instance()) director->FadeOut(false);
  });
  fx->FadeIn(0.0f, false);
}

}  // namespace Vantor::Scene::MainScene::UI
