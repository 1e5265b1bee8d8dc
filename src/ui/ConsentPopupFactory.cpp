/*
 * Makes a new popup and the view that controls it for each request; without a scene manager it
 * logs a warning and returns null, which callers must handle.
 */
#include "ui/ConsentPopupFactory.h"

#include "engine/core/Log.h"
#include "ui/ConsentPopup.h"
#include "ui/ConsentPopupView.h"

namespace Vantor::UI {

std::unique_ptr<platform::IConsentView> ConsentPopupFactory::Create() {
  ConsentPopup* popup = ConsentPopup::Create(m_assets);
  if (popup == nullptr) {
    engine::Log::Warning("ConsentPopupFactory - no scene to show the consent popup in");
    return nullptr;
  }
  return std::make_unique<ConsentPopupView>(*popup, m_privacyUrl);
}

}  // namespace Vantor::UI
