/*
 * Builds a two-page popup in code and turns its button presses into answers for the store-rating
 * prompt. Awake makes both pages at once under one card, and after that only their active flags
 * change: OnEnable returns to the first page and OpenRatePanel moves to the second. Answers go to
 * the attached prompt, which is expected to close the popup; with no prompt attached the popup
 * hides itself. The star loop belongs to the second page and is stopped whenever the popup is
 * disabled.
 */
#include "menus/RatingPopup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "root/ApplicationManager.h"
#include "ui/AUIManager.h"
#include "ui/GamePalette.h"
#include "ui/PushButton.h"
#include "ui/ScenePicture.h"
#include "ui/UIParticles.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"

namespace Vantor::Scene::MainScene::UI {

using engine::ui::RectTransform;
using Vantor::UI::PushButton;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kCardSize{900, 1140};
constexpr float kStarSize = 136.0f;
constexpr float kStarSpacing = 156.0f;

engine::ui::Text& AddLabel(engine::Transform& parent, const char* name, engine::Vec2 position,
                           engine::Vec2 size) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, kCentre, position, size);
  return ViewBuilder::AddText(rect, "", UIStyle::kBodySize, GamePalette::kInk);
}

engine::ui::Image& AddPicture(engine::Transform& parent, const char* name, engine::Vec2 position,
                              engine::Vec2 size, const char* path, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, kCentre, position, size);
  engine::ui::Image& image = ViewBuilder::AddImage(rect, engine::Color{1, 1, 1, 1}, false);
  image.SetPreserveAspect(true);
  // Without its sprite the image is disabled, so no plain white box shows, but the object stays in
  // its row and still counts as a child.
  if (auto sprite = ScenePicture::TryLoad(assets, path, static_cast<int>(size.x))) {
    image.SetSprite(*sprite);
  } else {
    image.SetEnabled(false);
  }
  return image;
}

void AddTitle(engine::Transform& parent, const char* key, const char* fallback,
              engine::AssetManager* assets) {
  // The card is 1140 high, so its top edge is at 570; this band is centred at 460 and 150 high, so
  // it ends at 535, 35 below that edge.
  RectTransform& band = ViewBuilder::AddRect(parent, "Band", kCentre, {0, 460}, {kCardSize.x - 60, 150});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(band, GamePalette::kGold, false), assets,
                             GamePalette::kGold);
  engine::ui::Text& title = AddLabel(band.GetTransform(), "Title", {0, 0}, {kCardSize.x - 120, 130});
  UIStyle::StyleTitle(title, GamePalette::kInk);
  title.SetWrap(false);
  // With wrapping off, a long translated title has to fit by size on a single line, between the
  // headline and title sizes.
  title.SetBestFit(true, UIStyle::kHeadlineSize, UIStyle::kTitleSize);
  title.SetText(ViewBuilder::Term(key, fallback));
}

void AddBody(engine::Transform& parent, float y, const char* key, const char* fallback) {
  engine::ui::Text& body = AddLabel(parent, "Body", {0, y}, {kCardSize.x - 120, 150});
  UIStyle::StyleBody(body, GamePalette::kSlate);
  body.SetText(ViewBuilder::Term(key, fallback));
}

PushButton& AddButton(engine::Transform& parent, const char* name, const char* key, const char* fallback,
                      UIStyle::ButtonKind kind, float y, engine::Vec2 size, engine::AssetManager* assets) {
  PushButton& button =
      UIStyle::CreateButton(parent, name, ViewBuilder::Term(key, fallback), kind, assets, size);
  // CreateButton takes no position, so the button is moved to its place on the card afterwards.
  static_cast<RectTransform&>(button.GetTransform()).SetAnchoredPosition({0, y});
  return button;
}

}  // namespace

RatingPopup& RatingPopup::Create(engine::Transform& parent, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "RatingPopup");
  return rect.GetGameObject().AddComponent<RatingPopup>(assets);
}

// Both pages must exist before OnEnable runs, since it uses the layouts and the particles without
// null checks.
void RatingPopup::Awake() {
  engine::Transform& root = GetTransform();
  ViewBuilder::AddImage(ViewBuilder::AddStretched(root, "Dim"), GamePalette::kInk.WithAlpha(0.75f), true);
  RectTransform& card = ViewBuilder::AddRect(root, "Card", kCentre, {0, 0}, kCardSize);
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(card, GamePalette::kPaper, true), m_assets,
                             GamePalette::kPaper);
  BuildLikePage(card.GetTransform());
  BuildRatePage(card.GetTransform());
  m_rateLayout->SetActive(false);
}

void RatingPopup::BuildLikePage(engine::Transform& card) {
  RectTransform& page = ViewBuilder::AddStretched(card, "LikeLayout");
  m_likeLayout = &page.GetGameObject();
  engine::Transform& inside = page.GetTransform();
  AddTitle(inside, "rating_like_title", "Enjoying Case File?", m_assets);

  RectTransform& sparks = ViewBuilder::AddRect(inside, "LikeParticles", kCentre, {0, 190}, {10, 10});
  m_likeParticles = &sparks.GetGameObject().AddComponent<Vantor::UI::UIParticles>();
  // If the star does not load, the particles keep whatever sprite they had; the other settings
  // still apply.
  if (auto star = Vantor::ScenePicture::TryLoad(m_assets, kStarPicture, 48)) m_likeParticles->sprite = *star;
  m_likeParticles->color = GamePalette::kGold;
  m_likeParticles->size = 44.0f;
  m_likeParticles->rate = 10.0f;
  m_likeParticles->speed = 420.0f;
  m_likeParticles->spread = 70.0f;
  m_likeParticles->gravity = -700.0f;
  m_likeParticles->lifetime = 0.8f;
  AddPicture(inside, "LikePicture", {0, 190}, {360, 360}, kLikePicture, m_assets);

  AddBody(inside, -80, "rating_like_body", "Are you having fun solving cases with the squad?");
  m_yesLikeButton = &AddButton(inside, "YesLikeButton", "rating_like_yes", "Yes, I love it!",
                               UIStyle::ButtonKind::Primary, -270, UIStyle::kButtonSize, m_assets);
  m_noLikeButton = &AddButton(inside, "NoLikeButton", "rating_like_no", "Not really",
                              UIStyle::ButtonKind::Secondary, -440, UIStyle::kSmallButtonSize, m_assets);
  // The callbacks capture this popup, so their subscriptions are kept in its own m_clicks.
  m_clicks.push_back(m_yesLikeButton->AddOnClick([this] { OpenRatePanel(); }));
  // A "not really" is the player's no: the prompt does not ask again.
  m_clicks.push_back(m_noLikeButton->AddOnClick([this] { AnswerNegative(); }));
}

void RatingPopup::BuildRatePage(engine::Transform& card) {
  RectTransform& page = ViewBuilder::AddStretched(card, "RateLayout");
  m_rateLayout = &page.GetGameObject();
  engine::Transform& inside = page.GetTransform();
  AddTitle(inside, "rating_rate_title", "Rate Case File", m_assets);

  RectTransform& top = ViewBuilder::AddRect(inside, "TopLayout", kCentre, {0, 210}, {kCardSize.x - 80, 200});
  m_topLayout = &top.GetGameObject();
  for (int i = 0; i < kStarCount; ++i) {
    // Centres the row on zero: with five stars (kStarCount - 1) / 2 is 2, so x runs -312, -156, 0,
    // 156, 312. With a star 136 wide the row spans 760 and fits the 820 of TopLayout.
    const float x = (static_cast<float>(i) - (kStarCount - 1) / 2.0f) * kStarSpacing;
    AddPicture(top.GetTransform(), "Star", {x, 0}, {kStarSize, kStarSize}, kStarPicture, m_assets);
  }
  // The stars are whatever pictures the row holds, in order.
  for (engine::Transform* star : top.GetTransform().Children()) m_stars.push_back(star);

  AddBody(inside, -10, "rating_rate_body", "Five stars help the squad grow. It only takes a moment!");
  m_yesRateButton = &AddButton(inside, "YesRateButton", "rating_rate_yes", "Rate now",
                               UIStyle::ButtonKind::Primary, -270, UIStyle::kButtonSize, m_assets);
  m_noRateButton = &AddButton(inside, "NoRateButton", "rating_rate_no", "Not now",
                              UIStyle::ButtonKind::Secondary, -440, UIStyle::kSmallButtonSize, m_assets);
  m_clicks.push_back(m_yesRateButton->AddOnClick([this] { YesRateButtonPressed(); }));
  // "Not now" is a "later": the prompt asks again after its cool-down.
  m_clicks.push_back(m_noRateButton->AddOnClick([this] { AnswerNeutral(); }));
}

void RatingPopup::AttachPrompt(platform::IStoreRatingPrompt* prompt) {
  // A prompt being replaced is told to forget this popup first, so that two prompts never both
  // drive it. Attaching the same prompt again skips this and just registers once more.
  if (m_prompt != nullptr && m_prompt != prompt) m_prompt->SetAlert(nullptr);
  m_prompt = prompt;
  if (m_prompt != nullptr) m_prompt->SetAlert(this);
}

void RatingPopup::OnEnable() {
  // Every showing starts from the first page, even if the popup was last closed on the second.
  m_likeLayout->SetActive(true);
  m_rateLayout->SetActive(false);
  m_likeParticles->Play();
  AUIPopup::OnEnable();
}

void RatingPopup::OnDisable() {
  StopStars();
  AUIPopup::OnDisable();
}

void RatingPopup::OnDestroy() {
  // The prompt outlives the scene: it must not show a popup that is gone.
  if (m_prompt != nullptr) m_prompt->SetAlert(nullptr);
  // Cleared so that nothing here can answer a prompt that has already let go of this popup.
  m_prompt = nullptr;
}

// Swaps the pages and starts the star loop. The old loop is stopped first, so calling this twice
// does not leave two sequences scaling the same stars.
void RatingPopup::OpenRatePanel() {
  m_likeLayout->SetActive(false);
  m_rateLayout->SetActive(true);
  m_likeParticles->Stop();
  StopStars();
  seq = engine::Tween::Sequence();
  for (std::size_t i = 0; i < m_stars.size(); ++i) {
    engine::Transform& star = *m_stars[i];
    // Star i starts i x 0.05 s into the loop. The fifth shrinks from 0.2 to 0.3 s and springs back
    // until 1.8 s; the pause of 1 s then makes a round of 2.8 s.
    const float at = static_cast<float>(i) * kStarStagger;
    seq.Insert(at, engine::Tween::Scale(star, 0.0f, kShrinkTime));
    seq.Insert(at + kShrinkTime,
               engine::Tween::Scale(star, 1.0f, kGrowTime).SetEase(engine::Ease::OutElastic, kGrowOvershoot));
  }
  // The pause is appended after the last star has grown back, so it is part of each round; -1
  // repeats without end, which is why StopStars has to end it.
  seq.AppendInterval(kLoopPause).SetLoops(-1).SetTarget(*this);
}

void RatingPopup::YesRateButtonPressed() {
  // The count goes up before the prompt is answered, and only when the application root exists;
  // the answer itself does not depend on it.
  if (ApplicationManager::isInitialized()) {
    GameDatas& datas = ApplicationManager::datas();
    datas.SetRateboxShown(datas.rateboxShown() + 1);
  }
  // Opening the store page and closing this are the prompt's.
  if (m_prompt != nullptr) {
    m_prompt->AnswerPositive();
  } else {
    Hide();
  }
}

void RatingPopup::OnBackAction() {
  // The layout's own active flag tells which question is open. Close also comes here, so closing
  // by either way gives an answer.
  if (m_likeLayout->ActiveSelf()) {
    AnswerNegative();
  } else if (m_rateLayout->ActiveSelf()) {
    AnswerNeutral();
  }
}

void RatingPopup::AnswerNegative() {
  if (m_prompt != nullptr) {
    m_prompt->AnswerNegative();
  } else {
    Hide();
  }
}

void RatingPopup::AnswerNeutral() {
  if (m_prompt != nullptr) {
    m_prompt->AnswerNeutral();
  } else {
    Hide();
  }
}

void RatingPopup::ShowRatingAlert() {
  // A popup registered with a manager is opened through it, by type; one used on its own shows
  // itself.
  if (Vantor::UI::AUIManager* manager = UIManager()) {
    manager->OpenPopup(GetType());
  } else {
    Show();
  }
}

void RatingPopup::HideRatingAlert() {
  // Makes a second hide request harmless when the popup is already closed.
  if (IsShown()) Hide();
}

// Both tests are needed: the layout keeps its own active flag while the popup around it is hidden.
bool RatingPopup::IsLikePageShown() const { return IsShown() && m_likeLayout->ActiveSelf(); }

bool RatingPopup::IsRatePageShown() const { return IsShown() && m_rateLayout->ActiveSelf(); }

bool RatingPopup::AreParticlesPlaying() const { return m_likeParticles->IsPlaying(); }

// Called before a new loop starts and when the popup is disabled; the handle is emptied so that it
// no longer refers to the finished sequence.
void RatingPopup::StopStars() {
  if (seq.IsActive()) seq.Complete();
  seq = {};
}

}  // namespace Vantor::Scene::MainScene::UI
