#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "util/Event.h"

namespace engine {
class AssetManager;
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

namespace Vantor::UI {

class PushButton;

// The vibration switch: a round button whose picture says whether the game
// vibrates (a phone shaking, or the same phone crossed out). A click flips the
// player's setting and always answers with one medium pulse, so turning
// vibration off is still felt once; from then on the buttons are silent.
class VibrateButton : public engine::Component {
 public:
  static constexpr const char* kVibrationPicture = "sprites/ui/vibration_on.svg";
  static constexpr const char* kNoVibrationPicture = "sprites/ui/vibration_off.svg";
  static constexpr float kSize = 132.0f;

  // A switch under `parent`, anchored at `anchor`, `position` from it.
  static VibrateButton& Create(engine::Transform& parent, engine::AssetManager* assets, engine::Vec2 anchor,
                               engine::Vec2 position);

  explicit VibrateButton(engine::AssetManager* assets) : m_assets(assets) {}

  void OnVibrateButtonClick();
  // Shows the picture of the current setting.
  void ShowState();

  PushButton& Button() const { return *m_pushButton; }
  // Whether the picture shown now is the vibrating phone.
  bool ShowsVibration() const { return m_showsVibration; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::AssetManager* m_assets;
  std::optional<engine::Sprite> m_vibration;
  std::optional<engine::Sprite> m_noVibration;
  engine::ui::Image* m_image = nullptr;
  PushButton* m_pushButton = nullptr;
  Utils::Event<>::Subscription m_click;
  bool m_showsVibration = true;
};

}  // namespace Vantor::UI
