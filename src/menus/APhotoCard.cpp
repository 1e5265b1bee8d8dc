/*
 * Builds one polaroid of the case book and fills it with a case. The card has two faces, the case
 * itself and a "more soon" placeholder, both made in Awake; SetCardInfo picks the face and, for a
 * case, shows either the play button or the busted stamp. The card waits in a transparent
 * animation state until Show() fires the trigger that fades and scales it in. A click on play
 * passes the current case id to RaisePlay.
 */
#include "menus/APhotoCard.h"

#include <string>

#include "content/CaseTemplate.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/CaseBookText.h"
#include "root/ApplicationManager.h"
#include "ui/GameFonts.h"
#include "ui/GamePalette.h"
#include "ui/ScenePicture.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"

namespace Vantor::Scene::MainScene::UI {

using engine::ui::RectTransform;
using Vantor::UI::PushButton;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr const char* kPolaroid = "sprites/casebook/polaroid.svg";
constexpr const char* kPlaceholder = "sprites/casebook/placeholder.svg";
constexpr const char* kPin = "sprites/casebook/pin.svg";
constexpr const char* kStamp = "sprites/casebook/busted_stamp.svg";
constexpr const char* kCoin = "sprites/fx/coin.svg";
constexpr const char* kSilhouette = "sprites/cards/silhouette.svg";
// Longer than the tab's 0.1 seconds between cards, so neighbouring reveals overlap.
constexpr float kRevealSeconds = 0.3f;

// White leaves the sprite its own colours; if the sprite cannot be loaded, a slate block takes its
// place.
engine::ui::Image& AddPicture(engine::Transform& parent, const char* name, engine::Vec2 position,
                              engine::Vec2 size, engine::AssetManager* assets, const char* path) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, kCentre, position, size);
  engine::ui::Image& image = ViewBuilder::AddImage(rect, engine::Color::White(), false);
  image.SetPreserveAspect(true);
  if (auto sprite = ScenePicture::TryLoad(assets, path)) {
    image.SetSprite(*sprite);
  } else {
    image.SetColor(GamePalette::kSlate);
  }
  return image;
}

// A single line that shrinks to fit instead of wrapping, from fontSize down to three quarters of
// the caption size. It starts empty, for the caller to fill.
engine::ui::Text& AddLabel(engine::Transform& parent, const char* name, engine::Vec2 position,
                           engine::Vec2 size, float fontSize, engine::Color color) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, kCentre, position, size);
  engine::ui::Text& text = ViewBuilder::AddText(rect, "", fontSize, color, true);
  text.SetWrap(false);
  text.SetBestFit(true, UIStyle::kCaptionSize * 0.75f, fontSize);
  return text;
}

// Animation keys are Vec4 whatever the property: a single number goes in x, and a scale keeps z at
// 1.
engine::Vec4 Value(float x) { return {x, 0, 0, 0}; }
engine::Vec4 Scale(float s) { return {s, s, 1, 0}; }

}  // namespace

// Built on the first call and shared by all cards, so a change to it would reach every one of
// them; what belongs to a single card is its Animator.
std::shared_ptr<engine::AnimatorController> APhotoCard::Controller() {
  static const std::shared_ptr<engine::AnimatorController> controller = [] {
    auto hidden = std::make_shared<engine::AnimationClip>("photo_card_hidden");
    hidden->AddTrack("", engine::AnimationProperty::Alpha).AddKey(0, Value(0));
    auto show = std::make_shared<engine::AnimationClip>("photo_card_show");
    show->AddTrack("", engine::AnimationProperty::Alpha).AddKey(0, Value(0)).AddKey(kRevealSeconds, Value(1));
    // OutBack overshoots, so the card grows slightly past full size before it settles at 1.
    show->AddTrack("", engine::AnimationProperty::Scale)
        .AddKey(0, Scale(0.8f))
        .AddKey(kRevealSeconds, Scale(1.0f), engine::Ease::OutBack);
    auto built = std::make_shared<engine::AnimatorController>();
    // The only transition leads from Hidden to Show. A card therefore reveals once and cannot be
    // hidden again this way; the tab creates new cards for each page.
    built->AddParameter(kShowTrigger, engine::AnimatorParameterType::Trigger)
        .AddState("Hidden", hidden)
        .AddState("Show", show)
        .AddTransition("Hidden", "Show", {{kShowTrigger}});
    return built;
  }();
  return controller;
}

void APhotoCard::Awake() { Build(); }

// Drops the click subscription, whose callback captures this.
void APhotoCard::OnDestroy() { m_playClicked = {}; }

void APhotoCard::Build() {
  engine::Transform& root = GetTransform();
  // Gives the card one common alpha for the clips to fade, instead of one for each picture and
  // text.
  root.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
  BuildInner(root);
  BuildLocked(root);
  auto& animator = root.GetGameObject().AddComponent<engine::Animator>();
  animator.SetController(Controller());
  m_animator = &animator;
}

// Later children draw over earlier ones, so the order matters: the polaroid lies at the bottom,
// the stamp covers the culprit, and the play button comes last.
void APhotoCard::BuildInner(engine::Transform& root) {
  RectTransform& inner = ViewBuilder::AddStretched(root, "Inner");
  m_innerParent = &inner.GetGameObject();
  engine::Transform& card = inner.GetTransform();
  AddPicture(card, "Polaroid", {0, 0}, kSize, m_assets, kPolaroid);
  m_vilainPreviewImg = &AddPicture(card, "Culprit", {0, 53}, {296, 296}, m_assets, kSilhouette);
  m_vilainNameTxt = &AddLabel(card, "CulpritName", {0, -134}, {340, 60}, 44.0f, GamePalette::kInk);
  m_vilainNameTxt->SetFont(Vantor::UI::GameFonts::Display());
  AddPicture(card, "Coin", {-90, -192}, {52, 52}, m_assets, kCoin);
  m_rewardTxt = &AddLabel(card, "Reward", {30, -192}, {200, 56}, UIStyle::kBodySize, GamePalette::kSlate);
  // The pin's centre lies 14 units below the card's top edge; being 64 high, it sticks out 32 - 14
  // = 18 units above it.
  AddPicture(card, "Pin", {0, kSize.y / 2 - 14}, {64, 64}, m_assets, kPin);

  // Frame and word share this parent so that one rotation tilts both together.
  RectTransform& stamp = ViewBuilder::AddRect(card, "Busted", kCentre, {0, 70}, {330, 124});
  AddPicture(stamp.GetTransform(), "Frame", {0, 0}, {330, 124}, m_assets, kStamp);
  engine::ui::Text& word = AddLabel(stamp.GetTransform(), "Word", {0, 0}, {290, 90}, UIStyle::kHeadlineSize,
                                    GamePalette::kButtonDanger);
  word.SetFont(Vantor::UI::GameFonts::Display());
  word.SetText(CaseBookText::Upper(ViewBuilder::Term("casebook_busted", "Busted")));
  stamp.SetLocalEulerAngles({0, 0, 14.0f});
  m_bustedGO = &stamp.GetGameObject();
  m_bustedGO->SetActive(false);

  PushButton& play = UIStyle::CreateButton(card, "PlayButton", ViewBuilder::Term("play", "Play"),
                                           UIStyle::ButtonKind::Primary, m_assets, {300.0f, 128.0f});
  static_cast<RectTransform&>(play.GetTransform()).SetAnchoredPosition({0, kPlayButtonY});
  m_playBtn = &play;
  // The id is read at the time of the click, not captured, so a refilled card plays the case it
  // shows now. A placeholder holds -1 and raises nothing.
  m_playClicked = play.AddOnClick([this] {
    if (m_caseId >= 0) RaisePlay(m_caseId);
  });
}

void APhotoCard::BuildLocked(engine::Transform& root) {
  RectTransform& locked = ViewBuilder::AddStretched(root, "InnerLocked");
  m_innerLockedParent = &locked.GetGameObject();
  AddPicture(locked.GetTransform(), "Placeholder", {0, 0}, kSize, m_assets, kPlaceholder);
  engine::ui::Text& soon =
      AddLabel(locked.GetTransform(), "Soon", {0, -170}, {320, 60}, UIStyle::kBodySize, GamePalette::kInk);
  soon.SetText(ViewBuilder::Term("casebook_more_soon", "More cases soon"));
  // A new card starts on its case face, until SetCardInfo decides.
  m_innerLockedParent->SetActive(false);
}

// Can be called again on the same card: both branches set the two faces, the stamp and the play
// button, so nothing visible carries over from the face shown before.
void APhotoCard::SetCardInfo(int caseId) {
  m_bustedGO->SetActive(false);
  const std::vector<CaseTemplate>& cases = Cases();
  // With 10 cases, ids 0 to 9 show a case, while -1 or 10 gives the placeholder.
  if (caseId < 0 || caseId >= static_cast<int>(cases.size())) {
    m_caseId = -1;
    m_innerLockedParent->SetActive(true);
    m_innerParent->SetActive(false);
    m_playBtn->GetGameObject().SetActive(false);
    return;
  }
  // Set before Reward() is called below, which is handed no id of its own.
  m_caseId = caseId;
  m_innerLockedParent->SetActive(false);
  m_innerParent->SetActive(true);
  const CaseTemplate& shown = cases[static_cast<std::size_t>(caseId)];
  m_pictureName = shown.characterSprite;
  // If the sprite cannot be loaded, the picture stays as it was, which on a new card is the
  // silhouette. White clears the slate tint AddPicture leaves when the silhouette itself was
  // missing.
  if (auto sprite = ScenePicture::TryLoad(m_assets, shown.characterSprite)) {
    m_vilainPreviewImg->SetSprite(*sprite);
    m_vilainPreviewImg->SetColor(engine::Color::White());
  }
  m_vilainNameTxt->SetText(CaseBookText::Upper(shown.characterName));
  m_rewardTxt->SetText(std::to_string(Reward()));
  const bool solved = IsSolved(caseId);
  // Stamp and play button exclude each other: a solved case cannot be started from its card.
  m_bustedGO->SetActive(solved);
  m_playBtn->GetGameObject().SetActive(!solved);
}

// Does nothing if the animator is gone.
void APhotoCard::Show() {
  if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(kShowTrigger);
}

bool APhotoCard::IsPlaceholder() const { return m_innerLockedParent->ActiveSelf(); }
// ActiveSelf tells only an object's own flag, not whether its parent is on, so the case face is
// checked as well.
bool APhotoCard::IsBusted() const { return m_innerParent->ActiveSelf() && m_bustedGO->ActiveSelf(); }
bool APhotoCard::IsPlayShown() const {
  return m_innerParent->ActiveSelf() && m_playBtn->GetGameObject().ActiveSelf();
}
// The name as displayed, in upper case. On a placeholder this and the reward keep whatever the
// case face last held, since SetCardInfo returns before touching them.
std::string APhotoCard::NameText() const { return m_vilainNameTxt->GetText(); }
std::string APhotoCard::RewardText() const { return m_rewardTxt->GetText(); }

}  // namespace Vantor::Scene::MainScene::UI
