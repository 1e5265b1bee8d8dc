/*
 * Lays out one card per case, in rows of three, inside a masked window that scrolls, under a plate
 * that counts the finished cases. Awake makes the plate, the window and the scroll; Start fills
 * the container with cards once; OnEnable rewrites the count and sends the gallery back to the
 * top. Each card works out its own solved state, so the tab only places it and gives it an index
 * into the case list.
 */
#include "menus/ClassicTab.h"

#include <string>

#include "content/GameAssets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/CaseGalleryScroll.h"
#include "menus/ClassicPhotoCard.h"
#include "root/ApplicationManager.h"
#include "ui/GamePalette.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"

namespace Vantor::Scene::MainScene::UI {

using engine::ui::RectTransform;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kTop{0.5f, 1.0f};
constexpr float kCompletionY = -520.0f;
// The gallery's window, from under the completion plate to the screen's foot.
constexpr float kWindowTop = 580.0f;
constexpr float kWindowBottom = 30.0f;
// Used twice: above the first row, and again in the content height as room under the last one.
constexpr float kFirstRowGap = 30.0f;

}  // namespace

ClassicTab& ClassicTab::Create(engine::Transform& parent, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "ClassicTab");
  return rect.GetGameObject().AddComponent<ClassicTab>(assets);
}

void ClassicTab::Awake() {
  engine::Transform& root = GetTransform();
  RectTransform& plate = ViewBuilder::AddRect(root, "CompletionPlate", kTop, {0, kCompletionY}, {960, 84});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(plate, GamePalette::kInk, false), m_assets,
                             GamePalette::kInk.WithAlpha(0.85f));
  RectTransform& title = ViewBuilder::AddRect(plate.GetTransform(), "Title", kCentre, {-110, 0}, {660, 72});
  engine::ui::Text& titleText =
      ViewBuilder::AddText(title, ViewBuilder::Term("casebook_classic_title", "Classic cases"),
                           UIStyle::kBodySize, GamePalette::kMist, true);
  titleText.SetAlignment(engine::ui::Alignment::MiddleLeft);
  titleText.SetWrap(false);
  titleText.SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kBodySize);
  RectTransform& completion =
      ViewBuilder::AddRect(plate.GetTransform(), "CaseCompletion", kCentre, {340, 0}, {220, 72});
  m_caseCompletionTxt = &ViewBuilder::AddText(completion, "", UIStyle::kBodySize, GamePalette::kGold, true);
  m_caseCompletionTxt->SetAlignment(engine::ui::Alignment::MiddleRight);
  m_caseCompletionTxt->SetWrap(false);

  // The window catches the finger everywhere, between the cards too.
  RectTransform& window = ViewBuilder::AddStretched(root, "Gallery");
  // The insets leave 30 units free at the bottom and 580 at the top; the top one is negative
  // because y runs upwards.
  window.Stretch({0, kWindowBottom}, {0, -kWindowTop});
  window.GetGameObject().AddComponent<engine::ui::RectMask>();
  ViewBuilder::AddImage(window, GamePalette::kInk.WithAlpha(0.0f), true);
  // The container has no size of its own: it is an origin at the window's top middle, from which
  // the cards hang and which the scroll moves.
  RectTransform& content =
      ViewBuilder::AddRect(window.GetTransform(), "ClassicCaseContainer", kTop, {0, 0}, {0, 0});
  m_classicCaseContainer = &content.GetGameObject();
  auto& scroll = window.GetGameObject().AddComponent<CaseGalleryScroll>();
  scroll.SetContent(&content);
  m_scroll = &scroll;
}

void ClassicTab::Start() { BuildCards(); }

void ClassicTab::BuildCards() {
  if (m_cardsBuilt || !ApplicationManager::isInitialized()) return;
  // The flag is set only once the case list can be read, and it keeps a second call from adding
  // the cards twice.
  m_cardsBuilt = true;
  const int count = static_cast<int>(ApplicationManager::assets().newLevels.size());
  for (int i = 0; i < count; ++i) {
    const int column = i % kColumns;
    const int row = i / kColumns;
    // Card 4 falls in column 1 of row 1: x is 0 and y is -(30 + 242 + 510) = -782. Columns 0 and 2
    // stand at -350 and 350.
    const engine::Vec2 position{
        kColumnSpacing * static_cast<float>(column - 1),
        -(kFirstRowGap + ClassicPhotoCard::kSize.y / 2 + kRowSpacing * static_cast<float>(row))};
    ClassicPhotoCard& card =
        ClassicPhotoCard::Create(m_classicCaseContainer->GetTransform(), m_assets, position);
    // The index is the case id, since the card reads the same list that was counted here.
    card.SetCardInfo(i);
    m_cards.push_back(&card);
  }
  // Rounds up so that a part-filled row counts: 7 cases make 3 rows and a content height of 60 +
  // 1530 = 1590.
  const int rows = (count + kColumns - 1) / kColumns;
  m_scroll->SetContentHeight(kFirstRowGap * 2 + kRowSpacing * static_cast<float>(rows));
}

// Needs no cards: the count goes into a text made in Awake, and offset 0 is within range even
// before a content height is set.
void ClassicTab::OnEnable() {
  WriteCompletion();
  // Back at the top each time, as the boards go back to their first page.
  if (CaseGalleryScroll* scroll = m_scroll.Get()) scroll->ScrollTo(0.0f);
}

void ClassicTab::WriteCompletion() {
  if (!ApplicationManager::isInitialized()) return;
  const std::size_t finished = ApplicationManager::datas().finishedCases().size();
  const std::size_t total = ApplicationManager::assets().newLevels.size();
  m_caseCompletionTxt->SetText(std::to_string(finished) + "/" + std::to_string(total));
}

CaseGalleryScroll* ClassicTab::Scroll() const { return m_scroll.Get(); }

std::string ClassicTab::CompletionText() const { return m_caseCompletionTxt->GetText(); }

}  // namespace Vantor::Scene::MainScene::UI
