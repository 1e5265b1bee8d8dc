/*
 * Builds a case offer card entirely in code and switches it between a regular offer, a cold case
 * and a famous case. Create adds the slide and skin components ahead of the card, because Awake
 * looks them up before Build makes the widgets. The reward and the level and card indexes have to
 * be set before SetUpCardInfos turns them into text, grade and buttons; InitSpecialMode then lays
 * price, skin and other buttons over that. Clicks change nothing here but leave as events for
 * listeners to act on. Visibility is settled first and PlaceButtons stacks the result, while a
 * routine brings in the close button late.
 */
#include "menus/OfferCard.h"

#include <string>
#include <vector>

#include "content/CaseTemplate.h"
#include "content/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/OfferCardSkinChanger.h"
#include "menus/OfferRules.h"
#include "root/ApplicationManager.h"
#include "ui/GamePalette.h"
#include "ui/MathHelper.h"
#include "ui/PushButton.h"
#include "ui/ScenePicture.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"
#include "ui/motion/PositionsLerp.h"

namespace Vantor::Scene::MainScene::UI {

using engine::ui::RectTransform;
using Vantor::UI::PushButton;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
// Children are placed from the card's centre, so its top edge lies half a height up and the header
// parts subtract from this.
constexpr float kTop = OfferCard::kSize.y / 2;
constexpr engine::Vec2 kCardButtonSize{720.0f, 140.0f};
// The two button slots are 165 units apart; with buttons 140 high that leaves a gap of 25 between
// them.
constexpr float kFirstButtonY = -375.0f;
constexpr float kSecondButtonY = -540.0f;
// Shared by the spark's growth and its fade, so both end together.
constexpr float kUnlockSeconds = 0.7f;

// The four grades, lowest first: the tag's term, its fallback and its colour.
struct RankTag {
  const char* term;
  const char* fallback;
  engine::Color fill;
  engine::Color ink;
};
// The index is the rank that SetRankTag receives, so the order must stay lowest to highest.
// BuildPicture makes one tag object for each entry.
constexpr RankTag kRankTags[4] = {
    {"offer_rank_low", "Low", GamePalette::kSlate, GamePalette::kPaper},
    {"offer_rank_good", "Good", GamePalette::kSteel, GamePalette::kPaper},
    {"offer_rank_great", "Great", GamePalette::kButtonVideo, GamePalette::kPaper},
    {"offer_rank_best", "Best", GamePalette::kGold, GamePalette::kInk},
};

constexpr engine::Color kRegularOutline = GamePalette::kSteel;
constexpr engine::Color kRegularBack = GamePalette::kPaper;
constexpr engine::Color kRegularGradient = engine::Color::FromRgba8(0xe6, 0xdc, 0xc9);

engine::ui::Text& AddLabel(engine::Transform& parent, const char* name, engine::Vec2 position,
                           engine::Vec2 size) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, kCentre, position, size);
  return ViewBuilder::AddText(rect, "", UIStyle::kBodySize, GamePalette::kInk);
}

engine::ui::Image& AddPanel(engine::Transform& parent, const char* name, engine::Vec2 position,
                            engine::Vec2 size, engine::Color color, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, kCentre, position, size);
  engine::ui::Image& image = ViewBuilder::AddImage(rect, color, false);
  UIStyle::StyleRoundedPanel(image, assets, color);
  return image;
}

engine::ui::Image& AddPicture(engine::Transform& parent, const char* name, engine::Vec2 position,
                              engine::Vec2 size, const char* path, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, kCentre, position, size);
  engine::ui::Image& image = ViewBuilder::AddImage(rect, engine::Color{1, 1, 1, 1}, false);
  image.SetPreserveAspect(true);
  // A sprite that fails to load leaves a plain image in place, so callers still get a valid
  // reference to keep.
  if (auto sprite = ScenePicture::TryLoad(assets, path)) image.SetSprite(*sprite);
  return image;
}

// The title's term, as a case being played names it: "level_" + the title in
// lower case, blanks and apostrophes as "_".
std::string CaseNameKey(const std::string& title) {
  // For example "The Baker's Son" becomes "level_the_baker_s_son". Two separators in a row give
  // two underscores; they are not merged.
  std::string key = "level_";
  for (const char c : title) {
    if (c == ' ' || c == '\'') {
      key += '_';
    } else if (c >= 'A' && c <= 'Z') {
      key += static_cast<char>(c - 'A' + 'a');
    } else {
      key += c;
    }
  }
  return key;
}

}  // namespace

OfferCard& OfferCard::Create(engine::Transform& strip, engine::AssetManager* assets, engine::Vec2 slot) {
  RectTransform& rect = ViewBuilder::AddRect(strip, "OfferCard", kCentre, slot, kSize);
  engine::GameObject& object = rect.GetGameObject();
  // The slide and the skin changer have to exist before OfferCard is added: its Awake fetches both
  // from this object.
  auto& lerp = object.AddComponent<Vantor::UI::PositionsLerp>();
  lerp.SetRect(&rect);
  // Poses run right, centre, left. SetPos picks them by index, so changing this order means
  // changing the kSlide constants too.
  lerp.SetPoses({{slot.x + kHiddenOffset, slot.y}, slot, {slot.x - kHiddenOffset, slot.y}});
  object.AddComponent<OfferCardSkinChanger>().UseDefaultColors();
  auto& card = object.AddComponent<OfferCard>(assets);
  // Set after the component is added, so Awake and Build should not count on it.
  card.m_slot = slot;
  return card;
}

// The skin changer is fetched before Build, which hands it the images as they are made; in the
// other order it would get none of them.
void OfferCard::Awake() {
  m_rectPosLerp = GetComponent<Vantor::UI::PositionsLerp>();
  m_skinChanger = GetComponent<OfferCardSkinChanger>();
  Build();
}

void OfferCard::Build() {
  // A second call would add every widget again on top of the first set.
  if (m_built) return;
  m_built = true;
  engine::Transform& root = GetTransform();
  // The shadow is 24 units larger than the card, 12 on each side, and sits 18 lower. It therefore
  // shows 30 units below the card and stays hidden behind the top edge.
  RectTransform& shadow =
      ViewBuilder::AddRect(root, "Shadow", kCentre, {0, -18}, kSize + engine::Vec2{24, 24});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(shadow, GamePalette::kPanelShadow, false), m_assets,
                             GamePalette::kPanelShadow);
  m_outlineBack = &AddPanel(root, "OutlineBack", {0, 0}, kSize, kRegularOutline, m_assets);
  // The card catches its taps: nothing behind it reacts through it.
  m_outlineBack->SetRaycastTarget(true);
  // 28 units smaller than the outline in both directions, which leaves a 14 unit rim of outline
  // colour all round.
  m_back = &AddPanel(root, "Back", {0, 0}, kSize - engine::Vec2{28, 28}, kRegularBack, m_assets);
  m_backGradient =
      &AddPanel(root, "BackGradient", {0, -350}, {kSize.x - 28, 520}, kRegularGradient, m_assets);
  // Starts fully transparent, so a regular card shows no shine; the skin changer gets the image
  // along with the other layers.
  engine::ui::Image& shine = AddPanel(root, "BackShine", {0, kTop - 150}, {kSize.x - 80, 12},
                                      GamePalette::kGold.WithAlpha(0.0f), m_assets);
  if (OfferCardSkinChanger* skin = m_skinChanger.Get()) {
    skin->SetImage(OfferCardSkinChanger::OutlineBack, m_outlineBack.Get());
    skin->SetImage(OfferCardSkinChanger::Back, m_back.Get());
    skin->SetImage(OfferCardSkinChanger::BackGradient, m_backGradient.Get());
    skin->SetImage(OfferCardSkinChanger::BackShine, &shine);
  }
  BuildHeaders(root);
  m_caseTypeTxt = &AddLabel(root, "Title", {0, kTop - 195}, {800, 110});
  UIStyle::StyleHeadline(*m_caseTypeTxt, GamePalette::kInk);
  // With wrapping off, a long title shrinks to fit its single line, between headline and caption
  // size, and does not break into the picture below.
  m_caseTypeTxt->SetWrap(false);
  m_caseTypeTxt->SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kHeadlineSize);
  BuildPicture(root);
  BuildRewardRow(root);
  BuildPriceRow(root);
  BuildButtons(root);
}

void OfferCard::BuildHeaders(engine::Transform& root) {
  // Skin 0 (every regular card and the cold case) and skin 1 (famous) each
  // have their own header band.
  std::array<engine::GameObject*, 2> tops{};
  const engine::Color bands[2] = {GamePalette::kInk, GamePalette::kGold};
  const engine::Color inks[2] = {GamePalette::kPaper, GamePalette::kInk};
  for (int skin = 0; skin < 2; ++skin) {
    engine::ui::Image& band = AddPanel(root, skin == 0 ? "TopContainer" : "FamousTopContainer",
                                       {0, kTop - 80}, {kSize.x - 60, 112}, bands[skin], m_assets);
    engine::Transform& bandRoot = band.GetTransform();
    engine::ui::Text& text = AddLabel(bandRoot, "Header", {0, 0}, {kSize.x - 120, 90});
    UIStyle::StyleButtonLabel(text, inks[skin]);
    if (skin == 0) {
      // This label is kept because InitSpecialMode rewrites it for a cold case, which shares the
      // band. The famous wording is set once here and needs no reference.
      m_headerTxt = &text;
      text.SetText(ViewBuilder::Term("offer_header_case", "New case"));
    } else {
      text.SetText(ViewBuilder::Term("offer_header_famous", "Famous case"));
      for (const float x : {-330.0f, 330.0f}) {
        AddPicture(bandRoot, "Star", {x, 0}, {72, 72}, "sprites/ui/star.svg", m_assets);
      }
    }
    tops[static_cast<std::size_t>(skin)] = &band.GetGameObject();
  }
  // The card starts in the regular skin. Both bands sit in the same place, so one of them has to
  // be off.
  tops[1]->SetActive(false);
  if (OfferCardSkinChanger* skin = m_skinChanger.Get()) skin->SetTopContainers(tops[0], tops[1]);
}

void OfferCard::BuildPicture(engine::Transform& root) {
  // The culprit's silhouette pinned on the file like a mug shot.
  AddPanel(root, "PictureFrame", {0, 120}, {500, 500}, GamePalette::kInk, m_assets);
  m_silhouetteImg =
      &AddPicture(root, "Silhouette", {0, 120}, {468, 468}, "sprites/cards/silhouette.svg", m_assets);
  AddPicture(root, "Clip", {-170, 360}, {96, 120}, "sprites/ui/paper_clip.svg", m_assets);
  // All four tags are stacked in the same spot and SetRankTag switches between them. The lowest
  // grade is on until the first offer is set up.
  for (int rank = 0; rank < 4; ++rank) {
    const RankTag& tag = kRankTags[rank];
    engine::ui::Image& back = AddPanel(root, "RankTag", {215, -110}, {280, 96}, tag.fill, m_assets);
    engine::ui::Text& text = AddLabel(back.GetTransform(), "RankText", {0, 0}, {240, 80});
    UIStyle::StyleButtonLabel(text, tag.ink);
    text.SetText(ViewBuilder::Term(tag.term, tag.fallback));
    back.GetGameObject().SetActive(rank == 0);
    m_commentOnRewards[static_cast<std::size_t>(rank)] = &back.GetGameObject();
  }
}

void OfferCard::BuildRewardRow(engine::Transform& root) {
  m_rewardCaptionTxt = &AddLabel(root, "RewardCaption", {-250, -170}, {260, 70});
  UIStyle::StyleCaption(*m_rewardCaptionTxt, GamePalette::kSlate);
  m_rewardCaptionTxt->SetText(ViewBuilder::Term("reward", "Reward"));
  AddPicture(root, "Coin", {-60, -170}, {84, 84}, "sprites/fx/coin.svg", m_assets);
  m_rewardTxt = &AddLabel(root, "Reward", {150, -170}, {320, 100});
  UIStyle::StyleHeadline(*m_rewardTxt, GamePalette::kInk);
  // Left alignment keeps the amount beside the coin however many digits it has: the coin ends at x
  // -18 and the label begins at -10.
  m_rewardTxt->SetAlignment(engine::ui::Alignment::MiddleLeft);
}

void OfferCard::BuildPriceRow(engine::Transform& root) {
  engine::ui::Image& back = AddPanel(root, "PriceBack", {0, -262}, {360, 84}, GamePalette::kInk, m_assets);
  // Disc, gem and cost text are children of this row, so switching the row hides or shows them
  // together. It stays off until InitSpecialMode, as regular offers have no price.
  m_costRow = &back.GetGameObject();
  engine::ui::Image& disc =
      AddPanel(back.GetTransform(), "PriceBack2", {-140, 0}, {72, 72}, GamePalette::kInk, m_assets);
  m_costGem =
      &AddPicture(back.GetTransform(), "Gem", {-140, 0}, {60, 60}, "sprites/ui/gem_icon.svg", m_assets)
           .GetGameObject();
  m_costTxt = &AddLabel(back.GetTransform(), "Cost", {30, 0}, {260, 76});
  UIStyle::StyleButtonLabel(*m_costTxt, GamePalette::kPaper);
  m_costRow->SetActive(false);
  if (OfferCardSkinChanger* skin = m_skinChanger.Get()) {
    skin->SetImage(OfferCardSkinChanger::PriceBack, &back);
    skin->SetSecondPriceBack(&disc);
  }
  // The unlock burst: a spark that grows and fades over the price.
  m_unlockPS =
      &AddPicture(root, "UnlockFx", {0, -262}, {200, 200}, "sprites/fx/spark.svg", m_assets).GetGameObject();
  m_unlockPS->SetActive(false);
}

void OfferCard::BuildButtons(engine::Transform& root) {
  auto make = [&](const char* name, const char* term, const char* fallback, UIStyle::ButtonKind kind) {
    PushButton& button =
        UIStyle::CreateButton(root, name, ViewBuilder::Term(term, fallback), kind, m_assets, kCardButtonSize);
    // Every button made here starts hidden. The accept button is switched on right after, so a
    // fresh card already has its main action.
    button.GetGameObject().SetActive(false);
    return &button;
  };
  m_acceptBtn = make("AcceptButton", "offer_accept", "Take the case", UIStyle::ButtonKind::Primary);
  m_acceptBtn->GetGameObject().SetActive(true);
  m_nextBtn = make("NextButton", "offer_next", "Next case", UIStyle::ButtonKind::Secondary);
  m_bestOffer = make("BestOfferButton", "offer_best", "Best offer", UIStyle::ButtonKind::Video);
  m_getFreeHardBtn = make("GetGemsButton", "offer_get_gems", "Get gems", UIStyle::ButtonKind::Secondary);
  m_RVUnlockBtn = make("UnlockButton", "offer_unlock", "Unlock", UIStyle::ButtonKind::Video);
  m_famousRVUnlockBtn = make("FamousUnlockButton", "offer_unlock", "Unlock", UIStyle::ButtonKind::Video);
  PushButton& close =
      UIStyle::CreateButton(root, "CloseButton", "X", UIStyle::ButtonKind::Secondary, m_assets, {128, 128});
  // Placed by hand in the top right corner, because PlaceButtons leaves the cross out of its
  // stack.
  static_cast<RectTransform&>(close.GetTransform()).SetAnchoredPosition({kSize.x / 2 - 40, kTop - 40});
  close.GetGameObject().SetActive(false);
  m_closeBtn = &close;
  if (OfferCardSkinChanger* skin = m_skinChanger.Get()) {
    skin->SetImage(OfferCardSkinChanger::CloseBack, close.GetComponent<engine::ui::Image>());
    skin->SetImage(OfferCardSkinChanger::ButtonBack, m_getFreeHardBtn->GetComponent<engine::ui::Image>());
  }
  PlaceButtons();
}

void OfferCard::Start() { Wire(); }

void OfferCard::OnEnable() {
  // Each time the card shows, the player gets a moment to read it before the cross offers a way out.
  StartCloseButtonDelay();
}

void OfferCard::Wire() {
  // Clearing first lets Wire run again without one click raising its event twice.
  m_buttonSubscriptions.clear();
  auto on = [this](PushButton* button, std::function<void()> action) {
    if (button != nullptr) m_buttonSubscriptions.push_back(button->AddOnClick(std::move(action)));
  };
  // The index is read through the card at the time of the click, not when wiring, so cardIndex may
  // still be set or changed after Start.
  on(m_acceptBtn.Get(), [this] { clickAcceptAction.Invoke(cardIndex); });
  on(m_nextBtn.Get(), [this] { clickNextAction.Invoke(cardIndex); });
  // The cross raises the same event as the next button; a listener cannot tell the two apart.
  on(m_closeBtn.Get(), [this] { clickNextAction.Invoke(cardIndex); });
  on(m_bestOffer.Get(), [this] { clickBestOfferAction.Invoke(cardIndex); });
  // This event and the two unlock events below are shared by all cards and carry no index, so a
  // listener learns that a click happened but not on which card.
  on(m_getFreeHardBtn.Get(), [] { clickGetFreeHard.Invoke(); });
  on(m_RVUnlockBtn.Get(), [] { clickUnlockRV.Invoke(); });
  on(m_famousRVUnlockBtn.Get(), [] { clickFamousUnlockRV.Invoke(); });
}

// The click callbacks hold a raw pointer to this card, so they must not outlive it.
void OfferCard::OnDestroy() { m_buttonSubscriptions.clear(); }

// Looks levelIndex up in the famous or the regular list, depending on m_isFamous, so that flag has
// to be right before the call. Gives null before the application is set up or when the index is
// out of range. The pointer leads into the list itself and must not be kept across a change to
// that list.
const CaseTemplate* OfferCard::OfferedCase() const {
  if (!ApplicationManager::isInitialized()) return nullptr;
  const GameAssets& assets = ApplicationManager::assets();
  const auto& list = m_isFamous ? assets.famousLevels : assets.newLevels;
  if (levelIndex < 0 || levelIndex >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(levelIndex)];
}

// ---- slides ----

void OfferCard::SetToHiddenRight() { m_rectPosLerp->SetPos(kSlideHiddenRight, true); }
void OfferCard::SetToHiddenLeft() { m_rectPosLerp->SetPos(kSlideLeft, true); }
void OfferCard::MoveToCenter() { m_rectPosLerp->SetPos(kSlideCentre, false); }
// Ends in the same pose as SetToHiddenLeft, so a card sent off this way rests where a hidden one
// would.
void OfferCard::MoveToLeft() { m_rectPosLerp->SetPos(kSlideLeft, false); }
int OfferCard::SlideIndex() const { return m_rectPosLerp->CurrentIndex(); }

// ---- contents ----

void OfferCard::ShowCase(const CaseTemplate& offered, const std::string& title) {
  // The caller chooses the title, since regular offers go through the term tables and famous ones
  // show the name from the case file.
  m_caseTypeTxt->SetText(title);
  // With no path, or when loading fails, the picture already on the card stays.
  if (!offered.offerCardSprite.empty()) {
    if (auto sprite = ScenePicture::TryLoad(m_assets, offered.offerCardSprite))
      m_silhouetteImg->SetSprite(*sprite);
  }
}

// At most one tag is left on. A rank outside 0 to 3, such as -1, turns them all off.
void OfferCard::SetRankTag(int rank) {
  for (std::size_t i = 0; i < m_commentOnRewards.size(); ++i) {
    if (m_commentOnRewards[i] != nullptr) m_commentOnRewards[i]->SetActive(static_cast<int>(i) == rank);
  }
}

// Fills the card as a regular offer from reward, levelIndex, cardIndex and isBestOffer. It returns
// early when the widgets are not built or no case matches the index. Skin, text colours, price row
// and accept button are not touched here.
void OfferCard::SetUpCardInfos() {
  if (m_commentOnRewards[0] == nullptr) return;
  // Has to come before OfferedCase, which would otherwise look in the famous list on a card that
  // last showed a famous case.
  m_isFamous = false;
  const CaseTemplate* offered = OfferedCase();
  if (offered == nullptr) return;
  // A title the term tables do not know yet reads as the case file names it.
  const std::string key = CaseNameKey(offered->caseType);
  ShowCase(*offered, ViewBuilder::Term(key.c_str(), offered->caseType.c_str()));
  // A negative reward is shown as 0; cast straight to unsigned, -5 would turn into a number close
  // to 2 to the power of 64.
  m_rewardTxt->SetText(Vantor::UI::MathHelper::ConvertToEngineeringNotation(
      static_cast<std::uint64_t>(reward < 0 ? 0 : reward), 3, 3));
  const GameConfig& config = ApplicationManager::config();
  SetRankTag(OfferRules::RewardRank(reward, config.game.rewardRankSteps, config.boost.rewardBoostMultiplier));
  // Index 3 is the last of the four cards, so there is nothing to move on to. It shows the best
  // offer button in that place until the offer has become the best one.
  ShowButton(m_nextBtn.Get(), cardIndex != 3);
  ShowButton(m_bestOffer.Get(), cardIndex == 3 && !isBestOffer);
  PlaceButtons();
}

// The colours for a light back are the ones Build starts with, so passing false brings the regular
// look back.
void OfferCard::ApplyTextColors(bool onDark) {
  m_caseTypeTxt->SetColor(onDark ? GamePalette::kPaper : GamePalette::kInk);
  m_rewardTxt->SetColor(onDark ? GamePalette::kPaper : GamePalette::kInk);
  m_rewardCaptionTxt->SetColor(onDark ? GamePalette::kMist : GamePalette::kSlate);
}

// Turns the card into the special one. The famous branch sets title and reward itself; the cold
// case branch changes only header, price and buttons, so its title and reward are those
// SetUpCardInfos left.
void OfferCard::InitSpecialMode(bool isFamous) {
  if (OfferCardSkinChanger* skin = m_skinChanger.Get()) skin->ChangeSkin(isFamous);
  ApplyTextColors(true);
  ShowButton(m_famousRVUnlockBtn.Get(), false);
  // The special card has no grade: it is the odd one out.
  SetRankTag(-1);
  m_costRow->SetActive(true);
  // Set before the famous branch calls OfferedCase, which picks its list by this flag.
  m_isFamous = isFamous;
  if (isFamous) {
    if (const CaseTemplate* offered = OfferedCase()) ShowCase(*offered, offered->caseType);
    m_rewardTxt->SetText(
        Vantor::UI::MathHelper::ConvertToEngineeringNotation(ApplicationManager::GetFamousReward(), 3, 3));
    ShowButton(m_RVUnlockBtn.Get(), false);
    ShowButton(m_getFreeHardBtn.Get(), false);
    ShowButton(m_acceptBtn.Get(), true);
    m_costTxt->SetText(ViewBuilder::Term("free", "Free"));
    m_costGem->SetActive(false);
  } else {
    m_headerTxt->SetText(ViewBuilder::Term("offer_header_cold", "Cold case"));
    const std::uint64_t price = ApplicationManager::GetCurrentColdCaseCost();
    // Having exactly the price is enough: at a price of 50, 50 gems show the accept button, while
    // 49 show the unlock button and, if it is available, the get-gems button.
    const bool affordable = ApplicationManager::datas().hardCurrencies() >= price;
    m_costTxt->SetText(std::to_string(price));
    m_costGem->SetActive(true);
    ShowButton(m_getFreeHardBtn.Get(), !affordable && m_getGemsAvailable);
    ShowButton(m_RVUnlockBtn.Get(), !affordable);
    ShowButton(m_acceptBtn.Get(), affordable);
  }
  PlaceButtons();
  StartCloseButtonDelay();
}

// Hides the next and best offer buttons and shows accept. The unlock and get-gems buttons keep
// their state.
void OfferCard::SetAcceptBtnOnly() {
  ShowButton(m_nextBtn.Get(), false);
  ShowButton(m_bestOffer.Get(), false);
  ShowButton(m_acceptBtn.Get(), true);
  PlaceButtons();
}

// Shows a cold case as free after its unlock. This changes the card's look only: no gems are taken
// and no case is started here.
void OfferCard::UnlockRVCase() {
  // The flag ends a wait that is still running, which would bring the cross back later; the line
  // below hides a cross that is already there. Both are needed, as the unlock can come before or
  // after the delay.
  m_stopNoThxBtnAppearance = true;
  ShowButton(m_closeBtn.Get(), false);
  m_costTxt->SetText(ViewBuilder::Term("free", "Free"));
  m_costGem->SetActive(false);
  ShowButton(m_acceptBtn.Get(), true);
  ShowButton(m_getFreeHardBtn.Get(), false);
  ShowButton(m_RVUnlockBtn.Get(), false);
  PlaceButtons();
  PlayUnlockEffect();
}

void OfferCard::PlayUnlockEffect() {
  engine::GameObject& spark = *m_unlockPS;
  // Ends a burst still in progress, so that replaying starts again from the small, opaque spark.
  engine::Tween::Kill(spark);
  spark.SetActive(true);
  auto* image = spark.GetComponent<engine::ui::Image>();
  spark.GetTransform().SetLocalScale({0.3f, 0.3f, 1.0f});
  if (image != nullptr) image->SetAlpha(1.0f);
  // Grows from 0.3 to 1.6 times its size. Naming the spark as target ties the tween to the object
  // that the Kill above is given.
  engine::Tween::Scale(spark.GetTransform(), 1.6f, kUnlockSeconds).SetTarget(spark);
  if (image != nullptr) {
    // Switching the spark off at the end is also what makes IsUnlockEffectPlaying turn false.
    engine::Tween::Fade(*image, 0.0f, kUnlockSeconds).OnComplete([&spark] { spark.SetActive(false); });
  }
}

bool OfferCard::IsUnlockEffectPlaying() const { return m_unlockPS != nullptr && m_unlockPS->ActiveSelf(); }

// ---- the close button ----

void OfferCard::StartCloseButtonDelay() {
  // Nothing to delay until Build has made the cross.
  if (m_closeBtn.Get() == nullptr) return;
  ShowButton(m_closeBtn.Get(), false);
  // Stops the earlier wait so that two never run side by side; the older one would show the cross
  // before the new delay is over.
  StopRoutine(m_closeRoutine);
  // An inactive card starts no routine. The cross stays hidden, and OnEnable starts the delay when
  // the card is next shown.
  if (!IsActiveAndEnabled()) return;
  m_closeRoutine = StartRoutine(CloseButtonAppearance());
}

engine::Routine OfferCard::CloseButtonAppearance() {
  // Clears a stop left by an earlier unlock; without this the cross would never appear again on
  // this card.
  m_stopNoThxBtnAppearance = false;
  float waited = 0.0f;
  while (waited < kCloseButtonDelay) {
    co_await engine::NextFrame();
    // Checked after every frame's wait and before the time is added, so an unlock during the last
    // frame still keeps the cross away.
    if (m_stopNoThxBtnAppearance) co_return;
    waited += static_cast<float>(engine::Time::DeltaTime());
  }
  ShowButton(m_closeBtn.Get(), true);
}

// ---- buttons ----

bool OfferCard::IsShown(const PushButton* button) {
  // Reads the button's own switch and not the card's, so buttons can be laid out while the card
  // itself is hidden.
  return button != nullptr && button->GetGameObject().ActiveSelf();
}

// Accepts null and only switches the button. It moves nothing, so callers run PlaceButtons once
// they have changed the stack.
void OfferCard::ShowButton(PushButton* button, bool shown) const {
  if (button != nullptr) button->GetGameObject().SetActive(shown);
}

void OfferCard::PlaceButtons() {
  // The shown buttons stack from the top slot down, the main action first.
  const float slots[2] = {kFirstButtonY, kSecondButtonY};
  int next = 0;
  for (PushButton* button : {m_acceptBtn.Get(), m_RVUnlockBtn.Get(), m_getFreeHardBtn.Get(), m_nextBtn.Get(),
                             m_bestOffer.Get(), m_famousRVUnlockBtn.Get()}) {
    // Hidden buttons take up no slot. On a cold case the player cannot afford, accept is skipped,
    // unlock goes to -375 and get gems to -540.
    if (!IsShown(button)) continue;
    static_cast<RectTransform&>(button->GetTransform()).SetAnchoredPosition({0, slots[next]});
    // There are two slots; stopping here keeps the index from running past the array.
    if (++next == 2) break;
  }
}

// ---- what is shown ----

int OfferCard::ActiveRankTag() const {
  for (std::size_t i = 0; i < m_commentOnRewards.size(); ++i) {
    if (m_commentOnRewards[i] != nullptr && m_commentOnRewards[i]->ActiveSelf()) return static_cast<int>(i);
  }
  // No grade is showing, as on a special card.
  return -1;
}

std::string OfferCard::TitleText() const { return m_caseTypeTxt->GetText(); }
std::string OfferCard::RewardText() const { return m_rewardTxt->GetText(); }
// The text is there whether or not the price row is visible, so ask IsCostShown before taking it
// as what the player sees.
std::string OfferCard::CostText() const { return m_costTxt->GetText(); }
bool OfferCard::IsCostShown() const { return m_costRow != nullptr && m_costRow->ActiveSelf(); }

}  // namespace Vantor::Scene::MainScene::UI
