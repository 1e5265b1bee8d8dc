/*
 * Builds a polaroid card from rects, pictures and texts, then fills it for one case of the loaded
 * list. Create adds the component, Awake builds the parts, and SetCardInfo writes the title and
 * calls UpdateState, which looks the case up among the finished ones and picks the culprit's name,
 * the picture and the marks. Enabling the card runs UpdateState again, so a case solved in the
 * meantime shows up. The parts must exist before a case is set, because both methods write
 * straight into them.
 */
#include "menus/ClassicPhotoCard.h"

#include <algorithm>

#include "content/GameAssets.h"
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
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr const char* kPolaroid = "sprites/casebook/polaroid_tall.svg";
constexpr const char* kSolvedBadge = "sprites/casebook/solved_badge.svg";
constexpr const char* kStamp = "sprites/casebook/busted_stamp.svg";
constexpr const char* kPin = "sprites/casebook/pin.svg";
constexpr float kRevealSeconds = 0.25f;

// With a null path, or a picture that fails to load, the rect stays a flat slate block, so the
// card keeps its layout.
engine::ui::Image& AddPicture(engine::Transform& parent, const char* name, engine::Vec2 position,
                              engine::Vec2 size, engine::AssetManager* assets, const char* path) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, kCentre, position, size);
  engine::ui::Image& image = ViewBuilder::AddImage(rect, engine::Color::White(), false);
  image.SetPreserveAspect(true);
  if (auto sprite = path != nullptr ? ScenePicture::TryLoad(assets, path) : std::nullopt) {
    image.SetSprite(*sprite);
  } else {
    image.SetColor(GamePalette::kSlate);
  }
  return image;
}

engine::Vec4 Value(float x) { return {x, 0, 0, 0}; }

// The controller is built once, on first use, and shared by the cards; each card has its own
// animator to run it.
std::shared_ptr<engine::AnimatorController> Controller() {
  static const std::shared_ptr<engine::AnimatorController> controller = [] {
    auto hidden = std::make_shared<engine::AnimationClip>("classic_card_hidden");
    hidden->AddTrack("", engine::AnimationProperty::Alpha).AddKey(0, Value(0));
    auto show = std::make_shared<engine::AnimationClip>("classic_card_show");
    // The key at 0 makes the reveal start from invisible whatever alpha the card had; it reaches
    // full alpha after 0.25 seconds.
    show->AddTrack("", engine::AnimationProperty::Alpha).AddKey(0, Value(0)).AddKey(kRevealSeconds, Value(1));
    auto built = std::make_shared<engine::AnimatorController>();
    built->AddParameter(ClassicPhotoCard::kShowTrigger, engine::AnimatorParameterType::Trigger)
        .AddState("Hidden", hidden)
        .AddState("Show", show)
        .AddTransition("", "Show", {{ClassicPhotoCard::kShowTrigger}});
    return built;
  }();
  return controller;
}

}  // namespace

ClassicPhotoCard& ClassicPhotoCard::Create(engine::Transform& parent, engine::AssetManager* assets,
                                           engine::Vec2 position) {
  // The anchor is the top middle of the parent, so a card further down the gallery has a more
  // negative y.
  RectTransform& rect = ViewBuilder::AddRect(parent, "ClassicPhotoCard", {0.5f, 1.0f}, position, kSize);
  return rect.GetGameObject().AddComponent<ClassicPhotoCard>(assets);
}

void ClassicPhotoCard::Awake() { Build(); }

void ClassicPhotoCard::Build() {
  engine::Transform& card = GetTransform();
  // The controller's clips animate alpha, and the group gives the card and its children one alpha
  // to animate.
  card.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
  AddPicture(card, "Polaroid", {0, 0}, kSize, m_assets, kPolaroid);
  // No path is given yet: the photo is a slate block until UpdateState loads the picture that
  // suits the case.
  m_caseBackground = &AddPicture(card, "CaseBackground", {0, 80}, {264, 264}, m_assets, nullptr);

  RectTransform& titleRect = ViewBuilder::AddRect(card, "CaseName", kCentre, {0, -100}, {296, 80});
  m_caseName = &ViewBuilder::AddText(titleRect, "", UIStyle::kCaptionSize, GamePalette::kInk, true);
  // A long title shrinks to as little as 80% of the caption size to fit its box.
  m_caseName->SetBestFit(true, UIStyle::kCaptionSize * 0.8f, UIStyle::kCaptionSize);
  RectTransform& culpritRect = ViewBuilder::AddRect(card, "CulpritName", kCentre, {0, -180}, {296, 48});
  m_culpritName = &ViewBuilder::AddText(culpritRect, "", UIStyle::kCaptionSize, GamePalette::kSlate, true);
  m_culpritName->SetFont(Vantor::UI::GameFonts::Display());
  m_culpritName->SetWrap(false);
  m_culpritName->SetBestFit(true, UIStyle::kCaptionSize * 0.75f, UIStyle::kCaptionSize);
  // Half the card's height is 242, so the pin's y is 230, 12 units below the top edge.
  AddPicture(card, "Pin", {0, kSize.y / 2 - 12}, {56, 56}, m_assets, kPin);

  // Solved: the stamp across the photo and the red seal at its corner.
  RectTransform& stamp = ViewBuilder::AddRect(card, "Busted", kCentre, {0, 20}, {240, 90});
  AddPicture(stamp.GetTransform(), "Frame", {0, 0}, {240, 90}, m_assets, kStamp);
  RectTransform& wordRect = ViewBuilder::AddRect(stamp.GetTransform(), "Word", kCentre, {0, 0}, {210, 66});
  engine::ui::Text& word =
      ViewBuilder::AddText(wordRect, CaseBookText::Upper(ViewBuilder::Term("casebook_busted", "Busted")),
                           UIStyle::kBodySize, GamePalette::kButtonDanger, true);
  word.SetFont(Vantor::UI::GameFonts::Display());
  word.SetWrap(false);
  word.SetBestFit(true, UIStyle::kCaptionSize * 0.75f, UIStyle::kBodySize);
  // Frame and word are both children of the stamp, so one rotation tilts them together.
  stamp.SetLocalEulerAngles({0, 0, 14.0f});
  engine::ui::Image& seal = AddPicture(card, "SolvedSeal", {118, 196}, {76, 76}, m_assets, kSolvedBadge);
  // The stamp must stay at index 0, the entry IsBusted reads; UpdateState switches both marks
  // together.
  m_bustedGOs = {&stamp.GetGameObject(), &seal.GetGameObject()};
  for (engine::GameObject* mark : m_bustedGOs) mark->SetActive(false);

  auto& animator = card.GetGameObject().AddComponent<engine::Animator>();
  animator.SetController(Controller());
  m_animator = &animator;
}

// Until SetCardInfo has accepted a case there is nothing to refresh.
void ClassicPhotoCard::OnEnable() {
  if (m_initialized) UpdateState();
}

// An id outside the list is ignored and the card keeps the case it had.
void ClassicPhotoCard::SetCardInfo(int caseId) {
  if (!ApplicationManager::isInitialized()) return;
  const auto& cases = ApplicationManager::assets().newLevels;
  if (caseId < 0 || caseId >= static_cast<int>(cases.size())) return;
  const std::string& title = cases[static_cast<std::size_t>(caseId)].caseType;
  const std::string key = CaseBookText::TitleKey(title);
  // The raw title serves as the fallback text for its key.
  m_caseName->SetText(CaseBookText::Upper(ViewBuilder::Term(key.c_str(), title.c_str())));
  // The id has to be stored before UpdateState, which takes the case from it.
  m_caseId = caseId;
  m_initialized = true;
  UpdateState();
}

void ClassicPhotoCard::UpdateState() {
  if (!ApplicationManager::isInitialized()) return;
  const auto& cases = ApplicationManager::assets().newLevels;
  if (m_caseId < 0 || m_caseId >= static_cast<int>(cases.size())) return;
  const CaseTemplate& shown = cases[static_cast<std::size_t>(m_caseId)];
  const auto& finished = ApplicationManager::datas().finishedCases();
  const bool solved = std::find(finished.begin(), finished.end(), m_caseId) != finished.end();
  m_culpritName->SetText(solved ? CaseBookText::Upper(shown.characterName) : kUnknownCulprit);
  for (engine::GameObject* mark : m_bustedGOs) mark->SetActive(solved);
  // The name is recorded before loading, so BackgroundName tells which picture was wanted even if
  // it could not be loaded.
  m_backgroundName = solved ? shown.characterSprite : shown.offerCardSprite;
  // When loading fails, the earlier picture or the slate block stays. White replaces the slate
  // colour, which would otherwise tint the sprite.
  if (auto sprite = ScenePicture::TryLoad(m_assets, m_backgroundName)) {
    m_caseBackground->SetSprite(*sprite);
    m_caseBackground->SetColor(engine::Color::White());
  }
  // The trigger is set on every update, so enabling the card again also asks for the reveal again.
  if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(kShowTrigger);
}

std::string ClassicPhotoCard::CaseNameText() const { return m_caseName->GetText(); }
std::string ClassicPhotoCard::CulpritText() const { return m_culpritName->GetText(); }
// The entries are null until Build has run, and the card then counts as not busted.
bool ClassicPhotoCard::IsBusted() const { return m_bustedGOs[0] != nullptr && m_bustedGOs[0]->ActiveSelf(); }

}  // namespace Vantor::Scene::MainScene::UI
