#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "ui/AUIPanel.h"
#include "util/Event.h"

namespace engine {
class AssetManager;
class SpriteRenderer;
class Transform;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor::UI {
class SizeLerp;
}

namespace Vantor::Scene::MainScene::UI {

// The Collect step's screen over the room: a header that says what to do and
// a tray with one slot per clue, each showing the clue's shadow until it is
// found, then the clue itself. Nothing here takes the finger: the room below
// needs it. The back key does nothing here.
class CollectMinigamePanel : public Vantor::UI::AUIPanel {
 public:
  static constexpr int kMaxSlots = 5;
  static constexpr float kEntranceInterval = 0.1f;
  static constexpr float kLightSeconds = 0.5f;
  // A slot not found yet: the clue's picture as a shadow.
  static constexpr engine::Color kShadowColor{0.0f, 0.0f, 0.0f, 0.5f};
  static constexpr const char* kTitleTerm = "collect_title";
  static constexpr const char* kHintTerm = "collect_hint";

  // Every slot is lit: the delay after which the step may end.
  inline static Utils::Event<float> onCluesCollected;

  // Builds the panel stretched over `parent` and makes it the minigame's
  // attached screen. `assets` (may be null: no pictures) loads the pictures of
  // the panel and of the room.
  static CollectMinigamePanel& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit CollectMinigamePanel(engine::AssetManager* assets) : m_assets(assets) {}

  // One slot per clue picture, in slot order (at most kMaxSlots).
  void Init(const std::vector<std::string>& cluePictures);
  // Clue `index` was picked: its slot lights up and the clue goes.
  void CollectClue(engine::SpriteRenderer& clue, int index);
  bool OnBackAction() override { return false; }

  engine::AssetManager* Assets() const { return m_assets; }
  int SlotCount() const { return m_slotCount; }
  int CollectedCount() const { return m_collectedCount; }
  engine::ui::Image& Slot(int index) const { return *m_clueSlots[static_cast<std::size_t>(index)]; }
  bool IsSlotLit(int index) const;
  const std::vector<Vantor::UI::SizeLerp*>& SizeLerps() const { return m_sizeLerps; }
  float EndDelay() const { return m_endDelay; }
  void SetEndDelay(float seconds) { m_endDelay = seconds; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Routine Entrance();
  engine::ui::RectTransform& AddEntrance(engine::ui::RectTransform& rect);
  void PlaceSlots();

  engine::AssetManager* m_assets;
  engine::ui::RectTransform* m_tray = nullptr;
  engine::ui::Text* m_titleText = nullptr;
  engine::ui::Text* m_hintText = nullptr;
  std::array<engine::ui::RectTransform*, kMaxSlots> m_frames{};
  std::array<engine::ui::Image*, kMaxSlots> m_clueSlots{};
  std::array<bool, kMaxSlots> m_lit{};
  std::array<engine::TweenHandle, kMaxSlots> m_frameTweens{};
  std::array<engine::TweenHandle, kMaxSlots> m_slotTweens{};
  std::vector<Vantor::UI::SizeLerp*> m_sizeLerps;
  float m_endDelay = 0.75f;
  int m_collectedCount = 0;
  int m_slotCount = 0;
  bool m_entrancePending = false;
};

}  // namespace Vantor::Scene::MainScene::UI
