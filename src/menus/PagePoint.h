#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/motion/SizeLerp.h"

namespace engine {
class AssetManager;
class Transform;
}  // namespace engine

namespace Vantor::Scene::MainScene::UI {

// One dot under the case book's page: a ring whose gold fill grows in when
// its page is the one shown.
class PagePoint : public engine::Component {
 public:
  static constexpr float kSize = 56.0f;
  static constexpr float kFillSize = 40.0f;

  static PagePoint& Create(engine::Transform& parent, engine::AssetManager* assets);

  void SetFocus(bool on);
  bool IsFocused() const { return m_focused; }

 private:
  engine::Handle<Vantor::UI::SizeLerp> m_innerLerp;
  bool m_focused = false;
};

}  // namespace Vantor::Scene::MainScene::UI
