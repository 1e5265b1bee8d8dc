/*
 * Builds one mission card in code and keeps it in step with the game data. Awake creates every
 * widget once; after that CheckAndUpdateDisplay copies a slot's mission, progress and claimed flag
 * into members, and the three Show methods draw from those members alone. A tap on the claim
 * button goes back to the game data, pays, marks the slot claimed, tells the listeners and runs
 * the same refresh again. Switching between states is done by turning whole groups on and off,
 * never by rebuilding them.
 */
#include "menus/MissionDisplay.h"

#include <algorithm>
#include <optional>
#include <string>

#include "cases/FXManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "root/ApplicationManager.h"
#include "ui/GameFonts.h"
#include "ui/GamePalette.h"
#include "ui/ScenePicture.h"
#include "ui/UIParticles.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"

namespace Vantor::Scene::MainScene::UI {

using engine::ui::RectTransform;
using Vantor::UI::PushButton;
using Vantor::UI::UIParticles;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
// The card spans -500 to 500 across, and the offsets below split it into columns: icon around x =
// -405, requirement and gauge around -95, reward, claim button and stamp around 335. A wider
// element in one column has to be checked against its neighbour: the gauge rim ends at 128 and the
// reward plate starts at 200.
constexpr engine::Vec2 kCardSize{1000.0f, 300.0f};
constexpr float kGaugeHeight = 48.0f;
constexpr engine::Vec2 kGaugePos{-95.0f, -78.0f};

constexpr const char* kCoinIcon = "sprites/ui/coin_icon.svg";
constexpr const char* kGemIcon = "sprites/ui/gem_icon.svg";
constexpr const char* kDoneStamp = "sprites/missions/mission_done.svg";

// English wording for a build without term tables; the shipped tables hold
// every mission the content may name.
std::string FallbackWording(const MissionInfo& mission) {
  // The names in braces are filled in by RequirementText. The coin wording carries no {COUNT}
  // because its layout shows the target as a separate large number.
  switch (mission.missionType) {
    case MissionType::CheckXMinigameCount:
      return "Play {COUNT} " + mission.GetMissionTypeString() + " minigames";
    case MissionType::CheckSpecificFamousCaseIndexXFinished:
      return "Arrest {CRIMINAL}";
    case MissionType::CollectXSoftCurrency:
      return "Collect";
    case MissionType::CollectXHardCurrency:
      return "Collect {COUNT} gems";
    case MissionType::FinishXRegularCase:
      return "Solve {COUNT} cases";
    case MissionType::FinishXColdCase:
      return "Solve {COUNT} cold cases";
  }
  // Reached only by a value outside the listed types, which gives an empty text.
  return {};
}

const char* IconOf(MissionType type) {
  switch (type) {
    case MissionType::CheckXMinigameCount:
      return "sprites/missions/mission_minigame.svg";
    case MissionType::CheckSpecificFamousCaseIndexXFinished:
      return "sprites/missions/mission_famous.svg";
    case MissionType::CollectXSoftCurrency:
      return kCoinIcon;
    case MissionType::CollectXHardCurrency:
      return kGemIcon;
    case MissionType::FinishXRegularCase:
      return "sprites/missions/mission_case.svg";
    case MissionType::FinishXColdCase:
      return "sprites/missions/mission_cold_case.svg";
  }
  // An unlisted type gets the coin, so the result is never null.
  return kCoinIcon;
}

// Capitals for the Latin letters our two languages write (ASCII and the
// accented letters of Latin-1, plus oe); anything else passes unchanged.
std::string Capitals(const std::string& text) {
  // Works on UTF-8 bytes. Each branch writes as many bytes as it reads, so the output length
  // equals the input length and the one reserve is enough.
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Plain char may be signed, and then a byte such as 0xC3 would be negative and never match the
    // tests below.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 'a' && c <= 'z') {
      out += static_cast<char>(c - 'a' + 'A');
      continue;
    }
    // 0xC3 leads the two-byte codes U+00C0 to U+00FF, where a capital lies 0x20 below its small
    // letter: é is C3 A9, and A9 - 20 = 89 gives C3 89, É. A lead byte that ends the string has no
    // partner and is copied as it is.
    if (c == 0xC3 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      // U+00E0..U+00FE, but not the division sign U+00F7.
      const bool lower = next >= 0xA0 && next <= 0xBE && next != 0xB7;
      out += static_cast<char>(c);
      out += static_cast<char>(lower ? next - 0x20 : next);
      // The second byte has been written already; without this step the loop would copy it twice.
      ++i;
      continue;
    }
    if (c == 0xC5 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x93) {
      out += "\xC5\x92";  // oe ligature
      ++i;
      continue;
    }
    out += static_cast<char>(c);
  }
  return out;
}

// Empty when the picture can't be loaded. Callers each have their own answer: AddPicture turns the
// image off, Build stores a blank sprite, and ShowRequirement leaves the icon as it was.
std::optional<engine::Sprite> Picture(engine::AssetManager* assets, const char* path) {
  return ScenePicture::TryLoad(assets, path);
}

engine::ui::Image& AddPicture(engine::Transform& parent, const char* name, engine::Vec2 pos,
                              engine::Vec2 size, engine::AssetManager* assets, const char* path) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, kCentre, pos, size);
  auto& image = ViewBuilder::AddImage(rect, engine::Color::White(), false);
  image.SetPreserveAspect(true);
  if (auto sprite = Picture(assets, path)) {
    image.SetSprite(*sprite);
  } else {
    image.SetEnabled(false);
  }
  return image;
}

// Best fit lets long text shrink from `fontSize` down to kCaptionSize. A label created at
// kCaptionSize has both limits equal and so has no room to shrink.
engine::ui::Text& AddLabel(engine::Transform& parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                           float fontSize, engine::Color color) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, kCentre, pos, size);
  auto& label = ViewBuilder::AddText(rect, "", fontSize, color, true);
  label.SetBestFit(true, UIStyle::kCaptionSize, fontSize);
  return label;
}

// A group covers its whole parent, so children placed in it use the same centre-based offsets as
// children of the card, and one SetActive shows or hides them together.
engine::GameObject& AddGroup(engine::Transform& parent, const char* name) {
  return ViewBuilder::AddStretched(parent, name).GetGameObject();
}

}  // namespace

std::string MissionDisplay::TermKey(const MissionInfo& mission) {
  std::string key(MissionTypeName(mission.missionType));
  // The counted minigame is part of the wording, so each minigame needs a term of its own.
  if (mission.missionType == MissionType::CheckXMinigameCount) key += mission.GetMissionTypeString();
  return key;
}

std::string MissionDisplay::RequirementText(const MissionInfo& mission) {
  engine::Localization::Parameters parameters;
  // Set for every type, though for a famous case the value is an index into the famous levels and
  // not a count.
  parameters["COUNT"] = std::to_string(mission.value);
  if (mission.missionType == MissionType::CheckSpecificFamousCaseIndexXFinished &&
      ApplicationManager::isInitialized()) {
    // An index outside the list leaves CRIMINAL unset instead of reading past the end: with 4
    // famous levels, values 0 to 3 name someone and 4 does not.
    const auto& famous = ApplicationManager::assets().famousLevels;
    if (mission.value >= 0 && static_cast<std::size_t>(mission.value) < famous.size())
      parameters["CRIMINAL"] = famous[static_cast<std::size_t>(mission.value)].characterName;
  }
  const std::string key = TermKey(mission);
  const engine::Localization* texts = engine::Localization::Instance();
  // Capitals come after the substitution, so an inserted criminal's name is capitalised too.
  if (texts != nullptr && texts->Contains(key)) return Capitals(texts->Get(key, parameters));
  // Only a loaded table that lacks the term is worth a warning; with no Localization at all the
  // English wording is used silently.
  if (texts != nullptr) engine::Log::Warning("MissionDisplay - no text for the mission term " + key);
  return Capitals(engine::Localization::Substitute(FallbackWording(mission), parameters));
}

MissionDisplay& MissionDisplay::Create(engine::Transform& parent, engine::AssetManager* assets,
                                       engine::Vec2 position) {
  RectTransform& rect = ViewBuilder::AddRect(parent, "MissionDisplay", kCentre, position, kCardSize);
  return rect.GetGameObject().AddComponent<MissionDisplay>(assets);
}

// The refresh and the state getters use the widget handles without a null test, so none of them
// may be called before this has run.
void MissionDisplay::Awake() { Build(); }

// The click handler holds `this`, so its subscription is dropped with the card.
void MissionDisplay::OnDestroy() { m_claimClicked = {}; }

void MissionDisplay::Build() {
  // Loaded once and reused for the reward icon, the collect icon and the claim burst. A missing
  // picture becomes a default sprite, so indexing the array needs no check.
  m_currencySprites[0] = Picture(m_assets, kCoinIcon).value_or(engine::Sprite{});
  m_currencySprites[1] = Picture(m_assets, kGemIcon).value_or(engine::Sprite{});
  auto& rect = static_cast<RectTransform&>(GetTransform());
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(rect, GamePalette::kPaper, true), m_assets,
                             GamePalette::kPaper);
  engine::Transform& card = GetTransform();
  // A child of the card, not of the normal group, so ShowRequirement has to hide it separately.
  // The coin is just a starting picture.
  m_missionIcon = &AddPicture(card, "MissionIcon", {-405.0f, 30.0f}, {130.0f, 130.0f}, m_assets, kCoinIcon);
  BuildRequirement(card);
  BuildGauge(card);
  BuildReward(card);
}

// Makes two layouts over the same area; ShowRequirement keeps exactly one of them active.
void MissionDisplay::BuildRequirement(engine::Transform& card) {
  engine::GameObject& normal = AddGroup(card, "NormalMission");
  m_normalMissionContainer = &normal;
  auto& text = AddLabel(normal.GetTransform(), "MissionInfo", {-95.0f, 45.0f}, {470.0f, 150.0f},
                        UIStyle::kBodySize, GamePalette::kInk);
  text.SetWrap(true);
  text.SetAlignment(engine::ui::Alignment::MiddleLeft);
  m_missionInfoTxt = &text;

  engine::GameObject& collect = AddGroup(card, "CollectMission");
  m_collectMissionContainer = &collect;
  auto& caption = AddLabel(collect.GetTransform(), "CollectCaption", {-95.0f, 85.0f}, {470.0f, 56.0f},
                           UIStyle::kCaptionSize, GamePalette::kSlate);
  caption.SetAlignment(engine::ui::Alignment::MiddleLeft);
  // Written once here; a refresh changes only the number below it.
  caption.SetText(Capitals(ViewBuilder::Term("CollectXSoftCurrency", "Collect")));
  // The coin takes the mission icon's place.
  m_collectMissionIcon = &AddPicture(collect.GetTransform(), "CollectIcon", {-405.0f, 30.0f},
                                     {130.0f, 130.0f}, m_assets, kCoinIcon);
  auto& value = AddLabel(collect.GetTransform(), "CollectValue", {-95.0f, 20.0f}, {470.0f, 90.0f},
                         UIStyle::kHeadlineSize, GamePalette::kInk);
  value.SetFont(Vantor::UI::GameFonts::Display());
  value.SetAlignment(engine::ui::Alignment::MiddleLeft);
  m_collectMissionValueTxt = &value;
}

void MissionDisplay::BuildGauge(engine::Transform& card) {
  // The rim is 12 larger than the track both ways, which leaves a 6 wide border on each side.
  RectTransform& gauge = ViewBuilder::AddRect(card, "Gauge", kCentre, kGaugePos,
                                              {m_gaugeWidthMax + 12.0f, kGaugeHeight + 12.0f});
  m_gaugeContainer = &gauge.GetGameObject();
  // An ink rim round a pale track: ink numbers read on the track and on the gold.
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(gauge, GamePalette::kInk, false), m_assets,
                             GamePalette::kInk);
  RectTransform& track =
      ViewBuilder::AddRect(gauge.GetTransform(), "Track", kCentre, {0, 0}, {m_gaugeWidthMax, kGaugeHeight});
  ViewBuilder::AddImage(track, GamePalette::kMist, false);
  // Anchored to the rim's left edge and moved in by the 6 of the border, so it starts where the
  // track starts. The left pivot set next makes a wider fill grow to the right only.
  RectTransform& fill =
      ViewBuilder::AddRect(gauge.GetTransform(), "Fill", {0.0f, 0.5f}, {6.0f, 0.0f}, {0.0f, kGaugeHeight});
  fill.SetPivot({0.0f, 0.5f});
  ViewBuilder::AddImage(fill, GamePalette::kGold, false);
  m_gaugeImg = &fill;
  // ShowGauge takes the height from this copy and changes the width alone.
  m_gaugeSizeDelta = fill.SizeDelta();
  auto& text = AddLabel(gauge.GetTransform(), "GaugeCompletion", {0.0f, 0.0f},
                        {m_gaugeWidthMax, kGaugeHeight}, UIStyle::kCaptionSize, GamePalette::kInk);
  text.SetFont(Vantor::UI::GameFonts::Display());
  m_gaugeCompletionTxt = &text;
}

void MissionDisplay::BuildReward(engine::Transform& card) {
  // Holds only the reward plate. The claim button, burst and stamp hang on the card itself,
  // because they are shown at different times.
  engine::GameObject& reward = AddGroup(card, "Reward");
  m_rewardContainer = &reward;
  RectTransform& plate =
      ViewBuilder::AddRect(reward.GetTransform(), "RewardPlate", kCentre, {335.0f, 62.0f}, {270.0f, 100.0f});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(plate, GamePalette::kMist, false), m_assets,
                             GamePalette::kMist);
  m_rewardIcon =
      &AddPicture(plate.GetTransform(), "RewardIcon", {-85.0f, 0.0f}, {72.0f, 72.0f}, m_assets, kCoinIcon);
  auto& value = AddLabel(plate.GetTransform(), "RewardValue", {30.0f, 0.0f}, {160.0f, 80.0f},
                         UIStyle::kBodySize, GamePalette::kInk);
  value.SetFont(Vantor::UI::GameFonts::Display());
  m_rewardValueTxt = &value;

  PushButton& claim = UIStyle::CreateButton(card, "ClaimButton", ViewBuilder::Term("mission_claim", "Claim"),
                                            UIStyle::ButtonKind::Primary, m_assets, {270.0f, 128.0f});
  static_cast<RectTransform&>(claim.GetTransform()).SetAnchoredPosition({335.0f, -70.0f});
  claim.SetIsBouncing(true);
  m_claimButton = &claim;
  m_claimClicked = claim.AddOnClick([this] { OnClaimButton(); });

  // Kept outside both the button and the reward group: a claim hides those two at once, and the
  // burst has to play on after that.
  RectTransform& effect = ViewBuilder::AddRect(card, "ClaimEffect", kCentre, {335.0f, -20.0f}, {1.0f, 1.0f});
  auto& particles = effect.GetGameObject().AddComponent<UIParticles>();
  // A single burst per Play: no loop, no steady rate, and a pool exactly as large as the 14
  // particles released.
  particles.looping = false;
  particles.rate = 0.0f;
  particles.burst = 14.0f;
  particles.poolSize = 14;
  particles.size = 64.0f;
  particles.spread = 70.0f;
  particles.speed = 900.0f;
  particles.lifetime = 0.8f;
  m_claimPS = &particles;

  // Shares the right-hand column with the reward and the claim button, which are hidden whenever
  // this is shown.
  engine::GameObject& done = AddGroup(card, "Completed");
  m_completedContainer = &done;
  AddPicture(done.GetTransform(), "DoneStamp", {335.0f, 10.0f}, {190.0f, 190.0f}, m_assets, kDoneStamp);
  auto& doneText = AddLabel(done.GetTransform(), "DoneText", {335.0f, -115.0f}, {260.0f, 50.0f},
                            UIStyle::kCaptionSize, GamePalette::kButtonVideo);
  doneText.SetText(ViewBuilder::Term("mission_done", "Done"));
}

void MissionDisplay::CheckAndUpdateDisplay(int index) {
  if (!ApplicationManager::isInitialized()) return;
  m_index = index;
  GameDatas& datas = ApplicationManager::datas();
  m_currentMission = datas.GetCurrentMission(index);
  // Fills the progress, target and completed members, so it must come before the button's state
  // and the Show calls that read them.
  datas.SetCurrentMissionCompletion(index, m_currentProgessValue, m_targetValue, m_missionCompleted);
  const bool claimed = datas.GetDailyMissionClaimed(index);
  // Three states result. In progress: reward and gauge. Completed: the claim button as well.
  // Claimed: the stamp alone, even if the mission still counts as completed. The requirement stays
  // visible in all three.
  m_rewardContainer->SetActive(!claimed);
  m_gaugeContainer->SetActive(!claimed);
  m_claimButton->GetGameObject().SetActive(!claimed && m_missionCompleted);
  m_completedContainer->SetActive(claimed);
  ShowRequirement();
  ShowReward();
  ShowGauge();
}

void MissionDisplay::ShowRequirement() {
  const bool collect = m_currentMission.missionType == MissionType::CollectXSoftCurrency;
  m_collectMissionContainer->SetActive(collect);
  m_normalMissionContainer->SetActive(!collect);
  m_missionIcon->GetGameObject().SetActive(!collect);
  if (auto sprite = Picture(m_assets, IconOf(m_currentMission.missionType)))
    m_missionIcon->SetSprite(*sprite);
  if (collect) {
    m_collectMissionValueTxt->SetText(std::to_string(m_targetValue));
    m_collectMissionIcon->SetSprite(m_currencySprites[0]);
    // The normal text isn't touched on this path, so MissionText() still returns whatever was set
    // before.
    return;
  }
  m_missionInfoTxt->SetText(RequirementText(m_currentMission));
}

void MissionDisplay::ShowReward() {
  m_rewardIcon->SetSprite(m_currencySprites[m_currentMission.rewardIsHardCurrency ? 1 : 0]);
  m_rewardValueTxt->SetText(std::to_string(m_currentMission.reward));
}

void MissionDisplay::ShowGauge() {
  m_gaugeCompletionTxt->SetText(std::to_string(m_currentProgessValue) + "/" + std::to_string(m_targetValue));
  // A collect mission can end far past its target: the bar stops at the end
  // of its track rather than running across the card.
  const float share = m_targetValue > 0
                          ? static_cast<float>(m_currentProgessValue) / static_cast<float>(m_targetValue)
                          : 1.0f;
  // Progress 3 of 4 gives 0.75 * 434 = 325.5; 7 of 5 is held at 434 while the label still reads
  // 7/5. A target of 0 counts as full, which also avoids dividing by zero.
  m_gaugeImg->SetSizeDelta({m_gaugeWidthMax * std::clamp(share, 0.0f, 1.0f), m_gaugeSizeDelta.y});
}

void MissionDisplay::OnClaimButton() {
  // Taps during a screen fade are ignored.
  if (!ApplicationManager::isInitialized() || FXManager::IsFading()) return;
  GameDatas& datas = ApplicationManager::datas();
  // One payment per mission, whatever taps reach the button while it hides.
  if (datas.GetDailyMissionClaimed(m_index) || !datas.GetDailyMissionCompleted(m_index)) return;
  // The clamp comes before the cast, since a negative reward would otherwise turn into a huge
  // unsigned amount.
  const auto reward = static_cast<std::uint64_t>(std::max(0, m_currentMission.reward));
  if (m_currentMission.rewardIsHardCurrency) {
    ApplicationManager::AddHardCurrency(reward, false);
  } else {
    ApplicationManager::AddCoins(reward, false);
  }
  PlayClaimEffect();
  // Marked before the event, so listeners that ask the game data already find this slot claimed.
  // The card itself is redrawn only after they have run.
  datas.SetDailyMissionClaimed(m_index);
  engine::Log::Info("MissionDisplay - mission " + std::to_string(m_index) + " claimed for " +
                    std::to_string(reward) + (m_currentMission.rewardIsHardCurrency ? " gems" : " coins"));
  onMissionClaimedAction.Invoke(m_index);
  CheckAndUpdateDisplay(m_index);
}

void MissionDisplay::PlayClaimEffect() {
  ++m_claimEffects;
  m_claimPS->sprite = m_currencySprites[m_currentMission.rewardIsHardCurrency ? 1 : 0];
  m_claimPS->Play();
  // The extra money effect belongs to coins; a gem reward shows just the burst. FXManager may be
  // absent, and the claim goes through without it.
  if (m_currentMission.rewardIsHardCurrency) return;
  if (FXManager* fx = FXManager::Instance()) fx->PlayMoney(false);
}

// These getters read the widgets and not the game data, so they report what the last refresh drew.
bool MissionDisplay::IsClaimButtonShown() const { return m_claimButton->GetGameObject().ActiveSelf(); }
bool MissionDisplay::IsCompletedMarkShown() const { return m_completedContainer->ActiveSelf(); }
bool MissionDisplay::IsGaugeShown() const { return m_gaugeContainer->ActiveSelf(); }
bool MissionDisplay::IsCollectLayoutShown() const { return m_collectMissionContainer->ActiveSelf(); }
std::string MissionDisplay::GaugeText() const { return m_gaugeCompletionTxt->GetText(); }
float MissionDisplay::GaugeWidth() const { return m_gaugeImg->SizeDelta().x; }
std::string MissionDisplay::MissionText() const { return m_missionInfoTxt->GetText(); }
std::string MissionDisplay::CollectValueText() const { return m_collectMissionValueTxt->GetText(); }
std::string MissionDisplay::RewardText() const { return m_rewardValueTxt->GetText(); }

}  // namespace Vantor::Scene::MainScene::UI
