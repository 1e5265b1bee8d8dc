/*
 * Takes the built-in player from the main screen into the case book to start one Famous or VIP
 * case. OnMainScreen decides when and taps the book's button; OnCaseBook then moves m_phase
 * through the tabs over many frames, picks a case, turns to its page and taps its play button.
 * TakeOrigin has to follow, because it moves the errand out of Started, and OnMainScreen begins a
 * new one only from Idle.
 */
#include "app/autoplay/CaseBookErrand.h"

#include <string>

#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/AutoplayTouch.h"
#include "app/autoplay/ScreenButtons.h"
#include "content/GameAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/RectTransform.h"
#include "menus/ACaseBookTab.h"
#include "menus/APhotoCard.h"
#include "menus/CaseGalleryScroll.h"
#include "menus/ClassicTab.h"
#include "menus/FamousPanel.h"
#include "menus/FamousTab.h"
#include "menus/VIPTab.h"
#include "root/ApplicationManager.h"
#include "ui/AUIManager.h"

namespace Vantor {

using Scene::MainScene::UI::ACaseBookTab;
using Scene::MainScene::UI::APhotoCard;
using Scene::MainScene::UI::FamousPanel;

namespace {

constexpr std::string_view kCaseBookButton = "MostWantedButton";

// Ids run from zero, and -1 means that the whole tab is solved. Any tab other than Famous is read
// as VIP, so the Classic index must not be passed.
int FirstUnsolved(int tab) {
  const GameDatas& datas = ApplicationManager::datas();
  const GameAssets& assets = ApplicationManager::assets();
  const bool famous = tab == FamousPanel::FamousTabIndex;
  const int count = static_cast<int>(famous ? assets.famousLevels.size() : assets.vipLevels.size());
  for (int id = 0; id < count; ++id) {
    if (!(famous ? datas.GetFamousLevelDone(id) : datas.GetVIPLevelDone(id))) return id;
  }
  return -1;
}

}  // namespace

CaseBookErrand::CaseBookErrand(AutoplaySession& session, AutoplayTouch& touch)
    : m_session(session), m_touch(touch) {}

bool CaseBookErrand::Due() const {
  const int played = m_session.CasesPlayed();
  // m_lastCount keeps the same number of cases from starting two errands. If kEveryCases were 3,
  // the errand would come due after 3 and 6 cases, but not after 4.
  if (played == 0 || played % kEveryCases != 0 || played == m_lastCount) return false;
  return FirstUnsolved(FamousPanel::FamousTabIndex) >= 0 || FirstUnsolved(FamousPanel::VIPTabIndex) >= 0;
}

bool CaseBookErrand::OnMainScreen(UI::AUIManager& ui) {
  if (m_phase == Phase::Opening) {
    // The press did not take (the screen was between two states): press again.
    if (++m_waitFrames < kGiveUpFrames) return true;
    m_phase = Phase::Idle;
    // No number of cases equals -1, so Due can hold again and the button can be tapped later in
    // this same call.
    m_lastCount = -1;
  }
  if (m_phase != Phase::Idle || !Due() || ui.CurrentPanel() == nullptr) return false;
  engine::ui::Button* button = ScreenButtons::Find(ui.CurrentPanel()->GetGameObject(), {kCaseBookButton});
  if (button == nullptr) {
    // The bottom buttons slide in after the offers: the errand waits for its
    // button, but not for one the screen keeps shut.
    if (++m_waitFrames < kGiveUpFrames) return true;
    engine::Log::Warning(
        "AutoPlayer - the case-book button stays shut; the case book waits for another case");
    m_lastCount = m_session.CasesPlayed();
    m_waitFrames = 0;
    return false;
  }
  m_lastCount = m_session.CasesPlayed();
  ++m_errands;
  m_phase = Phase::Opening;
  m_quietFrames = 0;
  m_waitFrames = 0;
  m_touch.Tap(ScreenButtons::Centre(*button));
  engine::Log::Info("AutoPlayer - opening the case book");
  return true;
}

bool CaseBookErrand::Settled() {
  // Returns true on one call and then starts over, so the next phase that asks waits its full
  // number of frames.
  if (++m_quietFrames < kSettleFrames) return false;
  m_quietFrames = 0;
  return true;
}

void CaseBookErrand::Shot(const char* what) {
  engine::Screenshots::Request("casebook-" + std::to_string(m_errands) + "-" + what);
}

bool CaseBookErrand::TapTab(FamousPanel& book, int tab) {
  // True only when the tab is already showing. A tap still returns false, and the change is seen
  // on a later call, so callers ask again each frame.
  if (book.CurrentTab() == tab) return true;
  const Vantor::UI::PushButton& button = book.TabButton(tab);
  if (!ScreenButtons::IsTouchable(button)) return false;
  m_touch.Tap(ScreenButtons::Centre(button));
  return false;
}

ACaseBookTab& CaseBookErrand::Board(FamousPanel& book) const {
  if (m_boardTab == FamousPanel::VIPTabIndex) return book.GetVIPTab();
  return book.GetFamousTab();
}

void CaseBookErrand::ChooseCase() {
  // Famous and VIP by turns, the other when the one has nothing left.
  const int preferred = m_errands % 2 == 1 ? FamousPanel::FamousTabIndex : FamousPanel::VIPTabIndex;
  const int other =
      preferred == FamousPanel::FamousTabIndex ? FamousPanel::VIPTabIndex : FamousPanel::FamousTabIndex;
  // Errand 3 is odd and prefers Famous; if FirstUnsolved gives -1 there, the choice falls to VIP.
  // Due has already found an unsolved case in one of the two.
  m_boardTab = FirstUnsolved(preferred) >= 0 ? preferred : other;
  m_caseId = FirstUnsolved(m_boardTab);
}

void CaseBookErrand::OnCaseBook(UI::AUIManager& ui) {
  auto* book = dynamic_cast<FamousPanel*>(ui.CurrentPanel());
  if (book == nullptr || m_touch.Busy()) return;
  switch (m_phase) {
    case Phase::Idle:
    case Phase::Started:
      return;
    case Phase::Opening:
      m_waitFrames = 0;
      if (!Settled()) return;
      Shot("famous");
      m_phase = Phase::LookClassic;
      return;
    case Phase::LookClassic:
      // Settled is reached only once the tab is showing, so the quiet frames count from then.
      if (!TapTab(*book, FamousPanel::ClassicTabIndex) || !Settled()) return;
      Shot("classic");
      m_phase = Phase::ScrollClassic;
      return;
    case Phase::ScrollClassic: {
      // A slide up the gallery, as a player looks for older cases.
      const auto& window =
          static_cast<const engine::ui::RectTransform&>(book->GetClassicTab().Scroll()->GetTransform());
      const engine::Vec2 centre = m_touch.ScreenPointOfUI(window);
      m_touch.Drag(centre + engine::Vec2{0, 150}, centre - engine::Vec2{0, 150}, 0.4f);
      m_phase = Phase::LookVIP;
      return;
    }
    case Phase::LookVIP:
      if (!TapTab(*book, FamousPanel::VIPTabIndex) || !Settled()) return;
      Shot("vip");
      ChooseCase();
      m_phase = Phase::GoToBoard;
      return;
    case Phase::GoToBoard:
      if (!TapTab(*book, m_boardTab) || !Settled()) return;
      m_phase = Phase::Page;
      return;
    case Phase::Page: {
      ACaseBookTab& board = Board(*book);
      if (!board.IsPageBuilt()) return;
      // A page holds four cards, counted from zero: case 9 is on page 2.
      const int page = m_caseId / 4;
      if (board.currentPage() == page) {
        m_phase = Phase::Play;
        return;
      }
      const Vantor::UI::PushButton* right = board.NavButton(ACaseBookTab::kRightArrow);
      // Settled is asked last, so the quiet frames pass between page turns; tapping without them
      // could turn past the wanted page, and this phase has no tap that goes back.
      if (right != nullptr && ScreenButtons::IsTouchable(*right) && Settled())
        m_touch.Tap(ScreenButtons::Centre(*right));
      return;
    }
    case Phase::Play:
      if (!Settled()) return;
      for (APhotoCard* card : Board(*book).CurrentPageCards()) {
        if (card->caseId() != m_caseId || card->PlayButton() == nullptr) continue;
        // The button is not ready; Settled has started over, so the next try comes after another
        // full wait.
        if (!ScreenButtons::IsTouchable(*card->PlayButton())) return;
        m_touch.Tap(ScreenButtons::Centre(*card->PlayButton()));
        m_started = true;
        m_phase = Phase::Started;
        engine::Log::Info("AutoPlayer - case " + std::to_string(m_caseId) + " started from the case book");
        return;
      }
      return;
  }
}

std::optional<std::string> CaseBookErrand::TakeOrigin() {
  // Hands the origin out once per started case: the flag is cleared, and a further call gets
  // nothing until another case is started.
  if (!m_started) return std::nullopt;
  m_started = false;
  m_phase = Phase::Idle;
  return std::string(kOrigin);
}

}  // namespace Vantor
