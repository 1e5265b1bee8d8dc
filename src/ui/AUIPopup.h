#pragma once

#include "engine/core/Component.h"
#include "ui/UIViewType.h"
#include "util/Event.h"

namespace Vantor::UI {

class AUIManager;

// A dialog over the current panel. Showing one tells every manager through
// onPopupOpened (the one that owns it makes it its active popup, closing the
// one that was open); hiding it tells them through onPopupClosed.
class AUIPopup : public engine::Component {
 public:
  inline static Utils::Event<AUIPopup*> onPopupOpened;
  inline static Utils::Event<AUIPopup*> onPopupClosed;

  AUIManager* UIManager() const { return m_UIManager; }
  void SetUIManager(AUIManager* manager) { m_UIManager = manager; }

  // Whether backing out may close it.
  virtual bool IsClosable() { return false; }
  // OnClose, then hidden.
  virtual void Close();

  UIViewType GetType() const { return UIViewType::OfObject(*this); }
  bool IsShown() const;
  void Show();
  void Hide();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnClose() {}

 private:
  AUIManager* m_UIManager = nullptr;
};

}  // namespace Vantor::UI
