#pragma once

#include "engine/core/Component.h"
#include "ui/UIViewType.h"

namespace Vantor::UI {

class AUIManager;

// An overlay that lives beside the panels and popups (the currency bar): only
// shown or hidden. The concrete canvas decides how it comes and goes.
class AUITopCanvas : public engine::Component {
 public:
  AUIManager* UIManager() const { return m_UIManager; }
  void SetUIManager(AUIManager* manager) { m_UIManager = manager; }

  virtual bool Visible() const { return m_visible; }
  virtual void SetVisible(bool visible) { m_visible = visible; }
  virtual UIViewType GetType() const { return UIViewType::OfObject(*this); }

 protected:
  bool m_visible = true;

 private:
  AUIManager* m_UIManager = nullptr;
};

}  // namespace Vantor::UI
