#pragma once

#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "platform/IConsentView.h"
#include "util/Event.h"

namespace engine {
class AssetManager;
class GameObject;
}  // namespace engine

namespace Vantor::UI {

class PushButton;

// The game's look of the consent question: a paper card over a dimmed
// screen, accept (the main action), refuse, a close cross and the privacy
// link. It only shows and reports presses; the ads service decides.
class ConsentPopup : public engine::Component {
 public:
  using Button = platform::IConsentView::Button;

  // Over every screen (the ads' own test screen excepted), in the persistent
  // area: the question may still be open when the first scene hands over.
  static constexpr int kSortOrder = 1000;
  static constexpr const char* kCanvasName = "ConsentPopupCanvas";

  // Null when there is no scene to draw in.
  static ConsentPopup* Create(engine::AssetManager* assets);

  explicit ConsentPopup(engine::AssetManager* assets = nullptr) : m_assets(assets) {}

  PushButton* GetButton(Button button) const;
  void SetClickHandler(Button button, std::function<void()> handler);

 protected:
  void Awake() override;

 private:
  engine::AssetManager* m_assets;
  std::array<engine::Handle<PushButton>, 4> m_buttons;
  std::array<Utils::Event<>::Subscription, 4> m_clicks;
};

}  // namespace Vantor::UI
