#pragma once

#include <memory>

#include "platform/IHostObject.h"
#include "platform/IHostObjectListener.h"
#include "platform/ISocialSdk.h"

namespace Orlumi::Services::ExternalServices::Analytics {

// Starts the social-network SDK and answers its callbacks: records the app
// activation once it is ready, and stops game time while it covers the game.
// Its persistent scene object gives the SDK its per-frame hook.
class SocialSdkWrapper : public platform::IHostObjectListener {
 public:
  explicit SocialSdkWrapper(platform::ISocialSdk& sdk);
  void Init();
  bool IsInitialized() const { return m_sdk.IsInitialized(); }

  void OnFrame() override { m_sdk.Poll(); }

 private:
  void OnInitComplete();
  void OnHideGame(bool isGameShown);

  platform::ISocialSdk& m_sdk;
  std::unique_ptr<platform::IHostObject> m_object;
  bool m_started = false;
};

}  // namespace Orlumi::Services::ExternalServices::Analytics
