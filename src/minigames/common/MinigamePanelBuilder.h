#pragma once

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class AssetManager;
class Transform;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor::UI {
class SizeLerp;
}

namespace Vantor::Scene::MainScene::UI {

// The pieces the case steps' screens share, built alike so every step looks
// of one game: the screen's root below the popups, the paper title card at
// the top with its one-line headline, the ink hint card, and the entrance
// that grows a card from nothing.
class MinigamePanelBuilder {
 public:
  // A card and the text on it.
  struct Card {
    engine::ui::RectTransform& box;
    engine::ui::Text& text;
  };

  // The screen's root, stretched over `parent` and kept below its popups.
  static engine::ui::RectTransform& AddScreenRoot(engine::Transform& parent, const std::string& name);

  // The kind's screen `Panel` on its own root, made known to its step's `Manager`.
  template <class Panel, class Manager>
  static Panel& CreateScreen(engine::Transform& parent, const std::string& name,
                             engine::AssetManager* assets) {
    auto& panel = AddScreenRoot(parent, name).GetGameObject().template AddComponent<Panel>(assets);
    Manager::attachedUI = &panel;
    return panel;
  }

  // A paper card hung from the top at `position`, its headline on one line in
  // ink, shrunk to fit so a long translation stays inside the card.
  static Card AddTitleCard(engine::Transform& root, const std::string& boxName, const std::string& labelName,
                           engine::Vec2 position, engine::Vec2 size, engine::AssetManager* assets,
                           const std::string& text = "");

  // An ink card at `anchor` + `position` with `text` centred in paper body type.
  static Card AddHintCard(engine::Transform& root, const std::string& name, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Vec2 size, const std::string& text,
                          engine::AssetManager* assets);

  // Where a screen's tap effects go: the root canvas over `panel`, so an
  // effect finishes even when the screen closes under it (`panel` itself
  // when it is on no canvas).
  static engine::Transform& EffectLayer(const engine::Transform& panel);

  // Grows `rect` from nothing to its size when played; `damp` paces it (the
  // SizeLerp's own pace when none).
  static Vantor::UI::SizeLerp& AddEntrance(engine::ui::RectTransform& rect,
                                           std::optional<float> damp = std::nullopt);
};

}  // namespace Vantor::Scene::MainScene::UI
