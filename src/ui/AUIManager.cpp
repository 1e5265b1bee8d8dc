/*
 * Keeps a scene's panels, popups and top canvases by type and decides which panel and popup are
 * current. Panels form a history: opening one can push the current panel, and going back pops it.
 * Popups report through static events that every manager hears, so each event is first checked for
 * ownership. The back key goes through the processing popup, the active popup, the current panel
 * and the history, in that order, before leaving the root panel. Views must be registered before
 * they are asked for, as an unknown type throws.
 */
#include "ui/AUIManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "services/ads/AdsCenter.h"
#include "services/analytics/GameEvents.h"

namespace Vantor::UI {

AUIManager::AUIManager()
    : m_menuReport([](const std::string& menu) {
        Orlumi::Services::ExternalServices::Analytics::GameEvents::OpenMenu(menu);
      }) {
  m_popupOpened = AUIPopup::onPopupOpened.Subscribe([this](AUIPopup* popup) { SetActivePopup(popup); });
  m_popupClosed = AUIPopup::onPopupClosed.Subscribe([this](AUIPopup* popup) { OnPopupClosed(popup); });
}

AUIManager::~AUIManager() = default;

std::string AUIManager::Name() const { return UIViewType::OfObject(*this).Name(); }

// Always throws, which is why the lookups can dereference their iterator right after calling it.
void AUIManager::Missing(const char* kind, const UIViewType& type) const {
  const std::string message = Name() + " - Do not have " + kind + " [" + type.Name() + "].";
  engine::Log::Error(message);
  throw std::logic_error(message);
}

// ---- set-up ----

void AUIManager::RegisterPanel(AUIPanel* panel) {
  if (panel == nullptr) return;
  // One view per type: emplace keeps the first, and a second of the same type throws before the
  // list or the panel is touched.
  if (!m_panels.emplace(panel->GetType().Index(), panel).second) {
    throw std::logic_error(Name() + " - panel [" + panel->GetType().Name() + "] is registered twice");
  }
  m_panelList.push_back(panel);
  panel->SetUIManager(this);
  panel->Hide();
}

void AUIManager::RegisterPopup(AUIPopup* popup) {
  if (popup == nullptr) return;
  if (!m_popups.emplace(popup->GetType().Index(), popup).second) {
    throw std::logic_error(Name() + " - popup [" + popup->GetType().Name() + "] is registered twice");
  }
  m_popupList.push_back(popup);
  popup->SetUIManager(this);
  popup->Hide();
}

void AUIManager::RegisterTopCanvas(AUITopCanvas* canvas) {
  if (canvas == nullptr) return;
  if (!m_topCanvases.emplace(canvas->GetType().Index(), canvas).second) {
    throw std::logic_error(Name() + " - topCanvas [" + canvas->GetType().Name() + "] is registered twice");
  }
  m_topCanvasList.push_back(canvas);
  // Unlike panels and popups, a top canvas keeps the visibility it had.
  canvas->SetUIManager(this);
}

void AUIManager::SetProcessingPopup(ProcessingPopup* popup) {
  m_processingPopup = popup;
  if (popup != nullptr) popup->Hide();
}

void AUIManager::OnDestroy() {
  // The events are static and outlive this object, so the handlers that capture it have to go.
  m_popupOpened.Reset();
  m_popupClosed.Reset();
}

// ---- the back key ----

bool AUIManager::AdOnScreen() const {
  // Last frame's state counts too: an ad that closes on a back press may be gone by the time
  // Update looks, and the same press would then also go back in the game.
  return m_adOnScreenAtFrameEnd || Orlumi::Services::ExternalServices::Ads::AdsCenter::IsAdOnScreen();
}

void AUIManager::Update() {
  const engine::Input* input = engine::Input::Instance();
  if (input == nullptr || !input->BackPressed()) return;
  // The ad on screen takes the back key for itself.
  if (AdOnScreen()) return;
  Back(false);
}

void AUIManager::LateUpdate() {
  m_adOnScreenAtFrameEnd = Orlumi::Services::ExternalServices::Ads::AdsCenter::IsAdOnScreen();
}

// ---- panels ----

AUIPanel& AUIManager::GetPanel(const UIViewType& type) const {
  const auto found = m_panels.find(type.Index());
  if (found == m_panels.end()) Missing("panel", type);
  return *found->second;
}

// With pushHistory the current panel is remembered, and hidden unless additive; without it the
// panel is neither hidden nor remembered. Opening B over A with history leaves A hidden, the
// history ending in A, and B current.
AUIPanel& AUIManager::OpenPanel(const UIViewType& type, bool pushHistory, bool additive) {
  AUIPanel& panel = GetPanel(type);
  if (m_currentPanel != nullptr) {
    if (pushHistory && !additive) m_currentPanel->Hide();
    if (pushHistory) m_previousPanels.Push(m_currentPanel->GetType());
  } else {
    // The first panel opened becomes the root.
    m_rootPanel = &panel;
  }
  ReportMenu("panel_", type);
  panel.Show();
  m_currentPanel = &panel;
  return panel;
}

// Leaves the current panel and the history alone, so the back key does not lead to or from this
// panel.
AUIPanel& AUIManager::OpenPanelAllTime(const UIViewType& type) {
  AUIPanel& panel = GetPanel(type);
  panel.Show();
  return panel;
}

void AUIManager::ClosePanel(const UIViewType& type) {
  AUIPanel& panel = GetPanel(type);
  // An empty history means the current panel has nothing beneath it, and closing it would leave
  // the screen bare.
  if (m_previousPanels.Empty() && &panel == m_currentPanel) {
    engine::Log::Warning(Name() + " - You attempting to close manually the root panel");
    return;
  }
  if (panel.IsShown()) panel.Hide();
  m_previousPanels.Remove(type);
}

void AUIManager::ReOpenPreviousPanel() {
  // Nothing to go back to: the root panel stays, as closing it by hand would.
  if (m_currentPanel == nullptr || m_previousPanels.Empty()) {
    engine::Log::Warning(Name() + " - no previous panel to go back to");
    return;
  }
  // Closing has to come before the pop. With B current and only A in the history, popping first
  // would empty it, and ClosePanel would take B for the root and refuse.
  ClosePanel(m_currentPanel->GetType());
  const UIViewType previous = m_previousPanels.Pop();
  ReportMenu("panel_", previous);
  AUIPanel& panel = GetPanel(previous);
  // A panel left visible by an additive opening is not shown a second time.
  if (!panel.IsShown()) panel.Show();
  m_currentPanel = &panel;
}

void AUIManager::SetCurrentPanelAsRoot() {
  // With no history left, the next accepted back action leaves the root instead of returning to an
  // older panel.
  m_previousPanels.Clear();
  m_rootPanel = m_currentPanel;
}

// One call handles one layer. force overrides only a panel's refusal: an active popup that is not
// closable still absorbs the call.
void AUIManager::Back(bool force) {
  if (m_processingPopup != nullptr && m_processingPopup->IsShown()) {
    m_processingPopup->Hide();
    return;
  }
  if (m_activePopup != nullptr) {
    CloseActivePopup(false);
    return;
  }
  // The panel is asked even when force is set, so its own back handling runs either way.
  const bool panelAgrees = m_currentPanel == nullptr || m_currentPanel->OnBackAction();
  if (!panelAgrees && !force) return;
  if (!m_previousPanels.Empty()) {
    OnBackPreviousPanel();
    return;
  }
  OnLeaveRootPanel();
}

void AUIManager::OnLeaveRootPanel() {
  if (m_sceneManager != nullptr) m_sceneManager->OnQuit();
}

// ---- popups ----

AUIPopup& AUIManager::GetPopup(const UIViewType& type) const {
  const auto found = m_popups.find(type.Index());
  if (found == m_popups.end()) Missing("popup", type);
  return *found->second;
}

// Does not set the active popup here; that happens when the popup's opened event reaches
// SetActivePopup. A popup already shown is returned without a second report.
AUIPopup& AUIManager::OpenPopup(const UIViewType& type) {
  AUIPopup& popup = GetPopup(type);
  if (popup.IsShown()) return popup;
  popup.Show();
  ReportMenu("popup_", type);
  return popup;
}

// The pointer is compared as well as the type, since another manager may own a popup of the same
// type.
bool AUIManager::IsMine(const AUIPopup* popup) const {
  return popup != nullptr && m_popups.contains(popup->GetType().Index()) &&
         m_popups.at(popup->GetType().Index()) == popup;
}

void AUIManager::SetActivePopup(AUIPopup* popup) {
  if (!IsMine(popup) || m_activePopup == popup) return;
  // One active popup at a time: opening a second closes the first.
  if (m_activePopup != nullptr) m_activePopup->Close();
  m_activePopup = popup;
}

void AUIManager::OnPopupClosed(AUIPopup* popup) {
  if (!IsMine(popup)) return;
  if (m_activePopup == popup) m_activePopup = nullptr;
  if (popup->IsShown()) popup->Hide();
  // During teardown no panel may be brought back.
  if (GetGameObject().IsDestroying()) return;
  // Restores the current panel if it was hidden while the popup was up.
  if (m_currentPanel != nullptr && !m_currentPanel->IsShown()) m_currentPanel->Show();
}

void AUIManager::ClosePopup(const UIViewType& type) {
  AUIPopup& popup = GetPopup(type);
  if (popup.IsShown()) popup.Close();
  // Compared first, so closing a background popup leaves a different active one in place.
  if (m_activePopup == &popup) m_activePopup = nullptr;
}

void AUIManager::CloseActivePopup(bool force) {
  AUIPopup* popup = m_activePopup;
  if (popup == nullptr) return;
  // The back key comes here without force, so a popup that must be answered stays open.
  if (!force && !popup->IsClosable()) return;
  popup->Close();
  m_activePopup = nullptr;
}

// ---- processing popup ----

void AUIManager::OpenProcessingPopup(const std::string& message) {
  if (m_processingPopup == nullptr) {
    engine::Log::Warning(Name() + " - no processing popup to show \"" + message + "\"");
    return;
  }
  // Kept outside the popup registry, so it never becomes the active popup through this call.
  m_processingPopup->Show(message);
}

void AUIManager::CloseProcessingPopup() {
  if (m_processingPopup != nullptr) m_processingPopup->Hide();
}

// ---- top canvases ----

AUITopCanvas& AUIManager::GetTopCanvas(const UIViewType& type) const {
  const auto found = m_topCanvases.find(type.Index());
  if (found == m_topCanvases.end()) Missing("topCanvas", type);
  return *found->second;
}

AUITopCanvas& AUIManager::ShowTopCanvas(const UIViewType& type) {
  AUITopCanvas& canvas = GetTopCanvas(type);
  canvas.SetVisible(true);
  return canvas;
}

AUITopCanvas& AUIManager::HideTopCanvas(const UIViewType& type) {
  AUITopCanvas& canvas = GetTopCanvas(type);
  canvas.SetVisible(false);
  return canvas;
}

// ---- statistics ----

void AUIManager::ReportMenu(const char* prefix, const UIViewType& type) {
  // The prefix keeps panels and popups apart in the statistics; an empty reporter turns reporting
  // off.
  if (m_menuReport) m_menuReport(prefix + type.FullName());
}

}  // namespace Vantor::UI
