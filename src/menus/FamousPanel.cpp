/*
 * Runs the case book panel: three tabs of cards under a header, and two faded ways out, into a
 * case or back. A play event reaches LaunchCase, which stores the case, waits out any delay and
 * fades to black; OnCaseFaded then opens the game panel, starts the game and lifts the fade. Leave
 * and OnLeaveFaded do the same for going back. m_launching and m_leaving keep the two ways from
 * overlapping; each is cleared at the end of its way, and both when the panel is opened.
 */
#include "menus/FamousPanel.h"

#include <string>

#include "cases/FXManager.h"
#include "cases/GameManager.h"
#include "cases/GamePanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWait.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/ClassicTab.h"
#include "menus/FamousPhotoCard.h"
#include "menus/FamousTab.h"
#include "menus/MainPanel.h"
#include "menus/VIPPhotoCard.h"
#include "menus/VIPTab.h"
#include "root/ApplicationManager.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"
#include "ui/GamePalette.h"
#include "ui/MoneyTopCanvas.h"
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
constexpr float kHeaderY = -255.0f;
constexpr float kTabsY = -400.0f;
constexpr engine::Vec2 kTabSize{330.0f, 128.0f};
constexpr float kTabSpacing = 345.0f;
constexpr float kTabIconSize = 84.0f;

struct TabLook {
  const char* name;
  const char* term;
  const char* fallback;
  const char* icon;
};

// The rows must follow the tab index constants, because one index picks the look, the button and
// the container of a tab.
constexpr std::array<TabLook, FamousPanel::kTabCount> kTabLooks{{
    {"FamousTabButton", "casebook_tab_famous", "Famous", "sprites/casebook/tab_famous.svg"},
    {"ClassicTabButton", "casebook_tab_classic", "Classic", "sprites/casebook/tab_classic.svg"},
    {"VIPTabButton", "casebook_tab_vip", "VIP", "sprites/casebook/tab_vip.svg"},
}};

void AddIcon(engine::Transform& parent, const char* path, engine::AssetManager* assets) {
  // Anchored to the middle of the button's left edge; half the icon's width is added so that the
  // margin is measured to its side, not its centre.
  RectTransform& rect = ViewBuilder::AddRect(
      parent, "Icon", {0.0f, 0.5f}, {UIStyle::kSpaceS + kTabIconSize / 2, 0}, {kTabIconSize, kTabIconSize});
  engine::ui::Image& icon = ViewBuilder::AddImage(rect, engine::Color::White(), false);
  icon.SetPreserveAspect(true);
  if (auto sprite = ScenePicture::TryLoad(assets, path)) icon.SetSprite(*sprite);
}

engine::ui::Text& AddTabLabel(engine::Transform& parent, const std::string& text, engine::Color color) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "TabLabel");
  // The left inset skips the icon and a margin on either side of it, so the text never runs under
  // the icon.
  rect.Stretch({UIStyle::kSpaceS * 2 + kTabIconSize, UIStyle::kSpaceS},
               {-UIStyle::kSpaceS, -UIStyle::kSpaceS});
  engine::ui::Text& label = ViewBuilder::AddText(rect, text, UIStyle::kButtonLabelSize, color, true);
  // The label covers much of the button and must not take the presses meant for it.
  label.SetRaycastTarget(false);
  label.SetWrap(false);
  label.SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kButtonLabelSize);
  return label;
}

}  // namespace

FamousPanel& FamousPanel::Create(engine::Transform& parent, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "FamousPanel");
  return rect.GetGameObject().AddComponent<FamousPanel>(assets);
}

void FamousPanel::Awake() { Build(); }

void FamousPanel::Build() {
  engine::Transform& root = GetTransform();
  // The board the cases are pinned on, over the office.
  ViewBuilder::AddImage(ViewBuilder::AddStretched(root, "Board"), GamePalette::kSlate, true);
  // The tabs are created before the header and the tab buttons, so those are drawn over them.
  m_tabContainers[FamousTabIndex] = &FamousTab::Create(root, m_assets).GetGameObject();
  m_tabContainers[ClassicTabIndex] = &ClassicTab::Create(root, m_assets).GetGameObject();
  m_tabContainers[VIPTabIndex] = &VIPTab::Create(root, m_assets).GetGameObject();
  m_famousTab = m_tabContainers[FamousTabIndex]->GetComponent<FamousTab>();
  m_classicTab = m_tabContainers[ClassicTabIndex]->GetComponent<ClassicTab>();
  m_vipTab = m_tabContainers[VIPTabIndex]->GetComponent<VIPTab>();
  BuildHeader(root);
  BuildTabs(root);
  RectTransform& block = ViewBuilder::AddStretched(root, "BlockClick");
  ViewBuilder::AddImage(block, GamePalette::kInk.WithAlpha(0.0f), true);
  m_blockClickGO = &block.GetGameObject();
  m_blockClickGO->SetActive(false);
}

void FamousPanel::BuildHeader(engine::Transform& root) {
  PushButton& back = UIStyle::CreateButton(root, "BackButton", ViewBuilder::Term("back", "Back"),
                                           UIStyle::ButtonKind::Secondary, m_assets, {260.0f, 128.0f});
  auto& backRect = static_cast<RectTransform&>(back.GetTransform());
  // Both anchors sit in the top left corner, so the position is counted from there.
  backRect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  backRect.SetAnchoredPosition({170.0f, kHeaderY});
  SetBackButton(&back);

  RectTransform& plate = ViewBuilder::AddRect(root, "TitlePlate", kTop, {110.0f, kHeaderY}, {640.0f, 128.0f});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(plate, GamePalette::kInk, false), m_assets,
                             GamePalette::kInk.WithAlpha(0.85f));
  RectTransform& titleRect =
      ViewBuilder::AddRect(plate.GetTransform(), "Title", kCentre, {0, 0}, {600.0f, 110.0f});
  engine::ui::Text& title = ViewBuilder::AddText(titleRect, ViewBuilder::Term("casebook_title", "Case book"),
                                                 UIStyle::kHeadlineSize, GamePalette::kPaper, true);
  UIStyle::StyleHeadline(title, GamePalette::kPaper);
  title.SetWrap(false);
  title.SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kHeadlineSize);
}

void FamousPanel::BuildTabs(engine::Transform& root) {
  for (int i = 0; i < kTabCount; ++i) {
    const TabLook& look = kTabLooks[static_cast<std::size_t>(i)];
    const std::string label = ViewBuilder::Term(look.term, look.fallback);
    // The button gets no label of its own: icon and text are added by hand below, once for the
    // plain look and once for the highlighted one.
    PushButton& button =
        UIStyle::CreateButton(root, look.name, "", UIStyle::ButtonKind::Secondary, m_assets, kTabSize);
    auto& rect = static_cast<RectTransform&>(button.GetTransform());
    rect.SetAnchors(kTop, kTop);
    // The three buttons stand at x = -345, 0 and 345 around the middle.
    rect.SetAnchoredPosition({kTabSpacing * static_cast<float>(i - 1), kTabsY});
    AddIcon(button.GetTransform(), look.icon, m_assets);
    AddTabLabel(button.GetTransform(), label, GamePalette::kPaper);
    // The chosen tab reads gold with ink letters.
    RectTransform& lit = ViewBuilder::AddStretched(button.GetTransform(), "Highlighted");
    engine::ui::Image& face = ViewBuilder::AddImage(lit, GamePalette::kGold, false);
    face.SetRaycastTarget(false);
    UIStyle::StyleRoundedPanel(face, m_assets, GamePalette::kGold);
    // The gold face covers the plain icon and label, so the lit layer carries its own copies and
    // shows or hides as one object.
    AddIcon(lit.GetTransform(), look.icon, m_assets);
    AddTabLabel(lit.GetTransform(), label, GamePalette::kInk);
    m_tabBtnHighlightedContainers[static_cast<std::size_t>(i)] = &lit.GetGameObject();
    m_tabsButtons[static_cast<std::size_t>(i)] = &button;
    // The subscription is kept so that OnDestroy can drop it; the index is captured by value,
    // giving each button its own tab.
    m_tabClicks.push_back(button.AddOnClick([this, i] {
      if (!FXManager::IsFading()) ChangeTab(i);
    }));
  }
}

// The play events belong to the card classes, not to single cards, so one subscription for each
// kind hears them all.
void FamousPanel::Start() {
  m_playClicks.push_back(FamousPhotoCard::onPlayButtonClicked.Subscribe(
      [this](int caseId, float delay) { OnPlayButtonClicked(caseId, delay); }));
  m_playClicks.push_back(VIPPhotoCard::onPlayButtonClicked.Subscribe(
      [this](int caseId, float delay) { OnVIPPlayButtonClicked(caseId, delay); }));
  // Build leaves all three tabs active; this first choice hides the other two.
  ChangeTab(FamousTabIndex);
}

// The callbacks hold a plain pointer to this panel, and the card events can outlive it, so the
// subscriptions must go with the panel.
void FamousPanel::OnDestroy() {
  m_tabClicks.clear();
  m_playClicks.clear();
}

void FamousPanel::OnEnable() {
  AUIPanel::OnEnable();
  // Built shown and hidden at registration: only a real opening counts.
  if (UIManager() == nullptr) return;
  // Clearing both flags keeps an opening from inheriting the block of a start or a return that
  // never ran to its end.
  m_launching = false;
  m_leaving = false;
  if (FXManager* fx = FXManager::Instance()) fx->SetCameraPos(kCameraPos, false);
}

// An index out of range changes nothing. Otherwise one index drives the highlight and the
// container, so exactly one tab is lit and shown.
void FamousPanel::ChangeTab(int index) {
  if (index < 0 || index >= kTabCount) return;
  m_currentTab = index;
  // The chosen tab is drawn over its neighbours.
  m_tabsButtons[static_cast<std::size_t>(index)]->GetTransform().SetAsLastSibling();
  for (int i = 0; i < kTabCount; ++i) {
    m_tabBtnHighlightedContainers[static_cast<std::size_t>(i)]->SetActive(i == index);
    // Activating a container also refreshes it: ClassicTab rewrites its count and scrolls to the
    // top when it is enabled.
    m_tabContainers[static_cast<std::size_t>(i)]->SetActive(i == index);
  }
  // The click blocker stays over everything.
  m_blockClickGO->GetTransform().SetAsLastSibling();
}

// The index is not checked here, so callers must pass one from 0 to kTabCount - 1.
bool FamousPanel::IsTabShown(int index) const {
  return m_tabContainers[static_cast<std::size_t>(index)]->ActiveSelf();
}

bool FamousPanel::IsTabHighlighted(int index) const {
  return m_tabBtnHighlightedContainers[static_cast<std::size_t>(index)]->ActiveSelf();
}

// ---- starting a case ----

void FamousPanel::OnPlayButtonClicked(int caseId, float delay) {
  // A press during a fade is dropped, not kept for later.
  if (FXManager::IsFading()) return;
  LaunchCase(caseId, delay, CaseType::FamousCase);
}

void FamousPanel::OnVIPPlayButtonClicked(int caseId, float delay) {
  if (FXManager::IsFading()) return;
  LaunchCase(caseId, delay, CaseType::VIPCase);
}

void FamousPanel::LaunchCase(int caseId, float delay, CaseType caseType) {
  // A second press while the first case is on its way starts nothing more.
  if (m_launching || m_leaving) return;
  // Stays set through the delay and the fade until OnCaseFaded, and so blocks Leave as well.
  m_launching = true;
  // The case is kept in members because the delayed routine and the fade callback carry no
  // arguments of their own.
  m_actualCaseId = caseId;
  m_actualCaseType = caseType;
  // Without a delay the start happens within this very call, with no routine.
  if (delay != 0.0f) {
    StartRoutine(StartCaseAfter(delay));
    return;
  }
  StartCase();
}

engine::Routine FamousPanel::StartCaseAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  StartCase();
}

void FamousPanel::StartCase() {
  if (Vantor::UI::AUIManager* ui = UIManager()) ui->HideTopCanvas<MoneyTopCanvas>();
  FXManager* fx = FXManager::Instance();
  // With no fade to wait for, the case starts at once instead of never.
  if (fx == nullptr) {
    OnCaseFaded();
    return;
  }
  // The panel may be gone by the time the fade ends; the handle then gives null and the callback
  // does nothing.
  engine::Handle<FamousPanel> self = this;
  // Registered before FadeIn is called, so the end of the fade cannot be missed.
  fx->onFadeInFinished.push_back([self] {
    if (FamousPanel* panel = self.Get()) panel->OnCaseFaded();
  });
  fx->FadeIn(kCaseFadeDelay, true);
}

void FamousPanel::OnCaseFaded() {
  // Copied before other panels are touched, so the game panel and the game manager get the same
  // case whatever happens to the members meanwhile.
  const int caseId = m_actualCaseId;
  const CaseType caseType = m_actualCaseType;
  if (Vantor::UI::AUIManager* ui = UIManager()) {
    // The case ends on the main screen, which must not offer what it offered
    // before: its special card may now be a famous case's.
    if (ui->HasPanel(Vantor::UI::UIViewType::Of<MainPanel>())) ui->GetPanel<MainPanel>().SetRedoCardSetup();
    ui->OpenPanel<GamePanel>(true, false).Init(caseId, caseType);
  }
  if (GameManager* game = GameManager::Instance()) {
    game->StartGame(caseId, caseType);
  } else {
    engine::Log::Error("FamousPanel - no game manager to start the case");
  }
  // Reached even when there is no game manager, so the panel is released and the screen does not
  // stay black.
  m_launching = false;
  if (FXManager* fx = FXManager::Instance()) fx->FadeOut(true);
}

// ---- going back ----

void FamousPanel::OnBackButtonPressed() { Leave(); }

// Called twice for one return. The first call starts the fade and answers false, which holds the
// manager back; the second comes from Back in OnLeaveFaded, with m_goingBack set, and answers
// true.
bool FamousPanel::OnBackAction() {
  // The way back fades first; once black the manager is let through.
  if (m_goingBack) return true;
  Leave();
  return false;
}

void FamousPanel::Leave() {
  // Pressing back again, or while a case is starting, must not queue a second fade.
  if (FXManager::IsFading() || m_leaving || m_launching) return;
  m_leaving = true;
  FXManager* fx = FXManager::Instance();
  if (fx == nullptr) {
    OnLeaveFaded();
    return;
  }
  engine::Handle<FamousPanel> self = this;
  fx->onFadeInFinished.push_back([self] {
    if (FamousPanel* panel = self.Get()) panel->OnLeaveFaded();
  });
  fx->FadeIn(0.0f, false);
}

void FamousPanel::OnLeaveFaded() {
  if (Vantor::UI::AUIManager* manager = UIManager()) {
    // Raised only around Back: left set, it would let the next back action through without a fade.
    m_goingBack = true;
    manager->Back(false);
    m_goingBack = false;
  }
  m_leaving = false;
  if (FXManager* fx = FXManager::Instance()) fx->FadeOut(false);
  // Asked for last, once the panel has been left and the fade is lifting; without a current scene
  // manager it is skipped.
  if (ASceneManager* scene = ApplicationManager::currentSceneManager()) scene->ShowInterstitial();
}

}  // namespace Vantor::Scene::MainScene::UI
