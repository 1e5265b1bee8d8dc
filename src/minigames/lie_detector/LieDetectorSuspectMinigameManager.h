#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cases/AMinigameManager.h"
#include "engine/core/Math.h"
#include "minigames/lie_detector/LieDetectorSettings.h"
#include "util/Event.h"

namespace engine {
class AssetManager;
class AudioSource;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Vantor {

class LieDetectorBehaviour;
namespace Scene::MainScene::UI {
class LieDetectorSuspectMinigamePanel;
}

// The lie-detector step: two suspects side by side, each wired to a detector
// whose pen writes on a running paper strip. The liar's trace breaks into
// spikes and the liar sweats; the player taps the one who lies. No timer. The
// room (backdrop, chairs, machines, props) is built in code around the step's
// place from the step's settings.
class LieDetectorSuspectMinigameManager : public AMinigameManager {
 public:
  static constexpr int kSideCount = 2;
  // The two columns, in world units from the step's place.
  static constexpr float kColumnX = 1.42f;
  static constexpr float kChairY = 0.85f;
  static constexpr float kMachineY = -1.85f;
  static constexpr float kChairWidth = 2.4f;
  static constexpr float kMachineWidth = 2.6f;
  static constexpr const char* kBeepSound = "audio/detector_beep.wav";

  // Set when the main scene registers the panel.
  inline static Scene::MainScene::UI::LieDetectorSuspectMinigamePanel* attachedUI = nullptr;

  void SetSettings(const LieDetectorSettings& settings);

  UI::UIViewType GetSubmenuType() const override;
  std::string GetMinigameType() const override;
  void UpdateManager() override {}
  void Init(int stepIndex) override;

  bool IsLeftSuspect() const { return m_isLeftSuspect; }
  bool IsInitialized() const { return m_isInitialized; }
  // 0 left, 1 right.
  LieDetectorBehaviour& Detector(int side) const { return *m_detectors[static_cast<std::size_t>(side)]; }
  engine::GameObject& SweatFX(int side) const { return *m_sweatFX[static_cast<std::size_t>(side)]; }
  const std::string& Suspect(int side) const { return m_suspects[static_cast<std::size_t>(side)]; }
  // The props built from the settings, in their order.
  const std::vector<engine::GameObject*>& Props() const { return m_props; }
  int BeepsPlayed() const { return m_beeps; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnChoiceDone(bool culpritFound);
  void BuildScene();
  void BuildSide(int side);
  void BuildProp(const LieDetectorSettings::Prop& prop);
  engine::SpriteRenderer& AddPicture(engine::GameObject& object, const std::string& picture,
                                     float declaredWidth, float unitsWide, int order,
                                     engine::Vec2 pivot = {0.5f, 0.5f});
  void Animate(engine::GameObject& object, const char* clip);
  engine::AssetManager* Assets() const;
  float ScreenPixelsPerUnit() const;
  void Beep();

  bool m_isLeftSuspect = true;
  std::array<std::string, kSideCount> m_suspects;
  std::string m_room = LieDetectorSettings::kDefaultRoom;
  std::vector<LieDetectorSettings::Prop> m_propSettings;

  std::array<engine::GameObject*, kSideCount> m_sweatFX{};
  std::array<LieDetectorBehaviour*, kSideCount> m_detectors{};
  std::vector<engine::GameObject*> m_props;
  engine::GameObject* m_scene = nullptr;
  engine::AudioSource* m_beep = nullptr;
  int m_beeps = 0;
  bool m_isInitialized = false;
  Utils::Event<bool>::Subscription m_choiceDone;
};

}  // namespace Vantor
