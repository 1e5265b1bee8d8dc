#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "cases/AMinigameManager.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "util/CircularLinkedList.h"

namespace engine {
class AssetManager;
class BandQuadRenderer;
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Vantor {

namespace Scene::MainScene::UI {
class SnapfaceMinigamePanel;
}

class SnapfaceSettings;

// The face-assembly puzzle: a picture cut into five horizontal strips, each a
// row the player swipes sideways through a ring of candidate pictures (the
// target and a few decoys from the kind's pool). Won once every row shows the
// target; it cannot be lost. The board is built in code around the step's
// place: three band quads per row under its touch area, walls that hide the
// neighbours, a mugshot frame, the tutorial hand and the final picture.
class SnapfaceMinigameManager : public AMinigameManager {
 public:
  enum class SnapfaceType : std::int32_t { Face = 0, Weapon = 1, DNA = 2, Fingerprint = 3 };

  using PictureRing = Utils::CircularLinkedList<std::string>;
  using PictureNode = PictureRing::Node;
  using PartRing = Utils::CircularLinkedList<engine::BandQuadRenderer*>;
  using PartNode = PartRing::Node;

  static constexpr int kRowCount = 5;
  static constexpr float kStartDelay = 0.6f;
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr float kFlipFinishDelay = 1.2f;
  static constexpr float kFlipSeconds = 1.0f;
  // The board, in world units: at 540 x 960 one unit is 96 pixels, so a strip
  // is about 77 pixels high.
  static constexpr float kPictureWidth = 3.2f;
  static constexpr float kPictureHeight = 4.0f;
  static constexpr float kStripHeight = kPictureHeight / kRowCount;
  static constexpr float kPartSpacing = 3.6f;
  // Below the camera's centre, leaving the top of the screen to the preview.
  static constexpr float kBoardOffsetY = -0.8f;
  // A row takes touches across the whole screen width, not only on the picture.
  static constexpr float kTouchWidth = 12.0f;

  // Set when the main scene registers the panel.
  inline static Scene::MainScene::UI::SnapfaceMinigamePanel* attachedUI = nullptr;

  static SnapfaceType TypeOf(const std::string& subKind);
  static const char* TypeName(SnapfaceType type);

  UI::UIViewType GetSubmenuType() const override;
  std::string GetMinigameType() const override;
  void UpdateManager() override;
  engine::Sprite GetSuspectSprite() const override;
  void Init(int stepIndex) override;

  // ---- what the screen, the built-in player and the tests read ----
  SnapfaceType Type() const { return m_snapfaceType; }
  const std::string& TargetPicture() const { return m_targetSprite; }
  const PictureRing& Ring(int row) const { return m_rows[row].sprites; }
  const std::string& CurrentPicture(int row) const { return m_rows[row].currentSprite->Value(); }
  // The ring index (0 = target) a row shows.
  int CurrentIndex(int row) const;
  // Steps of NextPart (forward) or PreviousPart that bring a row to the target.
  int StepsToTarget(int row, bool forward) const;
  bool RowIsRight(int row) const { return CurrentPicture(row) == m_targetSprite; }
  bool IsComplete() const { return m_complete; }
  bool IsInAnimation() const { return m_isInAnimation; }
  bool IsSliding() const { return m_isSliding; }
  bool InTuto() const { return m_inTuto; }
  float Spacing() const { return m_spaceBetweenSlides; }
  // The world centre of a row's touch area.
  engine::Vec3 RowCentre(int row) const;
  // 0 left, 1 centre, 2 right, as they stand now.
  engine::BandQuadRenderer& PartAt(int row, int slot) const;
  engine::BandQuadRenderer& FinalFaceRenderer() const { return *m_finalFaceRenderer; }
  engine::GameObject& FaceFoundFX() const { return *m_faceFoundFX; }
  engine::GameObject& TutoHand() const { return *m_tutoHand; }
  engine::GameObject& Background(SnapfaceType type) const;
  engine::GameObject& SnapBack() const { return *m_snapBack; }
  bool IsFlipping() const { return m_flip.IsActive(); }

  // Colours: the part tint per kind, and the tint of a right fingerprint strip.
  static constexpr std::array<engine::Color, 4> kSnapfaceColors{
      engine::Color::White(), engine::Color::White(), engine::Color::White(),
      engine::Color::FromRgba8(0xb4, 0xc2, 0xdc)};
  static constexpr engine::Color kFingerprintGoodColor = engine::Color::FromRgba8(0x7f, 0xe0, 0x8e);

  // A picture of the board itself (walls, frame, hand) and its declared width.
  struct BoardPicture {
    const char* path;
    float declaredWidth;
  };

  // The picture a row's part shows: 0 left, 1 centre, 2 right.
  const std::string& PartPicture(int row, int slot) const;

 protected:
  void OnDestroy() override;

 private:
  struct Row {
    PictureRing sprites;
    PictureNode* currentSprite = nullptr;
    engine::BoxCollider2D* collider = nullptr;
    PartRing parts;
    PartNode* currentPart = nullptr;
  };

  void ReadSettings(const SnapfaceSettings& settings);
  void BuildBoard();
  void BuildRow(int row);
  void BuildWalls(engine::GameObject& background, engine::Color color, bool heightChart);
  engine::SpriteRenderer& AddSprite(engine::GameObject& object, BoardPicture picture, float unitsWide,
                                    int order);
  void FitFinalFace();
  engine::Routine StartDelay();
  void StartTutoHand();
  void HideTuto();
  void BeginTouch(bool pressedThisFrame);
  void Drag();
  void Release();
  void PlaceSelected(float d);
  void PreviousPart();
  void NextPart();
  void StepDone();
  void CheckFinished();
  void StartFlip();
  void GenerateSnapface();
  void ApplyMaterials();
  const std::vector<std::string>& Pool() const;
  Row* RowOfSelected();

  engine::AssetManager* Assets() const;
  engine::Sprite LoadPicture(const std::string& path);
  float ScreenPixelsPerUnit() const;

  // Authored per step.
  SnapfaceType m_snapfaceType = SnapfaceType::Face;
  std::string m_targetSprite;
  std::vector<bool> m_activeParts;
  std::string m_finalFaceSprite;
  int m_otherPartCount = 4;

  // The board.
  engine::GameObject* m_board = nullptr;
  engine::GameObject* m_picture = nullptr;
  engine::GameObject* m_defaultBackground = nullptr;
  engine::GameObject* m_faceBackground = nullptr;
  engine::GameObject* m_adnBackground = nullptr;
  engine::GameObject* m_fingerprintBackground = nullptr;
  engine::GameObject* m_snapBack = nullptr;
  engine::GameObject* m_faceFoundFX = nullptr;
  engine::GameObject* m_tutoHand = nullptr;
  engine::BandQuadRenderer* m_finalFaceRenderer = nullptr;
  std::array<Row, kRowCount> m_rows;

  // Run time.
  bool m_isSliding = false;
  bool m_isInAnimation = false;
  bool m_inTuto = true;
  bool m_complete = false;
  float m_currentDeltaX = 0.0f;
  float m_spaceBetweenSlides = 0.0f;
  PartNode* m_selectedNode = nullptr;
  int m_selectedRow = -1;
  engine::TweenHandle m_handTween;
  engine::TweenHandle m_flip;
  std::unordered_map<std::string, engine::Sprite> m_pictures;
};

}  // namespace Vantor
