#include "ui/AUIPopup.h"

#include "engine/core/GameObject.h"

namespace Vantor::UI {

void AUIPopup::Close() {
  OnClose();
  Hide();
}

bool AUIPopup::IsShown() const { return GetGameObject().ActiveSelf(); }

void AUIPopup::Show() { GetGameObject().SetActive(true); }

void AUIPopup::Hide() { GetGameObject().SetActive(false); }

void AUIPopup::OnEnable() { onPopupOpened.Invoke(this); }

void AUIPopup::OnDisable() {
  // A scene being torn down takes its popups with it: nobody is to react.
  if (GetGameObject().IsDestroying()) return;
  onPopupClosed.Invoke(this);
}

}  // namespace Vantor::UI
