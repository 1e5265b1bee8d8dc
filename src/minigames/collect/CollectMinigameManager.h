#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "cases/AMinigameManager.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "minigames/collect/CollectSettings.h"
#include "util/Event.h"

namespace engine {
class AssetManager;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Vantor {

namespace Scene::MainScene::UI {
class CollectMinigamePanel;
}

class FakeClue;

// The Collect step: a room with a few clues lying among ordinary things. A tap
// on a clue picks it up (it goes, its slot on the panel lights up); a tap on a
// decoy makes it shake. Won when every slot is lit; it cannot be lost. The
// room is built in code from the step's settings, around the step's place.
class CollectMinigameManager : public AMinigameManager {
 public:
  // The physics layer of the room's objects, the only one the tap asks about.
  static constexpr int kClueLayer = 8;
  static constexpr const char* kClueTag = "Clue";
  // Seconds without a find before a remaining clue nudges itself, and again.
  static constexpr float kHintSeconds = 6.0f;

  // Set when the main scene registers the panel.
  inline static Scene::MainScene::UI::CollectMinigamePanel* attachedUI = nullptr;

  UI::UIViewType GetSubmenuType() const override;
  std::string GetMinigameType() const override;
  void UpdateManager() override;
  void Init(int stepIndex) override;

  // ---- what the built-in player and the tests read ----
  // The clues in slot order; a picked one reads as gone.
  int ClueCount() const { return static_cast<int>(m_clues.size()); }
  bool IsClueRemaining(int index) const;
  int RemainingClueCount() const;
  // Where clue `index` lies (its collider's centre), world units.
  engine::Vec3 ClueCentre(int index) const;
  const std::vector<FakeClue*>& Decoys() const { return m_decoys; }
  engine::GameObject* Room() const { return m_room; }
  int HintsShown() const { return m_hintsShown; }

 protected:
  void OnDestroy() override;

 private:
  void BuildRoom(const CollectSettings& settings);
  engine::GameObject& AddItem(const CollectSettings::Item& item, const std::string& name, int order);
  void OnCluesCollected(float delay);
  void Pick(int index, engine::GameObject& object);
  int RemainingIndexOf(const engine::GameObject& object) const;
  engine::Vec2 TouchWorldPoint() const;
  void UpdateHint();

  engine::AssetManager* Assets() const;
  float ScreenPixelsPerUnit() const;
  engine::Sprite LoadPicture(const std::string& path, float unitsWide);

  std::uint32_t m_clueLayer = 1u << kClueLayer;
  engine::GameObject* m_room = nullptr;
  std::vector<engine::Handle<engine::SpriteRenderer>> m_clues;
  std::vector<std::string> m_cluePictures;
  std::vector<FakeClue*> m_decoys;
  bool m_click = false;
  float m_idleSeconds = 0.0f;
  int m_hintsShown = 0;
  Utils::Event<float>::Subscription m_cluesCollected;
  std::unordered_map<std::string, engine::Sprite> m_pictures;
};

}  // namespace Vantor
