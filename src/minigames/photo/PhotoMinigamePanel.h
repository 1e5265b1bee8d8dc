#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "ui/AUIPanel.h"

namespace engine {
class AssetManager;
class Transform;
namespace ui {
class Image;
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor::UI {
class SizeLerp;
}

namespace Vantor::Scene::MainScene::UI {

// The photo step's screen over the crime scene: the instruction at the top
// and, along the bottom, the film strip where each photo lands with a check
// mark, in the order the pieces were photographed.
class PhotoMinigamePanel : public Vantor::UI::AUIPanel {
 public:
  static constexpr int kSlotCount = 4;
  static constexpr float kEntranceStep = 0.1f;
  static constexpr const char* kTitleTerm = "photo_title";
  static constexpr const char* kHintTerm = "photo_hint";

  static PhotoMinigamePanel& Create(engine::Transform& parent, engine::AssetManager* assets);

  // Empties the strip and shows `slotCount` slots (the step's pieces), then grows them in.
  void Init(int slotCount = kSlotCount);
  // The photo of snapshot `renderTextureIndex` lands in slot `index`. The
  // picture argument is the piece's own; the strip shows the snapshot.
  void CollectEvidence(int index, int renderTextureIndex, const engine::Sprite& sprite);

  bool OnBackAction() override { return false; }
  engine::AssetManager* Assets() const { return m_assets; }

  // ---- for the tests ----
  int VisibleSlots() const { return m_visibleSlots; }
  const std::vector<engine::ui::Image*>& EvidenceSlots() const { return m_evidenceSlots; }
  const std::vector<engine::ui::RawImage*>& EvidenceRawSlots() const { return m_evidenceRawSlots; }
  const std::vector<engine::ui::Image*>& CheckMarks() const { return m_checkMarks; }
  const std::vector<Vantor::UI::SizeLerp*>& SizeLerps() const { return m_sizeLerps; }
  // The snapshot each slot shows, -1 for an empty one.
  int SlotSnapshot(int slot) const { return m_slotSnapshots[static_cast<std::size_t>(slot)]; }
  bool EntranceDone() const;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void BuildLayout(engine::AssetManager* assets);
  Vantor::UI::SizeLerp& AddSizeLerp(engine::GameObject& object, engine::Vec2 size);
  void StopSlot(std::size_t slot);
  void StartEntrance();
  engine::Routine Entrance();

  engine::AssetManager* m_assets = nullptr;
  engine::ui::Text* m_title = nullptr;
  engine::ui::Text* m_hint = nullptr;
  std::vector<engine::ui::Image*> m_evidenceSlots;
  std::vector<engine::ui::RawImage*> m_evidenceRawSlots;
  std::vector<engine::ui::Image*> m_checkMarks;
  std::vector<engine::Transform*> m_frames;
  std::vector<Vantor::UI::SizeLerp*> m_sizeLerps;
  std::vector<std::vector<engine::TweenHandle>> m_slotTweens;
  std::vector<int> m_slotSnapshots;
  int m_visibleSlots = kSlotCount;
  bool m_entrancePending = false;
};

}  // namespace Vantor::Scene::MainScene::UI
