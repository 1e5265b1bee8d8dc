#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "ui/AUIPanel.h"
#include "ui/AUIPopup.h"
#include "ui/AUITopCanvas.h"
#include "ui/IUISceneManager.h"
#include "ui/PanelHistory.h"
#include "ui/ProcessingPopup.h"
#include "ui/UIViewType.h"
#include "util/Event.h"

namespace Vantor::UI {

// The scene's owner of every screen: its panels (one current, with a history
// for the back action), its popups (at most one active) and its top canvases.
// Views are addressed by class. The device's back key is the back action.
//
// Asking for a class that is not registered is a programming error: a
// std::logic_error such as "MainSceneUIManager - Do not have panel [GamePanel]."
class AUIManager : public engine::Component {
 public:
  // Statistics hear every opening as "panel_" / "popup_" + the full class name.
  using MenuReport = std::function<void(const std::string&)>;

  AUIManager();
  ~AUIManager() override;

  // Registration, the scene's set-up: each view gets this manager and starts
  // hidden (top canvases keep their visibility). Null entries are skipped; a
  // second view of the same class is refused.
  void RegisterPanel(AUIPanel* panel);
  void RegisterPopup(AUIPopup* popup);
  void RegisterTopCanvas(AUITopCanvas* canvas);
  void SetProcessingPopup(ProcessingPopup* popup);

  void SetSceneManager(IUISceneManager* manager) { m_sceneManager = manager; }
  IUISceneManager* SceneManager() const { return m_sceneManager; }
  // Where the menu openings go; GameEvents::OpenMenu unless replaced.
  void SetMenuReport(MenuReport report) { m_menuReport = std::move(report); }

  // ---- panels ----
  AUIPanel& OpenPanel(const UIViewType& type, bool pushHistory = true, bool additive = false);
  AUIPanel& OpenPanel(AUIPanel& panel, bool pushHistory = true, bool additive = false) {
    return OpenPanel(panel.GetType(), pushHistory, additive);
  }
  template <typename T>
  T& OpenPanel(bool pushHistory = true, bool additive = false) {
    return static_cast<T&>(OpenPanel(UIViewType::Of<T>(), pushHistory, additive));
  }
  AUIPanel& GetPanel(const UIViewType& type) const;
  bool HasPanel(const UIViewType& type) const { return m_panels.contains(type.Index()); }
  template <typename T>
  T& GetPanel() const {
    return static_cast<T&>(GetPanel(UIViewType::Of<T>()));
  }
  // Shown without touching the current panel or the history.
  AUIPanel& OpenPanelAllTime(const UIViewType& type);
  void ClosePanel(const UIViewType& type);
  template <typename T>
  void ClosePanel() {
    ClosePanel(UIViewType::Of<T>());
  }
  void ReOpenPreviousPanel();
  void SetCurrentPanelAsRoot();

  AUIPanel* CurrentPanel() const { return m_currentPanel; }
  AUIPanel* RootPanel() const { return m_rootPanel; }
  const PanelHistory& PreviousPanels() const { return m_previousPanels; }

  // The back action: the processing popup, else the active popup, else the
  // current panel (unless it refuses and `force` is false) goes.
  void Back(bool force);

  // ---- popups ----
  AUIPopup& OpenPopup(const UIViewType& type);
  template <typename T>
  T& OpenPopup() {
    return static_cast<T&>(OpenPopup(UIViewType::Of<T>()));
  }
  AUIPopup& GetPopup(const UIViewType& type) const;
  template <typename T>
  T& GetPopup() const {
    return static_cast<T&>(GetPopup(UIViewType::Of<T>()));
  }
  bool HasPopup(const UIViewType& type) const { return m_popups.contains(type.Index()); }
  void ClosePopup(const UIViewType& type);
  template <typename T>
  void ClosePopup() {
    ClosePopup(UIViewType::Of<T>());
  }
  void CloseActivePopup(bool force);
  AUIPopup* ActivePopup() const { return m_activePopup; }

  // ---- processing popup ----
  void OpenProcessingPopup(const std::string& message);
  void CloseProcessingPopup();
  ProcessingPopup* GetProcessingPopup() const { return m_processingPopup; }

  // ---- top canvases ----
  AUITopCanvas& ShowTopCanvas(const UIViewType& type);
  AUITopCanvas& ShowTopCanvas(AUITopCanvas& canvas) { return ShowTopCanvas(canvas.GetType()); }
  template <typename T>
  T& ShowTopCanvas() {
    return static_cast<T&>(ShowTopCanvas(UIViewType::Of<T>()));
  }
  AUITopCanvas& HideTopCanvas(const UIViewType& type);
  template <typename T>
  T& HideTopCanvas() {
    return static_cast<T&>(HideTopCanvas(UIViewType::Of<T>()));
  }
  AUITopCanvas& GetTopCanvas(const UIViewType& type) const;
  template <typename T>
  T& GetTopCanvas() const {
    return static_cast<T&>(GetTopCanvas(UIViewType::Of<T>()));
  }

 protected:
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  virtual void OnBackPreviousPanel() { ReOpenPreviousPanel(); }
  // Backing out of the root panel; the base leaves the scene.
  virtual void OnLeaveRootPanel();

  // The manager's class name, as its messages start.
  std::string Name() const;

 private:
  template <typename View>
  using Table = std::unordered_map<std::type_index, View*>;

  [[noreturn]] void Missing(const char* kind, const UIViewType& type) const;
  void SetActivePopup(AUIPopup* popup);
  void OnPopupClosed(AUIPopup* popup);
  bool IsMine(const AUIPopup* popup) const;
  void ReportMenu(const char* prefix, const UIViewType& type);
  bool AdOnScreen() const;

  IUISceneManager* m_sceneManager = nullptr;
  MenuReport m_menuReport;
  std::vector<AUIPanel*> m_panelList;
  std::vector<AUIPopup*> m_popupList;
  std::vector<AUITopCanvas*> m_topCanvasList;
  Table<AUIPanel> m_panels;
  Table<AUIPopup> m_popups;
  Table<AUITopCanvas> m_topCanvases;
  ProcessingPopup* m_processingPopup = nullptr;
  PanelHistory m_previousPanels;
  AUIPanel* m_currentPanel = nullptr;
  AUIPanel* m_rootPanel = nullptr;
  AUIPopup* m_activePopup = nullptr;
  // An ad that took the back key this frame may already be gone when this
  // manager hears the key: what was on screen at the last frame's end counts too.
  bool m_adOnScreenAtFrameEnd = false;
  Utils::Event<AUIPopup*>::Subscription m_popupOpened;
  Utils::Event<AUIPopup*>::Subscription m_popupClosed;
};

}  // namespace Vantor::UI
