/*
 * Builds the case book board and pages through it. Awake lays out the lasting parts (title plate,
 * card container, arrows, dot parent), and each enable then runs Init, which resets to page 0 and
 * builds the cards after a short delay. Both that delayed build and the arrows end in
 * ClearCreateAndShowPage, which replaces the cards, moves the lit dot, sets the arrows and starts
 * the reveal. The subclass supplies the case count, solved count, title and cards.
 */
#include "menus/ACaseBookTab.h"

#include <string>

#include "cases/FXManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/APhotoCard.h"
#include "menus/CaseBookPages.h"
#include "menus/PagePoint.h"
#include "root/ApplicationManager.h"
#include "ui/GamePalette.h"
#include "ui/PushButton.h"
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
constexpr engine::Vec2 kTop{0.5f, 1.0f};
constexpr engine::Vec2 kBottom{0.5f, 0.0f};
constexpr float kCompletionY = -520.0f;
constexpr float kDotsY = 60.0f;
constexpr float kDotSpacing = 84.0f;
constexpr float kArrowX = 476.0f;
constexpr float kArrowY = -160.0f;
constexpr float kArrowSize = 128.0f;
// The board's four places, left to right and top to bottom; each polaroid
// leans a little its own way, as pinned by hand.
constexpr std::array<engine::Vec2, 4> kSlots{{{-215, 150}, {215, 150}, {-215, -490}, {215, -490}}};
// Degrees, matched to kSlots by index.
constexpr std::array<float, 4> kLean{-2.5f, 2.0f, 1.5f, -2.0f};
constexpr const char* kArrow = "sprites/casebook/arrow.svg";

}  // namespace

// Init writes to the texts and buttons made here, so this has to run before it does.
void ACaseBookTab::Awake() { Build(); }

void ACaseBookTab::Build() {
  engine::Transform& root = GetTransform();
  RectTransform& plate = ViewBuilder::AddRect(root, "CompletionPlate", kTop, {0, kCompletionY}, {960, 84});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(plate, GamePalette::kInk, false), m_assets,
                             GamePalette::kInk.WithAlpha(0.85f));
  // Measured from the plate's centre, the title spans -440 to 220 and the completion count 230 to
  // 450, so the two never overlap inside the plate's half width of 480.
  RectTransform& title = ViewBuilder::AddRect(plate.GetTransform(), "Title", kCentre, {-110, 0}, {660, 72});
  m_titleTxt = &ViewBuilder::AddText(title, "", UIStyle::kBodySize, GamePalette::kMist, true);
  m_titleTxt->SetAlignment(engine::ui::Alignment::MiddleLeft);
  m_titleTxt->SetWrap(false);
  m_titleTxt->SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kBodySize);
  RectTransform& completion =
      ViewBuilder::AddRect(plate.GetTransform(), "CaseCompletion", kCentre, {340, 0}, {220, 72});
  m_caseCompletionTxt = &ViewBuilder::AddText(completion, "", UIStyle::kBodySize, GamePalette::kGold, true);
  m_caseCompletionTxt->SetAlignment(engine::ui::Alignment::MiddleRight);
  m_caseCompletionTxt->SetWrap(false);

  RectTransform& container = ViewBuilder::AddRect(root, "CaseContainer", kCentre, {0, 0}, {0, 0});
  m_caseContainer = &container.GetGameObject();

  for (int which : {kLeftArrow, kRightArrow}) {
    const float side = which == kLeftArrow ? -1.0f : 1.0f;
    engine::GameObject& object =
        GetGameObject().GetScene().CreateObject(which == kLeftArrow ? "LeftArrow" : "RightArrow", &root);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(kCentre, kCentre);
    rect.SetAnchoredPosition({side * kArrowX, kArrowY});
    rect.SetSizeDelta({kArrowSize, kArrowSize});
    auto& face = object.AddComponent<engine::ui::Image>();
    face.SetPreserveAspect(true);
    // Without the picture the arrow becomes a plain gold block, still visible and clickable.
    if (auto sprite = ScenePicture::TryLoad(m_assets, kArrow)) {
      face.SetSprite(*sprite);
    } else {
      face.SetColor(GamePalette::kGold);
    }
    // One picture for both: the left arrow is the right one turned round.
    if (which == kLeftArrow) rect.SetLocalEulerAngles({0, 0, 180.0f});
    auto& button = object.AddComponent<PushButton>();
    // The arrow constants double as indices here, so they must stay 0 and 1.
    m_navBtns[static_cast<std::size_t>(which)] = &button;
    // The callback captures this, so its subscription is kept with the tab and dropped in
    // OnDestroy.
    m_subscriptions.push_back(button.AddOnClick([this, which] {
      // Clicks during a fade are dropped, not queued.
      if (FXManager::IsFading()) return;
      if (which == kLeftArrow) {
        ShowPreviousPage();
      } else {
        ShowNextPage();
      }
    }));
  }

  RectTransform& points = ViewBuilder::AddRect(root, "PagePoints", kBottom, {0, kDotsY}, {0, 0});
  m_pagePointParent = &points.GetGameObject();
}

void ACaseBookTab::Start() { BuildPagePoints(); }

// Runs from Start or from the first page build, whichever comes first; the flag makes the later
// call do nothing. The case count is read just this once, so the number of dots is fixed from then
// on.
void ACaseBookTab::BuildPagePoints() {
  if (m_pointsBuilt) return;
  m_pointsBuilt = true;
  const int dots = CaseBookPages::DotCount(CaseCount(), m_cardCountPerPage);
  // Centres the row on its parent: 4 dots start at -84 x 3 / 2 = -126 and sit at -126, -42, 42 and
  // 126.
  const float left = -kDotSpacing * static_cast<float>(dots - 1) / 2.0f;
  for (int i = 0; i < dots; ++i) {
    PagePoint& point = PagePoint::Create(m_pagePointParent->GetTransform(), m_assets);
    static_cast<RectTransform&>(point.GetTransform())
        .SetAnchoredPosition({left + kDotSpacing * static_cast<float>(i), 0});
    m_pagePointList.push_back(&point);
  }
}

void ACaseBookTab::OnEnable() { Init(); }

// Stops a delayed build or a reveal still under way. The old cards stay in place until the next
// build destroys them.
void ACaseBookTab::OnDisable() {
  StopAllRoutines();
  m_pageBuilt = false;
}

void ACaseBookTab::OnDestroy() { m_subscriptions.clear(); }

void ACaseBookTab::Init() {
  // Before the application is initialized nothing is reset and no build is scheduled.
  if (!ApplicationManager::isInitialized()) return;
  if (FXManager* fx = FXManager::Instance()) fx->SetCameraPos(kCameraPos, false);
  m_currentPage = 0;
  m_pageBuilt = false;
  m_titleTxt->SetText(Title());
  m_caseCompletionTxt->SetText(std::to_string(SolvedCount()) + "/" + std::to_string(CaseCount()));
  // The arrows wait for the page they lead from.
  for (auto& button : m_navBtns) button->GetGameObject().SetActive(false);
  StartRoutine(BuildPageAfter(kBuildDelay));
}

// Nothing may follow the call: it stops the tab's routines, and this is one of them.
engine::Routine ACaseBookTab::BuildPageAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  ClearCreateAndShowPage();
}

void ACaseBookTab::ClearCreateAndShowPage() {
  BuildPagePoints();
  // Must come before the cards go: RevealCards may be suspended halfway through
  // m_currentPageCards, and resuming after the clear would leave it on a dead iterator.
  StopAllRoutines();
  for (APhotoCard* card : m_currentPageCards) card->GetGameObject().Destroy();
  m_currentPageCards.clear();
  const std::vector<int> slots = CaseBookPages::Slots(m_currentPage, CaseCount(), m_cardCountPerPage);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // The modulo keeps the lookup in range should a page ever hold more than four cards; a fifth
    // would land on the first one's place.
    APhotoCard& card = CreateCard(m_caseContainer->GetTransform(), kSlots[i % kSlots.size()]);
    card.GetTransform().SetLocalEulerAngles({0, 0, kLean[i % kLean.size()]});
    // An id outside the case list turns the card into the placeholder.
    card.SetCardInfo(slots[i]);
    m_currentPageCards.push_back(&card);
  }
  for (std::size_t i = 0; i < m_pagePointList.size(); ++i) {
    m_pagePointList[i]->SetFocus(static_cast<int>(i) == m_currentPage);
  }
  ShowArrows();
  m_pageBuilt = true;
  StartRoutine(RevealCards());
}

// Hides the arrow that would lead past either end. With 3 dots, page 0 shows the right arrow, page
// 1 both and page 2 the left; with one dot or none, neither shows.
void ACaseBookTab::ShowArrows() {
  PushButton& left = *m_navBtns[kLeftArrow];
  PushButton& right = *m_navBtns[kRightArrow];
  const int dots = DotCount();
  left.GetGameObject().SetActive(dots > 0 && m_currentPage != 0);
  right.GetGameObject().SetActive(dots > 0 && m_currentPage != dots - 1);
}

// Cards start at 0, 0.1, 0.2 and 0.3 seconds. The list must not change while this waits, which is
// why a rebuild stops it first.
engine::Routine ACaseBookTab::RevealCards() {
  for (APhotoCard* card : m_currentPageCards) {
    card->Show();
    co_await engine::WaitForSeconds(kBetweenCardDelay);
  }
}

// Fills each card again with the id it already has, so a case solved meanwhile gets its stamp
// without a rebuild or a new reveal.
void ACaseBookTab::RefreshPage() {
  for (APhotoCard* card : m_currentPageCards) card->SetCardInfo(card->caseId());
}

// Paging rebuilds at once, without the delay Init uses.
void ACaseBookTab::ShowPreviousPage() {
  m_currentPage = CaseBookPages::Previous(m_currentPage, DotCount());
  ClearCreateAndShowPage();
}

void ACaseBookTab::ShowNextPage() {
  m_currentPage = CaseBookPages::Next(m_currentPage, DotCount());
  ClearCreateAndShowPage();
}

// Reads false for a button that is gone; `which` must be one of the two arrow constants, as it
// indexes the array.
bool ACaseBookTab::IsNavShown(int which) const {
  const PushButton* button = NavButton(which);
  return button != nullptr && button->GetGameObject().ActiveSelf();
}

std::string ACaseBookTab::CompletionText() const { return m_caseCompletionTxt->GetText(); }

}  // namespace Vantor::Scene::MainScene::UI
