/*
 * Presents a solved case as a newspaper page, advances the arrest gauge and pays out the reward.
 * Init fills the page for one case and starts a chain of routines: a short delay, the page's
 * entrance, the prison bars, the gauge, then the buttons. A click on the plain button, or a
 * rewarded video, leads to Collect, which credits coins and records the case at once while a
 * countdown plays and finally closes the popup through a fade. The popup is reusable, so Init has
 * to undo whatever the previous run left behind.
 */
#include "cases/WinPopup.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <optional>
#include <string_view>

#include "cases/FXManager.h"
#include "cases/GameManager.h"
#include "data/GameDatas.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "root/ApplicationManager.h"
#include "root/Haptics.h"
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
#include "ui/motion/AutoScaleLoop.h"

namespace Vantor::Scene::MainScene::UI {

using engine::ui::RectTransform;
using Vantor::UI::AutoScaleLoop;
using Vantor::UI::MathHelper;
using Vantor::UI::PushButton;
using Vantor::UI::UIParticles;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

namespace {

constexpr const char* kNewspaper = "sprites/win/newspaper.svg";
constexpr const char* kPrisonBars = "sprites/win/prison_bars.svg";
constexpr const char* kBarChip = "sprites/win/bar_chip.svg";
constexpr const char* kSpark = "sprites/fx/spark.svg";
constexpr const char* kCoin = "sprites/fx/coin.svg";
// By case type value.
constexpr const char* kTypePictures[] = {"sprites/win/case_classic.svg", "sprites/win/case_cold.svg",
                                         "sprites/win/case_famous.svg", "sprites/win/case_vip.svg",
                                         "sprites/win/case_secret.svg"};

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kCardPos{0.0f, 262.0f};
// The page is laid out at full size and shown a little smaller, clear of the currency bar.
constexpr float kCardScale = 0.9f;
// At kCardScale the page appears as 774 by 967.5, while its children are still placed in these
// full-size units.
constexpr engine::Vec2 kCardSize{860.0f, 1075.0f};
constexpr engine::Vec2 kPhotoPos{0.0f, -40.0f};
constexpr engine::Vec2 kPhotoSize{420.0f, 525.0f};
// Taller than the photo's inner area of 501, so the raised bars start completely above it, with
// 560 - 501 = 59 to spare.
constexpr float kBarsDrop = 560.0f;
constexpr engine::Vec2 kGaugePos{0.0f, -345.0f};
constexpr engine::Vec2 kGaugeSize{900.0f, 200.0f};
constexpr engine::Vec2 kRvButtonPos{0.0f, -620.0f};
constexpr engine::Vec2 kPlainButtonPos{0.0f, -825.0f};

// Headlines are set in capitals in every language the game ships: ASCII and
// the Latin-1 letters (é, à, ç...) plus œ, written as UTF-8.
std::string Upper(std::string text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast matters: std::toupper has undefined behaviour for the negative values a plain char
    // can hold.
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      text[i] = static_cast<char>(std::toupper(byte));
      continue;
    }
    // A lead byte with nothing after it is left as it is, and the next byte is not read.
    if (i + 1 >= text.size()) break;
    const auto next = static_cast<unsigned char>(text[i + 1]);
    // U+00E0..U+00FE but the division sign: the capital is 0x20 lower.
    if (byte == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7)
      text[i + 1] = static_cast<char>(next - 0x20);
    if (byte == 0xC5 && next == 0x93) text[i + 1] = static_cast<char>(0x92);  // oe ligature
    // Skips the second byte of the pair, which has been dealt with. For example é is C3 A9 and
    // becomes C3 89, É; the lead byte stays the same.
    ++i;
  }
  return text;
}

// Built front to back: "literal" + temporary trips a false -Wrestrict in optimised builds.
std::string Joined(std::string_view head, const std::string& tail) { return std::string(head).append(tail); }

std::string Amount(std::uint64_t value) { return MathHelper::ConvertToEngineeringNotation(value, 3, 3); }

// progress x target, to the nearest whole coin, halves to even.
std::uint64_t RoundedShare(double share, std::uint64_t target) {
  // Negative results are cut to 0 before the cast, since converting a negative double to an
  // unsigned integer is undefined. A share of 0.5 of 5 gives 2.5 and so 2, while 0.5 of 7 gives
  // 3.5 and so 4.
  return static_cast<std::uint64_t>(std::max(0.0, std::nearbyint(share * static_cast<double>(target))));
}

// Returns nothing when there is no asset manager, no path, no valid texture or when loading
// throws. Callers then keep their plain coloured shape or clear the picture, so a missing file
// never stops the popup from opening.
std::optional<engine::Sprite> LoadPicture(engine::AssetManager* assets, const std::string& path, bool grey) {
  if (assets == nullptr || path.empty()) return std::nullopt;
  engine::SpriteSettings settings;
  settings.greyscale = grey;
  try {
    engine::Sprite sprite = assets->LoadSprite(path, settings);
    if (!sprite.texture || !sprite.texture->IsValid()) return std::nullopt;
    return sprite;
  } catch (const std::exception& error) {
    engine::Log::Warning("WinPopup - picture " + path + " not shown: " + error.what());
    return std::nullopt;
  }
}

engine::ui::Image& AddPicture(RectTransform& rect, engine::AssetManager* assets, const char* path) {
  auto& image = ViewBuilder::AddImage(rect, engine::Color::White(), false);
  image.SetPreserveAspect(true);
  // This test has to come before LoadPicture, whose std::string parameter cannot be built from a
  // null pointer. Images created without a path get their sprite later, from Init or UpdateBadge.
  if (path == nullptr) return image;
  if (auto sprite = LoadPicture(assets, path, false)) image.SetSprite(*sprite);
  return image;
}

UIParticles& AddParticles(engine::Transform& parent, const std::string& name, engine::AssetManager* assets,
                          const char* picture) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, kCentre, {0, 0}, {1, 1});
  auto& particles = rect.GetGameObject().AddComponent<UIParticles>();
  // Without the picture the emitter is still returned and keeps the sprite it was created with, so
  // callers can set it up without a check.
  if (auto sprite = LoadPicture(assets, picture, false)) particles.sprite = *sprite;
  return particles;
}

// Looks up the case's data and returns null before the application is ready or when the index lies
// outside the list. Negative indexes are refused first, because as an unsigned size they would
// turn into huge ones.
const CaseTemplate* TemplateOf(int levelIndex, CaseType caseType) {
  if (!ApplicationManager::isInitialized() || levelIndex < 0) return nullptr;
  const auto& list = CaseList(ApplicationManager::assets(), ApplicationManager::config().game, caseType);
  if (static_cast<std::size_t>(levelIndex) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(levelIndex)];
}

}  // namespace

WinPopup& WinPopup::Create(engine::Transform& parent, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "WinPopup");
  return rect.GetGameObject().AddComponent<WinPopup>(assets);
}

void WinPopup::Awake() { Build(); }

// Creates everything once, with the dim first so that the page, gauge and buttons lie over it.
// Texts and pictures that depend on the case stay blank until Init.
void WinPopup::Build() {
  engine::Transform& root = GetTransform();
  ViewBuilder::AddImage(ViewBuilder::AddStretched(root, "Dim"), GamePalette::kInk.WithAlpha(0.85f), true);
  BuildNewspaper(root);
  BuildGauge(root);
  BuildButtons(root);
}

void WinPopup::BuildNewspaper(engine::Transform& root) {
  RectTransform& card = ViewBuilder::AddRect(root, "Newspaper", kCentre, kCardPos, kCardSize);
  m_card = &card.GetGameObject();
  auto& paper = ViewBuilder::AddImage(card, GamePalette::kPaper, false);
  if (auto sprite = LoadPicture(m_assets, kNewspaper, false)) {
    paper.SetSprite(*sprite);
    // White leaves the picture's own colours alone; if loading failed the sheet keeps the plain
    // paper colour instead.
    paper.SetColor(engine::Color::White());
  }
  engine::Transform& page = card.GetTransform();

  RectTransform& mast = ViewBuilder::AddRect(page, "Masthead", kCentre, {-40.0f, 412.0f}, {640.0f, 110.0f});
  auto& mastText = ViewBuilder::AddText(mast, ViewBuilder::Term("win_newspaper", "The Daily Case"),
                                        UIStyle::kHeadlineSize, GamePalette::kInk, true);
  UIStyle::StyleHeadline(mastText, GamePalette::kInk);
  mastText.SetWrap(false);
  mastText.SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kHeadlineSize);

  RectTransform& title = ViewBuilder::AddRect(page, "Headline", kCentre, {0.0f, 262.0f}, {780.0f, 150.0f});
  auto& headline = ViewBuilder::AddText(title, "", UIStyle::kTitleSize, GamePalette::kInk, true);
  UIStyle::StyleTitle(headline, GamePalette::kInk);
  // Best fit shrinks the headline for long names, down to the body size.
  headline.SetBestFit(true, UIStyle::kBodySize, 92.0f);
  m_newsPaperTitleTxt = &headline;

  RectTransform& photo = ViewBuilder::AddRect(page, "Photo", kCentre, kPhotoPos, kPhotoSize);
  ViewBuilder::AddImage(photo, GamePalette::kInk, false);
  // Smaller than the photo by 24 each way, 396 by 501, so 12 of the dark backing shows on each
  // side as a frame.
  RectTransform& inner = ViewBuilder::AddRect(photo.GetTransform(), "PhotoInner", kCentre, {0, 0},
                                              kPhotoSize - engine::Vec2{24.0f, 24.0f});
  ViewBuilder::AddImage(inner, GamePalette::kMist, false);
  // The order of these three layers carries the effect: the grey portrait lies under the coloured
  // one, which fades out to reveal it, and the bars lie over both.
  RectTransform& grey = ViewBuilder::AddStretched(inner.GetTransform(), "CharacterGrey");
  m_characterImgGreyScale = &AddPicture(grey, nullptr, nullptr);
  RectTransform& colour = ViewBuilder::AddStretched(inner.GetTransform(), "Character");
  m_characterImg = &AddPicture(colour, nullptr, nullptr);
  RectTransform& bars = ViewBuilder::AddStretched(inner.GetTransform(), "PrisonBars");
  m_prisonBars = &AddPicture(bars, m_assets, kPrisonBars);
  // The bars have to cover the whole photo, so they are stretched where other pictures keep their
  // proportions.
  m_prisonBars->SetPreserveAspect(false);

  UIParticles& prison = AddParticles(photo.GetTransform(), "PrisonParticles", m_assets, kBarChip);
  // A single burst and no steady flow: the pool of 14 is just large enough for the 14 chips
  // released at once.
  prison.looping = false;
  prison.burst = 14.0f;
  prison.rate = 0.0f;
  prison.poolSize = 14;
  prison.size = 40.0f;
  prison.spread = 80.0f;
  prison.speed = 700.0f;
  prison.gravity = -1800.0f;
  prison.lifetime = 0.8f;
  m_prisonPS = &prison;

  // One stamp per case type at the photo's corner.
  m_typeGOs.clear();
  // The stamps share one position, so Init leaves just the matching one active. Their order must
  // follow the CaseType values, because Init and TypeDecoration use the type as an index into this
  // list.
  for (const char* picture : kTypePictures) {
    RectTransform& stamp =
        ViewBuilder::AddRect(page, "CaseType", kCentre, {-300.0f, 160.0f}, {190.0f, 190.0f});
    AddPicture(stamp, m_assets, picture);
    stamp.SetLocalEulerAngles({0, 0, 12.0f});
    m_typeGOs.emplace_back(&stamp.GetGameObject());
  }

  RectTransform& addon =
      ViewBuilder::AddRect(page, "FamousAddon", kCentre, {300.0f, 170.0f}, {260.0f, 76.0f});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(addon, GamePalette::kGold, false), m_assets,
                             GamePalette::kGold);
  addon.SetLocalEulerAngles({0, 0, -10.0f});
  RectTransform& addonText = ViewBuilder::AddStretched(addon.GetTransform(), "Label");
  auto& exclusive = ViewBuilder::AddText(addonText, Upper(ViewBuilder::Term("win_exclusive", "Exclusive")),
                                         UIStyle::kCaptionSize, GamePalette::kInk, true);
  exclusive.SetFont(Vantor::UI::GameFonts::Display());
  exclusive.SetWrap(false);
  exclusive.SetBestFit(true, UIStyle::kCaptionSize * 0.8f, 44.0f);
  // Despite the name, this ribbon is shown for VIP and secret cases as well as famous ones; Init
  // decides.
  m_famousAddon = &addon.GetGameObject();
}

void WinPopup::BuildGauge(engine::Transform& root) {
  RectTransform& panel = ViewBuilder::AddRect(root, "Gauge", kCentre, kGaugePos, kGaugeSize);
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(panel, GamePalette::kSlate, false), m_assets,
                             GamePalette::kSlate);
  m_gauge = &panel.GetGameObject();
  engine::Transform& gauge = panel.GetTransform();

  RectTransform& badge = ViewBuilder::AddRect(gauge, "Badge", {0.0f, 0.5f}, {110.0f, 0.0f}, {170.0f, 170.0f});
  // Left without a picture here: UpdateBadge chooses one from the player's level.
  m_badgeImg = &AddPicture(badge, nullptr, nullptr);
  UIParticles& sparks = AddParticles(badge.GetTransform(), "BadgeParticles", m_assets, kSpark);
  sparks.looping = false;
  sparks.burst = 16.0f;
  sparks.rate = 0.0f;
  sparks.poolSize = 16;
  sparks.size = 48.0f;
  sparks.spread = 180.0f;
  sparks.gravity = 0.0f;
  sparks.speed = 420.0f;
  m_badgePS = &sparks;

  RectTransform& level = ViewBuilder::AddRect(gauge, "Level", {0.0f, 0.5f}, {350.0f, 40.0f}, {300.0f, 80.0f});
  auto& levelText = ViewBuilder::AddText(level, "", UIStyle::kBodySize, GamePalette::kPaper, true);
  UIStyle::StyleHeadline(levelText, GamePalette::kGold);
  levelText.SetFontSize(UIStyle::kBodySize * 1.2f);
  levelText.SetAlignment(engine::ui::Alignment::MiddleLeft);
  m_levelTxt = &levelText;

  RectTransform& arrests =
      ViewBuilder::AddRect(gauge, "Arrests", {1.0f, 0.5f}, {-170.0f, 40.0f}, {260.0f, 80.0f});
  auto& arrestText = ViewBuilder::AddText(arrests, "", UIStyle::kBodySize, GamePalette::kMist, true);
  arrestText.SetAlignment(engine::ui::Alignment::MiddleRight);
  m_arrestTxt = &arrestText;

  RectTransform& track =
      ViewBuilder::AddRect(gauge, "Track", {0.0f, 0.5f}, {525.0f, -40.0f}, {620.0f, 48.0f});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(track, GamePalette::kInk, false), m_assets,
                             GamePalette::kInk);
  // Smaller than the 620 by 48 track by 16 each way, which leaves an even border of 8 around the
  // bar.
  RectTransform& fill = ViewBuilder::AddRect(track.GetTransform(), "Fill", kCentre, {0, 0}, {604.0f, 32.0f});
  auto& fillImage = ViewBuilder::AddImage(fill, GamePalette::kGold, false);
  // Progress is shown by cutting the image at a fraction from 0 to 1, starting from the left,
  // rather than by resizing it.
  fillImage.SetType(engine::ui::Image::Type::Filled);
  fillImage.SetFillMethod(engine::ui::FillMethod::Horizontal);
  fillImage.SetFillOrigin(engine::ui::FillOrigin::Left);
  fillImage.SetFillAmount(0.0f);
  m_gaugeImg = &fillImage;
}

void WinPopup::BuildButtons(engine::Transform& root) {
  RectTransform& caption =
      ViewBuilder::AddRect(root, "RewardCaption", kCentre, {0.0f, -497.0f}, {720.0f, 60.0f});
  auto& captionText = ViewBuilder::AddText(caption, ViewBuilder::Term("reward", "Reward"),
                                           UIStyle::kCaptionSize, GamePalette::kMist);
  UIStyle::StyleCaption(captionText, GamePalette::kMist);
  m_rewardCaption = &caption.GetGameObject();

  // The label is only a start value: Init writes the amount and the count-up later runs on this
  // same text.
  PushButton& rv = UIStyle::CreateButton(root, "RvGoldButton", "0", UIStyle::ButtonKind::Video, m_assets);
  static_cast<RectTransform&>(rv.GetTransform()).SetAnchoredPosition(kRvButtonPos);
  rv.SetIsBouncing(true);
  m_rvGoldBtn = &rv;
  m_rvGoldTxt = rv.Label();
  RectTransform& tag =
      ViewBuilder::AddRect(rv.GetTransform(), "Times5", {1.0f, 1.0f}, {-30.0f, -10.0f}, {150.0f, 96.0f});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(tag, GamePalette::kGold, false), m_assets,
                             GamePalette::kGold);
  RectTransform& tagText = ViewBuilder::AddStretched(tag.GetTransform(), "Label");
  // This text is fixed, whereas the amount paid is computed with kVideoMultiplier. Change the two
  // together, or the tag will promise something else than the button pays.
  auto& times = ViewBuilder::AddText(tagText, "x5", UIStyle::kButtonLabelSize, GamePalette::kInk, true);
  times.SetFont(Vantor::UI::GameFonts::Display());
  tag.SetLocalEulerAngles({0, 0, -8.0f});
  m_rvGoldPS = &AddParticles(rv.GetTransform(), "Coins", m_assets, kCoin);
  m_rvGoldAutoScales = {&rv.GetGameObject().AddComponent<AutoScaleLoop>()};

  PushButton& plain = UIStyle::CreateButton(root, "NormalGoldButton", "0", UIStyle::ButtonKind::Secondary,
                                            m_assets, UIStyle::kSmallButtonSize);
  static_cast<RectTransform&>(plain.GetTransform()).SetAnchoredPosition(kPlainButtonPos);
  m_normalGoldBtn = &plain;
  m_normalGoldTxt = plain.Label();
  m_normalGoldPS = &AddParticles(plain.GetTransform(), "Coins", m_assets, kCoin);
  m_normalGoldAutoScales = {&plain.GetGameObject().AddComponent<AutoScaleLoop>()};

  for (auto* particles : {m_rvGoldPS.Get(), m_normalGoldPS.Get()}) {
    particles->size = 64.0f;
    particles->rate = 24.0f;
    particles->speed = 900.0f;
    particles->spread = 35.0f;
    particles->gravity = -1200.0f;
  }
  for (auto* pulses : {&m_rvGoldAutoScales, &m_normalGoldAutoScales}) {
    for (auto& pulse : *pulses) {
      // The pulses must not begin when their button becomes active. CountDown starts them, so the
      // button beats only while its coins are being paid.
      pulse->SetLoopWhenActive(false);
      pulse->SetScales({1, 1, 1}, {1.06f, 1.06f, 1.06f});
      pulse->SetSpeed(5.0f);
    }
  }
  m_rvClicked = rv.AddOnClick([this] { OnClickRvGoldBtn(); });
  m_normalClicked = plain.AddOnClick([this] { OnClickNormalGoldBtn(); });
}

// Stops the entrance, the counters and the countdown along with the popup. Coins and case progress
// do not depend on the countdown reaching its end, as Collect has already credited them.
void WinPopup::OnDisable() {
  AClosablePopup::OnDisable();
  StopAllRoutines();
}

// Prepares the popup for one case and starts the show from the beginning. An unknown case is
// logged and shown without portrait or name, but the player can still leave through the buttons.
void WinPopup::Init(int levelIndex, CaseType caseType) {
  m_currentLevelIndex = levelIndex;
  m_caseType = caseType;
  m_closing = false;
  m_stopNoThxBtnAppearance = false;
  // Reset by hand because a gauge routine stopped halfway never gets to clear it.
  m_gaugeRunning = false;
  m_firedTriggers.clear();
  const bool special =
      caseType == CaseType::FamousCase || caseType == CaseType::VIPCase || caseType == CaseType::SecretCase;
  if (m_famousAddon) m_famousAddon->SetActive(special);

  const CaseTemplate* level = TemplateOf(levelIndex, caseType);
  if (level == nullptr)
    engine::Log::Warning("WinPopup - no case " + std::to_string(levelIndex) + " of that type");
  const std::string sprite = level != nullptr ? level->characterSprite : std::string();
  if (m_characterImg) {
    // An empty sprite replaces the picture when loading fails; otherwise the culprit of the
    // previous case would remain on the page.
    m_characterImg->SetSprite(LoadPicture(m_assets, sprite, false).value_or(engine::Sprite{}));
    // The previous run faded this portrait out to show the grey one beneath.
    m_characterImg->SetAlpha(1.0f);
  }
  if (m_characterImgGreyScale)
    m_characterImgGreyScale->SetSprite(LoadPicture(m_assets, sprite, true).value_or(engine::Sprite{}));
  if (m_prisonBars) {
    // Hidden and lifted above the photo until LaunchPrisonParticleAE lets the bars fall.
    m_prisonBars->SetAlpha(0.0f);
    m_prisonBars->GetTransform().SetLocalPosition({0, kBarsDrop, 0});
  }
  const std::string name = level != nullptr ? level->characterName : std::string();
  if (m_newsPaperTitleTxt)
    m_newsPaperTitleTxt->SetText(Upper(name) + " " + Upper(ViewBuilder::Term("arrested", "arrested")));

  // Exactly the stamp whose index equals the type's value is active; a type beyond the list shows
  // none.
  for (std::size_t i = 0; i < m_typeGOs.size(); ++i) {
    if (m_typeGOs[i]) m_typeGOs[i]->SetActive(static_cast<int>(i) == static_cast<int>(caseType));
  }

  switch (caseType) {
    case CaseType::FamousCase:
      m_goldToEarn = ApplicationManager::GetFamousReward();
      break;
    case CaseType::VIPCase:
      m_goldToEarn = ApplicationManager::GetVipCaseReward();
      break;
    case CaseType::SecretCase:
      m_goldToEarn = ApplicationManager::GetSecretCaseReward();
      break;
    default: {
      // The main screen sets the offer's reward, boost applied, on the case being played.
      const GameManager* manager = GameManager::Instance();
      const Level* played = manager != nullptr ? manager->currentLevel() : nullptr;
      // A negative reward counts as 0, since converted directly to the unsigned type it would
      // become an enormous amount. With no case being played the reward is also 0.
      m_goldToEarn = played != nullptr ? static_cast<std::uint64_t>(std::max(0, played->Reward)) : 0;
    }
  }
  if (m_normalGoldTxt) m_normalGoldTxt->SetText(Amount(m_goldToEarn));
  if (m_rvGoldTxt) m_rvGoldTxt->SetText(Amount(m_goldToEarn * kVideoMultiplier));

  if (m_rewardCaption) m_rewardCaption->SetActive(false);
  // Both buttons stay hidden until the end of the entrance. They are made interactable again here
  // because the last payout left them locked.
  for (PushButton* button : {m_rvGoldBtn.Get(), m_normalGoldBtn.Get()}) {
    if (button == nullptr) continue;
    button->GetGameObject().SetActive(false);
    button->SetIsInteractable(true);
  }

  if (m_gauge) m_gauge->SetActive(true);
  const GameDatas* datas = ApplicationManager::isInitialized() ? &ApplicationManager::datas() : nullptr;
  const std::uint64_t xp = datas != nullptr ? datas->xp() : 0;
  // Ten arrests fill the gauge, so each is worth a tenth: 3 give 0.3. This is the state before the
  // present case, which GaugeRoutine adds.
  if (m_gaugeImg) m_gaugeImg->SetFillAmount(static_cast<float>(xp) * 0.1f);
  if (m_levelTxt)
    m_levelTxt->SetText(Joined("LVL ", std::to_string(datas != nullptr ? datas->diamonds() : 0)));
  SetArrestLabel(xp);
  UpdateBadge();
  // At zero size the page is invisible during the delay before ShowClip makes it pop in.
  if (m_card) m_card->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
  if (Vantor::UI::AUIManager* manager = UIManager()) manager->ShowTopCanvas<MoneyTopCanvas>();
  // Ends a sequence still running from an earlier Init; two at once would move the gauge twice and
  // count the arrest twice.
  StopAllRoutines();
  StartRoutine(ShowAfterDelay());
}

void WinPopup::SetArrestLabel(std::uint64_t xp) {
  // The fixed leading zero suits one digit, as in "07 / 10". GaugeRoutine turns the tenth arrest
  // into a level and writes "10 / 10" itself.
  if (m_arrestTxt) m_arrestTxt->SetText(Joined("0", std::to_string(xp)).append(" / 10"));
}

void WinPopup::UpdateBadge() {
  if (!ApplicationManager::isInitialized()) return;
  const std::uint64_t level = ApplicationManager::datas().diamonds();
  const auto& thresholds = ApplicationManager::config().game.changeOfBadgeLevels;
  const auto& badges = ApplicationManager::assets().badges;
  int shown = -1;
  // Runs through all pairs without stopping, so the last threshold reached wins; the thresholds
  // are expected in rising order. With thresholds 0, 5 and 10, level 7 gives index 1. Entries
  // lacking either a badge or a threshold are ignored.
  for (std::size_t i = 0; i < badges.size() && i < thresholds.size(); ++i) {
    if (static_cast<std::int64_t>(level) >= thresholds[i]) shown = static_cast<int>(i);
  }
  m_shownBadge = shown;
  if (!m_badgeImg) return;
  // Below the first threshold no badge is shown at all, rather than an empty frame.
  m_badgeImg->SetEnabled(shown >= 0);
  if (shown < 0) return;
  if (auto sprite = LoadPicture(m_assets, badges[static_cast<std::size_t>(shown)], false))
    m_badgeImg->SetSprite(*sprite);
}

// Records each trigger before acting on it, so that WasFired can answer for the current run; Init
// empties the record. A name not handled below is recorded and has no other effect.
void WinPopup::SetTrigger(const char* trigger) {
  m_firedTriggers.emplace_back(trigger);
  // Copied into a string so that the comparisons look at the text and not at the pointers.
  const std::string name = trigger;
  if (name == kShowTrigger) {
    StartRoutine(ShowClip());
  } else if (name == kLvlUpTrigger) {
    if (m_levelTxt) engine::Tween::PunchScale(m_levelTxt->GetTransform(), {0.3f, 0.3f, 0}, 0.6f);
    if (m_badgeImg) engine::Tween::PunchScale(m_badgeImg->GetTransform(), {0.25f, 0.25f, 0}, 0.6f);
  } else if (name == kHideGaugeTrigger) {
    if (m_gauge)
      engine::Tween::Scale(m_gauge->GetTransform(), {1.0f, 0.0f, 1.0f}, 0.25f).SetEase(engine::Ease::InBack);
  }
}

bool WinPopup::WasFired(const std::string& trigger) const {
  return std::find(m_firedTriggers.begin(), m_firedTriggers.end(), trigger) != m_firedTriggers.end();
}

// The first link of the chain that Init starts: the page is invisible until this wait is over.
engine::Routine WinPopup::ShowAfterDelay() {
  co_await engine::WaitForSeconds(kShowDelay);
  SetTrigger(kShowTrigger);
}

// Plays the entrance as a timeline. The event times count from the start of the clip, so each wait
// covers only the difference from the previous event; the times must rise for the order to hold.
engine::Routine WinPopup::ShowClip() {
  if (m_card) {
    // The pop goes from 0.6 x 0.9 = 0.54 up to the resting scale of 0.9.
    m_card->GetTransform().SetLocalScale({0.6f * kCardScale, 0.6f * kCardScale, 1.0f});
    engine::Tween::Scale(m_card->GetTransform(), {kCardScale, kCardScale, 1.0f}, 0.35f)
        .SetEase(engine::Ease::OutBack);
  }
  // Undoes the flattening that the hide trigger applied to the gauge in an earlier run.
  if (m_gauge) m_gauge->GetTransform().SetLocalScale({1, 1, 1});
  co_await engine::WaitForSeconds(kPrisonEventTime);
  LaunchPrisonParticleAE();
  co_await engine::WaitForSeconds(kGaugeEventTime - kPrisonEventTime);
  AnimateGaugeAE();
  co_await engine::WaitForSeconds(kTopUIEventTime - kGaugeEventTime);
  TopUILevelUpAE();
  co_await engine::WaitForSeconds(kButtonsEventTime - kTopUIEventTime);
  ShowButtonsAE();
}

// Drops the bars onto the photo in a quarter of a second. The coloured portrait begins to fade at
// 0.2 seconds, about when they land, and is gone at 0.6, leaving the grey one.
void WinPopup::LaunchPrisonParticleAE() {
  if (m_prisonBars) {
    m_prisonBars->SetAlpha(1.0f);
    engine::Tween::LocalMove(m_prisonBars->GetTransform(), {0, 0, 0}, 0.25f).SetEase(engine::Ease::InQuad);
  }
  // Behind bars the culprit loses colour.
  if (m_characterImg) engine::Tween::Fade(*m_characterImg, 0.0f, 0.4f).SetDelay(0.2f);
  if (m_prisonPS) m_prisonPS->Play();
  if (const Haptics* haptics = ApplicationManager::haptics()) haptics->Play(platform::HapticImpact::Heavy);
}

void WinPopup::AnimateGaugeAE() { StartRoutine(GaugeRoutine()); }

// Fills the gauge by one arrest, then writes that arrest to the saved data. The bar starts from
// the amount Init displayed, so the data must not be advanced before the animation.
engine::Routine WinPopup::GaugeRoutine() {
  m_gaugeRunning = true;
  const float start = m_gaugeImg ? m_gaugeImg->FillAmount() : 0.0f;
  // With 3 arrests the bar goes from 0.3 to 0.4. The cap holds it at full for the tenth and
  // absorbs any rounding excess.
  const float target = std::min(1.0f, start + 0.1f);
  float fill = start;
  while (fill < target) {
    fill += engine::Time::DeltaTime() * m_gaugeFillSpeed;
    // A long frame may step past the target, so what is shown is limited to it.
    if (m_gaugeImg) m_gaugeImg->SetFillAmount(std::min(fill, target));
    co_await engine::NextFrame();
  }
  if (m_gaugeImg) m_gaugeImg->SetFillAmount(target);
  m_gaugeRunning = false;
  if (!ApplicationManager::isInitialized()) co_return;
  GameDatas& datas = ApplicationManager::datas();
  datas.SetXp(datas.xp() + 1);
  // The tenth arrest: the level, stored as diamonds, rises by one and the count starts again at 0.
  // From 9 arrests at level 4 the player arrives at level 5 with 0.
  if (datas.xp() > 9) {
    datas.SetDiamonds(datas.diamonds() + 1);
    if (m_levelTxt) m_levelTxt->SetText(Joined("LVL ", std::to_string(datas.diamonds())));
    datas.SetXp(0);
    if (m_arrestTxt) m_arrestTxt->SetText("10 / 10");
    SetTrigger(kLvlUpTrigger);
    if (m_badgePS) {
      // Stopped first so that the burst starts afresh even if the emitter was still playing.
      m_badgePS->Stop();
      m_badgePS->Play();
    }
    // Must follow SetDiamonds, as the badge is chosen from the stored level.
    UpdateBadge();
    ApplicationManager::SaveGameDatas();
    // After a level gained the gauge stays on screen; the hide trigger below belongs to the
    // ordinary arrest.
    co_return;
  }
  SetArrestLabel(datas.xp());
  ApplicationManager::SaveGameDatas();
  // Leaves the new count readable for a second before the gauge folds away.
  co_await engine::WaitForSeconds(1.0);
  SetTrigger(kHideGaugeTrigger);
}

// Offers the video button first and lets its amount count up. The plain button follows after
// kPlainButtonDelay, unless the video is chosen before then.
void WinPopup::ShowButtonsAE() {
  if (m_rewardCaption) m_rewardCaption->SetActive(true);
  if (m_rvGoldBtn) {
    m_rvGoldBtn->GetGameObject().SetActive(true);
    m_rvGoldBtn->GetTransform().SetLocalScale({0.6f, 0.6f, 1});
    engine::Tween::Scale(m_rvGoldBtn->GetTransform(), {1, 1, 1}, 0.25f).SetEase(engine::Ease::OutBack);
  }
  StartRoutine(CountUp(m_rvGoldTxt, m_goldToEarn * kVideoMultiplier, kCountUpSeconds));
  StartRoutine(PlainButtonAfter(kPlainButtonDelay));
}

// Raises the displayed amount in proportion to the time passed. The text is held by handle and
// skipped if it is gone. A duration of 0 skips the loop, and with it the division, and shows the
// target directly.
engine::Routine WinPopup::CountUp(engine::Handle<engine::ui::Text> text, std::uint64_t target,
                                  float seconds) {
  float elapsed = 0.0f;
  while (elapsed < seconds) {
    if (text) text->SetText(Amount(RoundedShare(elapsed / seconds, target)));
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
  }
  // Writes the exact amount, as the last frame of the loop normally stops a little short of it.
  if (text) text->SetText(Amount(target));
}

engine::Routine WinPopup::PlainButtonAfter(float seconds) {
  float elapsed = 0.0f;
  while (elapsed < seconds) {
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
  }
  // Checked only once the wait is over, so a click on the video button at any moment before then
  // keeps the plain button away.
  if (!m_stopNoThxBtnAppearance) ShowPlainButton();
}

void WinPopup::ShowPlainButton() {
  if (m_normalGoldBtn) m_normalGoldBtn->GetGameObject().SetActive(true);
}

void WinPopup::SetButtonsInteractable(bool interactable) {
  if (m_rvGoldBtn) m_rvGoldBtn->SetIsInteractable(interactable);
  if (m_normalGoldBtn) m_normalGoldBtn->SetIsInteractable(interactable);
}

// Ignored while a fade runs or the popup closes. Both buttons are locked before the request, so no
// second payout can be started while the video is pending.
void WinPopup::OnClickRvGoldBtn() {
  if (FXManager::IsFading() || m_closing) return;
  SetButtonsInteractable(false);
  m_stopNoThxBtnAppearance = true;
  // The video may end after the popup has been destroyed; the handle then yields null and the
  // event is dropped.
  engine::Handle<WinPopup> self(this);
  ASceneManager* scene = ApplicationManager::currentSceneManager();
  const bool requested = scene != nullptr && scene->ShowRewardedVideo(
                                                 [self](RewardedVideoEvent event) {
                                                   if (WinPopup* popup = self.Get())
                                                     popup->OnRewardedCoinsMultiply(event);
                                                 },
                                                 kRewardedPlacement);
  // No video to be had: as if it had failed, the choice comes back.
  if (!requested) OnRewardedCoinsMultiply(RewardedVideoEvent::Failed);
}

void WinPopup::OnRewardedCoinsMultiply(RewardedVideoEvent event) {
  if (event == RewardedVideoEvent::Failed) {
    // Shown directly because the click cancelled its delayed appearance; without this, a failed
    // video would leave the video button as the only way on.
    ShowPlainButton();
    SetButtonsInteractable(true);
    return;
  }
  // Other events pay nothing and leave the buttons as they are, so the multiplied amount depends
  // on the reward itself.
  if (event != RewardedVideoEvent::Rewarded) return;
  Collect(m_goldToEarn * kVideoMultiplier, m_rvGoldTxt.Get(), m_decreaseRVGoldTime, m_rvGoldPS.Get(),
          m_rvGoldAutoScales);
}

void WinPopup::OnClickNormalGoldBtn() {
  if (FXManager::IsFading() || m_closing) return;
  SetButtonsInteractable(false);
  Collect(m_goldToEarn, m_normalGoldTxt.Get(), m_decreaseNormalGoldTime, m_normalGoldPS.Get(),
          m_normalGoldAutoScales);
}

// Pays and records the case immediately; the routine only animates it. It must run once per win,
// since each call adds coins and counts the case again, and the locked buttons ensure that. The
// record comes last because it also saves, after the coins were added.
void WinPopup::Collect(std::uint64_t amount, engine::ui::Text* text, float seconds, UIParticles* particles,
                       const std::vector<engine::Handle<AutoScaleLoop>>& pulses) {
  StartRoutine(CountDown(text, amount, seconds, particles, pulses));
  if (ApplicationManager::isInitialized()) ApplicationManager::AddCoins(amount, true);
  IncreaseLevelFinishedCount();
}

// The parameters are taken by value because a routine outlives the call that started it:
// references to the caller's arguments could be stale after the first wait.
engine::Routine WinPopup::CountDown(engine::Handle<engine::ui::Text> text, std::uint64_t amount,
                                    float seconds, engine::Handle<UIParticles> particles,
                                    std::vector<engine::Handle<AutoScaleLoop>> pulses) {
  for (auto& pulse : pulses) {
    if (pulse) pulse->StartLoop();
  }
  if (particles) particles->Play();
  float left = seconds;
  while (left > 0.0f) {
    // The text falls with the time left: for 400 coins over 2 seconds, it shows 300 when 1.5
    // seconds remain.
    if (text) text->SetText(Amount(RoundedShare(left / seconds, amount)));
    co_await engine::NextFrame();
    left -= engine::Time::DeltaTime();
  }
  for (auto& pulse : pulses) {
    if (pulse) pulse->StopLoop();
  }
  if (particles) particles->Stop();
  if (text) text->SetText("0");
  // Keeps the emptied button in view for a moment before the fade begins.
  co_await engine::WaitForSeconds(kCloseDelay);
  Close();
}

// Adds the win to the overall count and then to the records of its own type. Normal and cold cases
// share SetCaseFinished, and a cold case also raises its own counter. A secret case is
// additionally marked as done for today.
void WinPopup::IncreaseLevelFinishedCount() {
  if (!ApplicationManager::isInitialized()) return;
  GameDatas& datas = ApplicationManager::datas();
  datas.SetLevelFinishedCount(datas.levelFinishedCount() + 1);
  switch (m_caseType) {
    case CaseType::NormalCase:
      datas.SetCaseFinished(m_currentLevelIndex);
      datas.IncreaseDailySessionRegularCaseFinishedCount();
      break;
    case CaseType::ColdCase:
      datas.SetColdCaseFinishedCount(datas.coldCaseFinishedCount() + 1);
      datas.SetCaseFinished(m_currentLevelIndex);
      datas.IncreaseDailySessionColdCaseFinishedCount();
      break;
    case CaseType::FamousCase:
      datas.SetFamousLevelFinished(m_currentLevelIndex);
      break;
    case CaseType::VIPCase:
      datas.SetVIPLevelDone(m_currentLevelIndex);
      break;
    case CaseType::SecretCase:
      datas.SetSecretLevelDone(m_currentLevelIndex);
      datas.SetTodaySecretCaseDone(true);
      break;
  }
  // One save at the end, so that the total and the type's records are stored together.
  ApplicationManager::SaveGameDatas();
}

// Fades to black and finishes behind it. Later calls return at once, so the popup is finished a
// single time; Init clears the flag for the next case.
void WinPopup::Close() {
  if (m_closing) return;
  m_closing = true;
  FXManager* fx = FXManager::Instance();
  // With no fade available the popup closes directly instead of waiting for a callback that would
  // not come.
  if (fx == nullptr) {
    FinishClose();
    return;
  }
  engine::Handle<WinPopup> self(this);
  // Registered before FadeIn, so that even a fade completing at once finds it. The fade-out does
  // not depend on the popup: if that is gone, the screen still comes back from black.
  fx->onFadeInFinished.push_back([self, fx] {
    fx->FadeOut();
    if (WinPopup* popup = self.Get()) popup->FinishClose();
  });
  fx->FadeIn(0.0f);
}

// Names the base class on purpose: a plain Close() would enter the override above and return at
// m_closing.
void WinPopup::FinishClose() { AClosablePopup::Close(); }

// These readers report what is on screen at this moment, including values halfway through an
// animation, and not the stored data.
float WinPopup::GaugeFill() const { return m_gaugeImg ? m_gaugeImg->FillAmount() : 0.0f; }
std::string WinPopup::HeadlineText() const {
  return m_newsPaperTitleTxt ? m_newsPaperTitleTxt->GetText() : "";
}
std::string WinPopup::LevelText() const { return m_levelTxt ? m_levelTxt->GetText() : ""; }
std::string WinPopup::ArrestText() const { return m_arrestTxt ? m_arrestTxt->GetText() : ""; }
std::string WinPopup::RvGoldText() const { return m_rvGoldTxt ? m_rvGoldTxt->GetText() : ""; }
std::string WinPopup::NormalGoldText() const { return m_normalGoldTxt ? m_normalGoldTxt->GetText() : ""; }

engine::GameObject* WinPopup::TypeDecoration(CaseType type) const {
  const auto index = static_cast<std::size_t>(type);
  // A type beyond the list gives null, and so does a negative value, which becomes a very large
  // index.
  return index < m_typeGOs.size() ? m_typeGOs[index].Get() : nullptr;
}

PushButton* WinPopup::RvGoldButton() const { return m_rvGoldBtn.Get(); }
PushButton* WinPopup::NormalGoldButton() const { return m_normalGoldBtn.Get(); }

engine::GameObject* WinPopup::FamousAddon() const { return m_famousAddon.Get(); }

}  // namespace Vantor::Scene::MainScene::UI
