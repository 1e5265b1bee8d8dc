#pragma once

#include <array>
#include <memory>
#include <string>

#include "cases/AMinigameManager.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "minigames/common/ScanLens.h"
#include "minigames/scan_suspect/ScanSuspectSettings.h"
#include "util/Event.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Vantor {

namespace Scene::MainScene::UI {
class ScanSuspectMinigamePanel;
}

// The suspect scan: two suspects stand side by side, the weapon of the case
// pinned on the panel. The player moves a looking glass over them; through it
// their coats show in X-ray with what they carry. Tapping the tag of the one
// who carries the weapon wins at once, the other loses at once; moving the
// glass never decides anything. The scene is built in code around the step's
// place from the step's settings.
class ScanSuspectMinigameManager : public AMinigameManager {
 public:
  static constexpr int kSideCount = 2;
  // World units from the step's place.
  static constexpr float kColumnX = 1.4f;
  static constexpr float kCoatY = -1.0f;
  static constexpr float kCoatWidth = 2.3f;
  static constexpr float kFaceWidth = 1.6f;
  static constexpr float kRoomWidth = 5.625f;
  // Where the pocket sits on the coat, from its centre, and how big its contents show.
  static constexpr engine::Vec2 kPocket{0.0f, -0.25f};
  static constexpr float kItemWidth = 1.15f;
  static constexpr float kWindowUnits = 1.9f;
  static constexpr engine::Vec3 kGlassStart{0.0f, -0.6f, 0.0f};

  // Set when the main scene registers the panel.
  inline static Scene::MainScene::UI::ScanSuspectMinigamePanel* attachedUI = nullptr;

  UI::UIViewType GetSubmenuType() const override;
  std::string GetMinigameType() const override;
  void UpdateManager() override;
  void Init(int stepIndex) override;

  // ---- what the built-in player and the tests read ----
  bool IsInitialized() const { return m_isInitialized; }
  bool IsLeftSuspect() const { return m_isLeftSuspect; }
  engine::GameObject& ScannerTransform() const { return *m_scannerTransform; }
  // 0 left, 1 right: where the suspect's pocket is, world units.
  engine::Vec3 PocketPosition(int side) const;
  engine::SpriteRenderer& PocketItem(int side) const { return *m_items[static_cast<std::size_t>(side)]; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnChoiceDone(bool culpritFound);
  void BuildScene(const ScanSuspectSettings& settings);
  void BuildSuspect(const ScanSuspectSettings& settings, int side);

  engine::GameObject* m_scannerTransform = nullptr;
  engine::Sprite m_weaponSprite;
  bool m_isLeftSuspect = true;
  bool m_isInitialized = false;
  std::unique_ptr<ScanLens> m_lens;
  engine::GameObject* m_scene = nullptr;
  std::array<engine::GameObject*, kSideCount> m_coats{};
  std::array<engine::SpriteRenderer*, kSideCount> m_items{};
  Utils::Event<bool>::Subscription m_choiceDone;
};

}  // namespace Vantor
