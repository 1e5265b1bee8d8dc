#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "cases/AMinigameManager.h"
#include "engine/core/BezierSpline.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class AssetManager;
class AudioSource;
class GameObject;
class LineRenderer;
class Material;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Vantor {

namespace Scene::MainScene::UI {
class DrawMinigamePanel;
}

class DrawBodySettings;

// The chalk outline: a chalk stick runs round a body (or a car, a bag) lying
// on the floor while the player keeps a finger down anywhere, one point of the
// outline per frame; lifting the finger stops it where it is. The gauge shows
// how much is drawn. Once the outline closes, the shape is lifted away, chalk
// dust bursts and the object found under it pops up with a half turn; the step
// is won 1.5 s later. It cannot be lost. The scene (floor, shape, the dotted
// guide, the chalk line and stick, the hidden object, the burst) is built in
// code around the step's place.
class DrawMinigameManager : public AMinigameManager {
 public:
  static constexpr float kDefaultSpeed = 0.003f;
  static constexpr float kDefaultLineWidth = 0.15f;
  static constexpr float kEndDelay = 1.5f;
  static constexpr float kTurnSeconds = 1.0f;
  static constexpr float kTurnDegrees = 180.0f;
  // A finger up this long while the outline is open brings the hint back.
  static constexpr float kHintAfterSeconds = 2.0f;
  // The floor and shape pictures cover the view: 540 x 960, 96 per world unit.
  static constexpr float kSceneWidth = 5.625f;
  static constexpr float kWeaponWidth = 2.2f;
  static constexpr float kToolWidth = 1.1f;
  static constexpr const char* kDrawBool = "draw";
  static constexpr const char* kBounceTrigger = "Bounce";
  static constexpr const char* kEndTrigger = "End";
  static constexpr const char* kScratchSound = "audio/chalk_scratch.wav";
  static constexpr const char* kRevealSound = "audio/chalk_reveal.wav";

  // Set when the main scene registers the panel.
  inline static Scene::MainScene::UI::DrawMinigamePanel* attachedUI = nullptr;

  UI::UIViewType GetSubmenuType() const override;
  std::string GetMinigameType() const override;
  // The object found under the shape, once it shows.
  engine::Sprite GetClueSprite() const override;
  void UpdateManager() override;
  void Init(int stepIndex) override;

  // Clears the line and draws its first `initialPositionCount` + 1 points.
  void DrawStart(int initialPositionCount);
  // One more point of the outline; the last one ends the step.
  void DrawNextPoint();
  void End();

  // ---- what the screen, the built-in player and the tests read ----
  bool IsInitialized() const { return m_isInitialized; }
  bool IsComplete() const { return m_isComplete; }
  int DrawnCount() const { return m_currentPosition; }
  int PointCount() const { return static_cast<int>(m_positions.size()); }
  const std::vector<engine::Vec3>& Positions() const { return m_positions; }
  engine::Vec3 NextPosition() const { return m_nextPosition; }
  bool RevealWeapon() const { return m_revealWeapon; }
  engine::LineRenderer& Line() const { return *m_line; }
  engine::LineRenderer& Guide() const { return *m_guide; }
  engine::GameObject& ToolContainer() const { return *m_toolContainer; }
  engine::Transform& DrawPoint() const;
  engine::GameObject& Weapon() const { return *m_weapon; }
  engine::Transform& WeaponPicture() const;
  engine::GameObject& Shape() const { return *m_shape; }
  engine::ParticleSystem& EndFX() const { return *m_endFX; }
  // Null until the step's clips load (they need the content folder).
  engine::Animator* ToolAnimator() const { return m_toolAnimator; }
  engine::Animator* ShapeAnimator() const { return m_shapeAnimator; }
  engine::Animator* WeaponAnimator() const { return m_weaponAnimator; }
  bool ScratchPlaying() const { return m_scratching; }

 private:
  void ReadSettings(const DrawBodySettings& settings);
  void BuildScene();
  void BuildTool(engine::Transform& root);
  void BuildWeapon(engine::Transform& root);
  void BuildEndFX(engine::Transform& root);
  void SamplePath();
  void UpdateFeedback(bool drawing);
  void SetScratch(bool on);
  engine::Animator* Animate(engine::GameObject& object, const char* controller);
  engine::SpriteRenderer& AddPicture(engine::GameObject& object, const std::string& picture,
                                     float declaredWidth, float unitsWide, int order,
                                     engine::Vec2 pivot = {0.5f, 0.5f});
  engine::Sprite LoadPicture(const std::string& picture, float declaredWidth, float unitsWide,
                             engine::Vec2 pivot = {0.5f, 0.5f});
  engine::AssetManager* Assets() const;
  float ScreenPixelsPerUnit() const;
  engine::Vec3 Place() const;

  // Authored per case.
  engine::BezierSpline m_spline;
  std::string m_floorPicture;
  std::string m_shapePicture;
  std::string m_weaponPicture;
  engine::Vec2 m_weaponPosition{0.0f, 0.0f};
  float m_weaponRotation = 0.0f;
  bool m_revealWeapon = true;
  float m_initialCompltetionPercent = 0.0f;
  // The scene's.
  float m_lineWidth = kDefaultLineWidth;
  float m_speed = kDefaultSpeed;
  std::shared_ptr<engine::Material> m_lineMaterial;
  engine::Sprite m_weaponSprite;

  engine::GameObject* m_scene = nullptr;
  engine::GameObject* m_shape = nullptr;
  engine::GameObject* m_drawPoint = nullptr;
  engine::GameObject* m_toolContainer = nullptr;
  engine::GameObject* m_weapon = nullptr;
  engine::SpriteRenderer* m_weaponRenderer = nullptr;
  engine::LineRenderer* m_line = nullptr;
  engine::LineRenderer* m_guide = nullptr;
  engine::ParticleSystem* m_endFX = nullptr;
  engine::Animator* m_toolAnimator = nullptr;
  engine::Animator* m_weaponAnimator = nullptr;
  engine::Animator* m_shapeAnimator = nullptr;
  engine::AudioSource* m_scratch = nullptr;
  engine::AudioSource* m_reveal = nullptr;

  std::vector<engine::Vec3> m_positions;
  engine::Vec3 m_nextPosition{0.0f};
  int m_currentPosition = 0;
  bool m_isInitialized = false;
  bool m_isComplete = false;
  bool m_scratching = false;
  float m_idleSeconds = 0.0f;
  std::unordered_map<std::string, engine::Sprite> m_pictures;
};

}  // namespace Vantor
