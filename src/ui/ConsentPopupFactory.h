#pragma once

#include <memory>
#include <string>

#include "platform/IConsentViewFactory.h"

namespace engine {
class AssetManager;
}

namespace Vantor::UI {

// What the start-up hands the ads service as its consent popup template.
// `privacyUrl` is the page the template names; empty lets the service use
// its default privacy page.
class ConsentPopupFactory : public platform::IConsentViewFactory {
 public:
  explicit ConsentPopupFactory(engine::AssetManager* assets, std::string privacyUrl = {})
      : m_assets(assets), m_privacyUrl(std::move(privacyUrl)) {}

  std::unique_ptr<platform::IConsentView> Create() override;

 private:
  engine::AssetManager* m_assets;
  std::string m_privacyUrl;
};

}  // namespace Vantor::UI
