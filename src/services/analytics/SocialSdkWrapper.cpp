/*
 * Starts the SDK once and handles its two callbacks, one for the end of start-up and one for
 * hiding or showing the game.
 */
#include "services/analytics/SocialSdkWrapper.h"

#include "services/core/Log.h"
#include "services/core/ServicesHost.h"

namespace Orlumi::Services::ExternalServices::Analytics {

SocialSdkWrapper::SocialSdkWrapper(platform::ISocialSdk& sdk) : m_sdk(sdk) {}

void SocialSdkWrapper::Init() {
  if (m_started) return;
  // Set before the SDK is called, so a nested or repeated Init returns early. The callbacks below
  // capture this, so the wrapper must outlive them.
  m_started = true;
  if (auto* host = Tools::ServicesHost::Get())
    m_object = host->CreatePersistentObject("SocialSdkWrapper", false, this);
  m_sdk.Init([this] { OnInitComplete(); }, [this](bool isGameShown) { OnHideGame(isGameShown); });
}

void SocialSdkWrapper::OnInitComplete() {
  if (!m_sdk.IsInitialized()) {
    Tools::Log::Warning("SocialSdkWrapper - The social SDK finished starting but is not initialised");
    return;
  }
  m_sdk.ActivateApp();
}

void SocialSdkWrapper::OnHideGame(bool isGameShown) {
  // Showing the game sets the scale to 1, not to the value it had before hiding.
  if (auto* host = Tools::ServicesHost::Get()) host->SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

}  // namespace Orlumi::Services::ExternalServices::Analytics
