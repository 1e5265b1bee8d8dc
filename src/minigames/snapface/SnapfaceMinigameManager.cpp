/*
 * Runs a puzzle of five strips, each turning through a ring of candidate pictures until all of
 * them show the target. Init reads the step's settings, builds the board, fills the rings and
 * paints the strips, in that order, because each stage uses what the one before it left behind.
 * After that UpdateManager drives a swipe through BeginTouch, Drag and Release, and the slide's
 * completion callback moves the row's current nodes and checks for the win. Each row keeps two
 * rings side by side, one of picture names and one of three renderers, and a step must move both
 * the same way. m_isInAnimation is the shared lock: while it is set, UpdateManager ignores touch.
 */
#include "minigames/snapface/SnapfaceMinigameManager.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "cases/FXManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/BandQuadRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "input/InputManager.h"
#include "minigames/snapface/SnapfaceMinigamePanel.h"
#include "minigames/snapface/SnapfaceSettings.h"
#include "root/ApplicationManager.h"
#include "root/GameRandom.h"
#include "root/Haptics.h"
#include "ui/ViewBuilder.h"

namespace Vantor {

namespace {

using engine::Vec3;

// The board's own pictures and their declared widths.
constexpr SnapfaceMinigameManager::BoardPicture kSolid{"sprites/snapface/solid.svg", 16.0f};
constexpr SnapfaceMinigameManager::BoardPicture kFrame{"sprites/snapface/frame.svg", 296.0f};
constexpr SnapfaceMinigameManager::BoardPicture kArrow{"sprites/snapface/arrow.svg", 64.0f};
constexpr SnapfaceMinigameManager::BoardPicture kHand{"sprites/snapface/hand.svg", 160.0f};
constexpr SnapfaceMinigameManager::BoardPicture kSpark{"sprites/fx/spark.svg", 64.0f};

// Drawing order on the board: backing, strips, final picture, walls, frame, hints.
constexpr int kBackOrder = -2;
constexpr int kPartOrder = 0;
constexpr int kFinalOrder = 1;
constexpr int kWallOrder = 10;
constexpr int kFrameOrder = 11;
constexpr int kHintOrder = 12;
constexpr int kHandOrder = 20;

// The frame's border around the 256 x 320 picture: 20 of its 296 x 360 units.
constexpr float kFrameWidth = SnapfaceMinigameManager::kPictureWidth * 296.0f / 256.0f;
// With a 3.2 wide picture the frame comes to 3.7 units, which leaves a border of 0.25 on each
// side.
constexpr float kFrameBorder = (kFrameWidth - SnapfaceMinigameManager::kPictureWidth) / 2.0f;
// Must exceed the farthest point a strip reaches. A departing strip ends at twice the 3.6 spacing,
// so its outer edge is at 7.2 + 1.6 = 8.8, still under a wall that reaches 12.
constexpr float kWallReach = 12.0f;

// Wall colours: a mugshot wall, an evidence table, a lab bench, a record card.
constexpr engine::Color kFaceWall = engine::Color::FromRgba8(0x8a, 0xa0, 0xb8);
constexpr engine::Color kWeaponWall = engine::Color::FromRgba8(0x5a, 0x46, 0x36);
constexpr engine::Color kDnaWall = engine::Color::FromRgba8(0x1f, 0x4d, 0x4a);
constexpr engine::Color kFingerprintWall = engine::Color::FromRgba8(0x3d, 0x41, 0x60);
constexpr engine::Color kBackingColor = engine::Color::FromRgba8(0xf4, 0xef, 0xe6);

// Indexed by the numeric value of SnapfaceType, so the entries must stay in the enum's order.
constexpr const char* kObjectiveTerms[] = {"snapface_objective_face", "", "snapface_objective_dna",
                                           "snapface_objective_fingerprint"};

// Centre height of a row in the picture's own space, row 0 at the top: 2.0 - 0.8 * 0.5 = 1.6 for
// row 0, 0 for row 2 and -1.6 for row 4.
float RowY(int row) {
  return SnapfaceMinigameManager::kPictureHeight / 2.0f -
         SnapfaceMinigameManager::kStripHeight * (row + 0.5f);
}

void SetLocalX(engine::BandQuadRenderer& part, float x) {
  engine::Transform& transform = part.GetTransform();
  Vec3 position = transform.LocalPosition();
  position.x = x;
  transform.SetLocalPosition(position);
}

}  // namespace

// The match is exact and case-sensitive. Any other text, an empty one included, falls back to
// Face.
SnapfaceMinigameManager::SnapfaceType SnapfaceMinigameManager::TypeOf(const std::string& subKind) {
  if (subKind == "Weapon") return SnapfaceType::Weapon;
  if (subKind == "DNA") return SnapfaceType::DNA;
  if (subKind == "Fingerprint") return SnapfaceType::Fingerprint;
  return SnapfaceType::Face;
}

// The inverse of TypeOf for the four kinds. Face leaves the switch by break, so it shares the
// final return with a value outside the enum.
const char* SnapfaceMinigameManager::TypeName(SnapfaceType type) {
  switch (type) {
    case SnapfaceType::Weapon:
      return "Weapon";
    case SnapfaceType::DNA:
      return "DNA";
    case SnapfaceType::Fingerprint:
      return "Fingerprint";
    case SnapfaceType::Face:
      break;
  }
  return "Face";
}

UI::UIViewType SnapfaceMinigameManager::GetSubmenuType() const {
  return UI::UIViewType::Of<Scene::MainScene::UI::SnapfaceMinigamePanel>();
}

std::string SnapfaceMinigameManager::GetMinigameType() const {
  // The case runner names the step before it starts it: the authored
  // sub-kind counts, not the one Init has yet to read.
  if (Step() != nullptr && Step()->settings != nullptr)
    return std::string("Snapface_") + TypeName(TypeOf(Step()->SettingsAs<SnapfaceSettings>().subKind));
  // Without a step or its settings, the kind last read by ReadSettings is used, or Face if none
  // was read.
  return std::string("Snapface_") + TypeName(m_snapfaceType);
}

// Being const, this cannot load anything. It answers from the cache LoadPicture fills, and before
// the target is cached it returns a sprite that carries only the name.
engine::Sprite SnapfaceMinigameManager::GetSuspectSprite() const {
  const auto found = m_pictures.find(m_targetSprite);
  if (found != m_pictures.end()) return found->second;
  engine::Sprite sprite;
  sprite.name = m_targetSprite;
  return sprite;
}

// ---------------------------------------------------------------- start

void SnapfaceMinigameManager::Init(int stepIndex) {
  // The base class goes first, then the settings: BuildRow tints by the kind, and LoadPicture and
  // GenerateSnapface need the target's name.
  AMinigameManager::Init(stepIndex);
  if (Step() != nullptr) ReadSettings(Step()->SettingsAs<SnapfaceSettings>());
  m_inTuto = true;
  // Locks the board until StartDelay clears the flag, so touches during the first 0.6 seconds
  // start no slide.
  m_isInAnimation = true;
  StartRoutine(StartDelay());

  const char* term = kObjectiveTerms[static_cast<int>(m_snapfaceType)];
  const std::string objective = *term == '\0' ? std::string() : UI::ViewBuilder::Term(term, "");
  BuildBoard();
  const engine::Sprite target = LoadPicture(m_targetSprite);
  if (attachedUI != nullptr) {
    attachedUI->Init(target, objective, m_activeParts, m_snapfaceType);
    attachedUI->SetHintVisible(true);
  }
  // Has to follow BuildBoard, which creates the renderer. Only the texture is taken from the
  // loaded sprite; the size on the board comes from FitFinalFace.
  if (!m_finalFaceSprite.empty()) {
    m_finalFaceRenderer->texture = LoadPicture(m_finalFaceSprite).texture;
    FitFinalFace();
  }

  // The centre renderer is the second of each row's three.
  m_spaceBetweenSlides = m_rows[0].parts[1]->Value()->GetTransform().LocalPosition().x -
                         m_rows[0].parts[0]->Value()->GetTransform().LocalPosition().x;
  // The rings must be filled before ApplyMaterials, which follows each row's current picture node
  // to its neighbours.
  GenerateSnapface();
  ApplyMaterials();
  StartTutoHand();
}

void SnapfaceMinigameManager::ReadSettings(const SnapfaceSettings& settings) {
  m_snapfaceType = TypeOf(settings.subKind);
  m_targetSprite = settings.targetSprite;
  m_activeParts = settings.activeParts;
  m_finalFaceSprite = settings.finalFaceSprite;
  m_otherPartCount = settings.otherPartCount;
}

void SnapfaceMinigameManager::FitFinalFace() {
  // A suspect card or portrait keeps its proportions inside the picture's place.
  const engine::Texture* texture = m_finalFaceRenderer->texture.get();
  // Guards the division below. The renderer then keeps the full picture size BuildBoard gave it.
  if (texture == nullptr || texture->Width() <= 0 || texture->Height() <= 0) return;
  const float aspect = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
  const float width = std::min(kPictureWidth, kPictureHeight * aspect);
  m_finalFaceRenderer->size = {width, width / aspect};
}

engine::Routine SnapfaceMinigameManager::StartDelay() {
  co_await engine::WaitForSeconds(kStartDelay);
  m_isInAnimation = false;
}

// The hand loops without end and the flip's setter holds raw renderer pointers, so both tweens are
// stopped before the base class tears down.
void SnapfaceMinigameManager::OnDestroy() {
  m_handTween.Kill();
  m_flip.Kill();
  AMinigameManager::OnDestroy();
}

// ---------------------------------------------------------------- the board

void SnapfaceMinigameManager::BuildBoard() {
  // A repeated Init replaces the old board. The member pointers set below then refer to the new
  // objects.
  if (m_board != nullptr) engine::Object::Destroy(*m_board);
  m_board = &engine::GameObject::Create("SnapfaceBoard", &GetTransform());
  const Vec3 place = Step() != nullptr ? Step()->position : Vec3{0.0f};
  // The step's z is dropped, so the board lies at depth 0 whatever place was authored.
  m_board->GetTransform().SetPosition({place.x, place.y + kBoardOffsetY, 0.0f});
  engine::Transform& board = m_board->GetTransform();

  m_faceBackground = &engine::GameObject::Create("FaceBackground", &board);
  BuildWalls(*m_faceBackground, kFaceWall, true);
  m_defaultBackground = &engine::GameObject::Create("DefaultBackground", &board);
  BuildWalls(*m_defaultBackground, kWeaponWall, false);
  m_adnBackground = &engine::GameObject::Create("DNABackground", &board);
  BuildWalls(*m_adnBackground, kDnaWall, false);
  m_fingerprintBackground = &engine::GameObject::Create("FingerprintBackground", &board);
  BuildWalls(*m_fingerprintBackground, kFingerprintWall, false);
  // All four start hidden; GenerateSnapface shows the one that fits the kind.
  for (engine::GameObject* background :
       {m_faceBackground, m_defaultBackground, m_adnBackground, m_fingerprintBackground})
    background->SetActive(false);

  // Groups what belongs to the picture: backing, strips and final face. The frame and the walls
  // hang on the board instead, so the punch in CheckFinished scales the picture without moving
  // them.
  m_picture = &engine::GameObject::Create("Picture", &board);
  m_snapBack = &engine::GameObject::Create("SnapBack", &m_picture->GetTransform());
  AddSprite(*m_snapBack, kSolid, 1.0f, kBackOrder).color = kBackingColor;
  m_snapBack->GetTransform().SetLocalScale({kPictureWidth, kPictureHeight, 1.0f});

  engine::GameObject& frame = engine::GameObject::Create("Frame", &board);
  AddSprite(frame, kFrame, kFrameWidth, kFrameOrder);

  for (int row = 0; row < kRowCount; ++row) BuildRow(row);

  engine::GameObject& finalFace = engine::GameObject::Create("FinalFace", &m_picture->GetTransform());
  m_finalFaceRenderer = &finalFace.AddComponent<engine::BandQuadRenderer>();
  m_finalFaceRenderer->size = {kPictureWidth, kPictureHeight};
  m_finalFaceRenderer->sortingOrder = kFinalOrder;
  // Facing away until the flip brings it round.
  finalFace.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  // Stays inactive through play. The flip switches it on at its halfway point.
  finalFace.SetActive(false);

  m_faceFoundFX = &engine::GameObject::Create("FaceFoundFX", &board);
  // The sparks sit on the outer corners of the frame, at 1.85 across and 2.25 up or down from the
  // board's centre.
  const float sx = kFrameWidth / 2.0f;
  const float sy = kPictureHeight / 2.0f + kFrameBorder;
  for (const engine::Vec2 corner :
       {engine::Vec2{-sx, sy}, engine::Vec2{sx, sy}, engine::Vec2{-sx, -sy}, engine::Vec2{sx, -sy}}) {
    engine::GameObject& spark = engine::GameObject::Create("Spark", &m_faceFoundFX->GetTransform());
    AddSprite(spark, kSpark, 0.9f, kHintOrder);
    spark.GetTransform().SetLocalPosition({corner.x, corner.y, 0.0f});
  }
  m_faceFoundFX->SetActive(false);

  m_tutoHand = &engine::GameObject::Create("TutoHand", &board);
  AddSprite(*m_tutoHand, kHand, 1.0f, kHandOrder);
  m_tutoHand->GetTransform().SetLocalPosition({0.0f, RowY(2) - 0.6f, 0.0f});
}

// The walls act as a mask. They are drawn above the strips, so the opening between them is the
// only place where a strip can be seen.
void SnapfaceMinigameManager::BuildWalls(engine::GameObject& background, engine::Color color,
                                         bool heightChart) {
  // The walls reach under the frame's rounded corners, never into its window.
  const float hx = kFrameWidth / 2.0f - kFrameBorder * 0.6f;
  // The opening runs to 1.7 sideways and 2.1 up and down, against 1.6 and 2.0 for the picture. A
  // resting neighbour starts at 3.6 - 1.6 = 2.0, so it is fully covered.
  const float hy = kPictureHeight / 2.0f + kFrameBorder * 0.4f;
  struct Piece {
    float x0, y0, x1, y1;
  };
  // Around the frame, so the neighbouring strips wait out of sight.
  // Overlapping, so no seam between two pieces lets the sky through.
  const Piece pieces[] = {{-kWallReach, -hy - 0.05f, -hx, hy + 0.05f},
                          {hx, -hy - 0.05f, kWallReach, hy + 0.05f},
                          {-kWallReach, hy, kWallReach, kWallReach},
                          {-kWallReach, -kWallReach, kWallReach, -hy}};
  // Each rectangle is one solid sprite a unit wide, placed at the middle of its corners and
  // stretched to their distance. The left piece runs from -12 to -1.7: centre -6.85, width 10.3.
  for (const Piece& piece : pieces) {
    engine::GameObject& wall = engine::GameObject::Create("Wall", &background.GetTransform());
    AddSprite(wall, kSolid, 1.0f, kWallOrder).color = color;
    wall.GetTransform().SetLocalPosition({(piece.x0 + piece.x1) / 2, (piece.y0 + piece.y1) / 2, 0.0f});
    wall.GetTransform().SetLocalScale({piece.x1 - piece.x0, piece.y1 - piece.y0, 1.0f});
  }
  // The height chart of a mugshot, a line every half strip, on the wall only.
  if (heightChart) {
    const float outer = kFrameWidth / 2.0f;
    for (int line = -12; line <= 16; ++line) {
      const bool major = line % 2 == 0;
      for (const float side : {-1.0f, 1.0f}) {
        engine::GameObject& mark = engine::GameObject::Create("HeightMark", &background.GetTransform());
        AddSprite(mark, kSolid, 1.0f, kWallOrder + 1).color =
            engine::Color::FromRgba8(0x2b, 0x2d, 0x42, major ? 0x59 : 0x2e);
        // Half the width is added to the position below, so long and short marks begin at the same
        // distance, 0.6 outside the frame.
        const float width = major ? 1.2f : 0.6f;
        mark.GetTransform().SetLocalPosition(
            {side * (outer + 0.6f + width / 2.0f), kPictureHeight / 2.0f - line * kStripHeight / 2.0f, 0.0f});
        mark.GetTransform().SetLocalScale({width, major ? 0.035f : 0.022f, 1.0f});
      }
    }
  }
  // Chevrons either side of every strip: the strips slide.
  for (int row = 0; row < kRowCount; ++row) {
    for (const float side : {-1.0f, 1.0f}) {
      engine::GameObject& arrow = engine::GameObject::Create("Arrow", &background.GetTransform());
      AddSprite(arrow, kArrow, 0.34f, kHintOrder).color = engine::Color::White().WithAlpha(0.75f);
      arrow.GetTransform().SetLocalPosition({side * (kFrameWidth / 2.0f + 0.3f), RowY(row), 0.0f});
      // A negative x scale mirrors the one arrow picture for the left side.
      arrow.GetTransform().SetLocalScale({side, 1.0f, 1.0f});
    }
  }
}

void SnapfaceMinigameManager::BuildRow(int row) {
  static constexpr const char* kNames[] = {"Top", "MiddleTop", "Middle", "MiddleBottom", "Bottom"};
  Row& state = m_rows[row];
  // Drops the rings and node pointers of an earlier board, whose renderers must not be reached
  // again.
  state = Row{};
  engine::GameObject& area =
      engine::GameObject::Create(std::string(kNames[row]) + "Collider", &m_picture->GetTransform());
  // The touch area itself stays put during a swipe; only the parts under it move. That keeps hit
  // tests and RowCentre valid in the middle of a slide.
  area.GetTransform().SetLocalPosition({0.0f, RowY(row), 0.0f});
  state.collider = &area.AddComponent<engine::BoxCollider2D>();
  state.collider->SetSize({kTouchWidth, kStripHeight});
  state.collider->SetIsTrigger(true);
  for (int slot = 0; slot < 3; ++slot) {
    engine::GameObject& partObject = engine::GameObject::Create("Part", &area.GetTransform());
    // Slots 0, 1 and 2 stand at -3.6, 0 and 3.6.
    partObject.GetTransform().SetLocalPosition({(slot - 1) * kPartSpacing, 0.0f, 0.0f});
    auto& part = partObject.AddComponent<engine::BandQuadRenderer>();
    // A hair taller than the strip, so neighbouring strips leave no seam of light.
    part.size = {kPictureWidth, kStripHeight * 1.03f};
    // Each part shows a fifth of its picture, the same fifth for all three parts of the row. Row 2
    // starts at 0.4 and covers 0.2.
    part.bandStart = static_cast<float>(row) / kRowCount;
    part.bandHeight = 1.0f / kRowCount;
    part.sortingOrder = kPartOrder;
  }
  // In child order: left, centre, right; the centre is the current part.
  for (engine::Transform* child : area.GetTransform().Children()) {
    if (auto* part = child->GetGameObject().GetComponent<engine::BandQuadRenderer>())
      state.parts.AddLast(part);
  }
  state.currentPart = state.parts[1];
  // A ring has no last node to stop at, so the walk ends when the next node would be the first
  // again.
  for (PartNode* node = state.parts.First(); node != nullptr;) {
    node->Value()->color = kSnapfaceColors[static_cast<int>(m_snapfaceType)];
    node = node->Next() == state.parts.First() ? nullptr : node->Next();
  }
}

// The renderer is returned even if the picture cannot be loaded, so callers can set its colour
// without a check and the board still gets built.
engine::SpriteRenderer& SnapfaceMinigameManager::AddSprite(engine::GameObject& object, BoardPicture picture,
                                                           float unitsWide, int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sortingOrder = order;
  engine::AssetManager* assets = Assets();
  if (assets == nullptr) return renderer;
  try {
    engine::SpriteSettings settings;
    // Rasterised at the size it is shown, so it stays sharp on any screen.
    settings.width = std::max(4, static_cast<int>(unitsWide * ScreenPixelsPerUnit() + 0.5f));
    // Makes the declared width span the wanted world width: the frame's 296 over 3.7 units gives
    // 80 per unit.
    settings.pixelsPerUnit = picture.declaredWidth / unitsWide;
    renderer.sprite = assets->LoadSprite(picture.path, settings);
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("SnapfaceMinigameManager - ") + picture.path +
                         " is not shown: " + error.what());
  }
  return renderer;
}

void SnapfaceMinigameManager::StartTutoHand() {
  engine::Transform& hand = m_tutoHand->GetTransform();
  m_tutoHand->SetActive(true);
  // The loop swings between this start and the tween's goal, so the hand is put at -0.9 before the
  // tween is made. The height set in BuildBoard is kept.
  hand.SetLocalPosition({-0.9f, hand.LocalPosition().y, 0.0f});
  m_handTween = engine::Tween::LocalMove(hand, {0.9f, hand.LocalPosition().y, 0.0f}, 0.9f)
                    .SetEase(engine::Ease::InOutSine)
                    .SetLoops(-1, engine::LoopType::Yoyo);
  m_handTween.SetTarget(*this);
}

// Called from BeginTouch on the first touch, whether or not it lands on a row.
void SnapfaceMinigameManager::HideTuto() {
  m_inTuto = false;
  m_handTween.Kill();
  if (m_tutoHand != nullptr) m_tutoHand->SetActive(false);
}

// ---------------------------------------------------------------- the rings

const std::vector<std::string>& SnapfaceMinigameManager::Pool() const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::vector<std::string> none;
  if (!ApplicationManager::isInitialized()) return none;
  const GameAssets& assets = ApplicationManager::assets();
  switch (m_snapfaceType) {
    case SnapfaceType::Face:
      return assets.faceSprites;
    case SnapfaceType::Weapon:
      return assets.weaponSprites;
    case SnapfaceType::DNA:
      return assets.dnaSprites;
    case SnapfaceType::Fingerprint:
      return assets.fingerprintSprites;
  }
  return none;
}

// Gives each row the target at ring index 0 followed by the same number of distinct decoys, drawn
// separately per row. StepsToTarget relies on the target being at index 0.
void SnapfaceMinigameManager::GenerateSnapface() {
  const std::vector<std::string>& pool = Pool();
  m_faceBackground->SetActive(m_snapfaceType == SnapfaceType::Face);
  m_defaultBackground->SetActive(m_snapfaceType == SnapfaceType::Weapon);
  m_adnBackground->SetActive(m_snapfaceType == SnapfaceType::DNA);
  m_fingerprintBackground->SetActive(m_snapfaceType == SnapfaceType::Fingerprint);
  m_snapBack->SetActive(m_snapfaceType != SnapfaceType::Face && m_snapfaceType != SnapfaceType::DNA);

  for (Row& row : m_rows) {
    row.sprites.Clear();
    row.sprites.AddLast(m_targetSprite);
  }
  // A redraw until the picture is new to the row cannot end when the pool has
  // too few distinct pictures: the decoys stop at what it holds.
  std::vector<std::string> distinct;
  // Counts what can really be drawn: the target and repeated names are left out. A pool of A, B, B
  // and the target yields two decoys, even if four were asked.
  for (const std::string& picture : pool) {
    if (picture != m_targetSprite && std::find(distinct.begin(), distinct.end(), picture) == distinct.end())
      distinct.push_back(picture);
  }
  const int decoys = std::min<int>(m_otherPartCount, static_cast<int>(distinct.size()));
  if (decoys < m_otherPartCount) {
    engine::Log::Warning("SnapfaceMinigameManager - the " + std::string(TypeName(m_snapfaceType)) +
                         " pool holds " + std::to_string(distinct.size()) + " pictures besides the target, " +
                         std::to_string(m_otherPartCount) + " decoys were asked");
  }
  for (int round = 0; round < decoys; ++round) {
    for (Row& row : m_rows) {
      std::string picture;
      // Ends because a row holds fewer than `decoys` decoys at this point, so at least one
      // distinct picture is still free. With an empty pool `decoys` is 0 and the draw is not
      // reached.
      do {
        picture = pool[GameRandom::Range(0, static_cast<int>(pool.size()))];
      } while (row.sprites.Contains(picture));
      row.sprites.AddLast(picture);
    }
  }
  // With at least one decoy the board cannot start solved, as four rows begin at index 1 or
  // higher. Without decoys each ring holds the target alone and index 0 is the only choice.
  for (int index = 0; index < kRowCount; ++index) {
    Row& row = m_rows[index];
    const int count = row.sprites.Count();
    // Only the middle strip may already be right: the others start on a decoy.
    const int first = index == 2 || count < 2 ? 0 : GameRandom::Range(1, count);
    row.currentSprite = row.sprites[index == 2 ? GameRandom::Range(0, count) : first];
  }
}

// Pairs the three renderers around the current part with the three pictures around the current
// one. After a step both centres have moved together, so the two strips still in place keep their
// pictures and the one brought round gets the new neighbour.
void SnapfaceMinigameManager::ApplyMaterials() {
  const bool fingerprint = m_snapfaceType == SnapfaceType::Fingerprint;
  for (Row& row : m_rows) {
    const PictureNode* pictures[] = {row.currentSprite->Previous(), row.currentSprite,
                                     row.currentSprite->Next()};
    engine::BandQuadRenderer* parts[] = {row.currentPart->Previous()->Value(), row.currentPart->Value(),
                                         row.currentPart->Next()->Value()};
    for (int slot = 0; slot < 3; ++slot) {
      parts[slot]->texture = LoadPicture(pictures[slot]->Value()).texture;
      // The tint belongs to the picture, not the slot, so it has to be set again whenever a
      // renderer changes picture. A target strip is tinted even while it waits at the side.
      if (fingerprint) {
        parts[slot]->color = pictures[slot]->Value() == m_targetSprite
                                 ? kFingerprintGoodColor
                                 : kSnapfaceColors[static_cast<int>(SnapfaceType::Fingerprint)];
      }
    }
  }
}

const std::string& SnapfaceMinigameManager::PartPicture(int row, int slot) const {
  const PictureNode* centre = m_rows[row].currentSprite;
  if (slot == 0) return centre->Previous()->Value();
  if (slot == 2) return centre->Next()->Value();
  return centre->Value();
}

// Slots are counted from the row's current part, so the same slot names a different renderer after
// each step. A slot other than 0 or 2 means the centre.
engine::BandQuadRenderer& SnapfaceMinigameManager::PartAt(int row, int slot) const {
  const PartNode* centre = m_rows[row].currentPart;
  if (slot == 0) return *centre->Previous()->Value();
  if (slot == 2) return *centre->Next()->Value();
  return *centre->Value();
}

engine::Vec3 SnapfaceMinigameManager::RowCentre(int row) const {
  return m_rows[row].collider->GetTransform().Position();
}

// The references are valid only once BuildBoard has run.
engine::GameObject& SnapfaceMinigameManager::Background(SnapfaceType type) const {
  switch (type) {
    case SnapfaceType::Weapon:
      return *m_defaultBackground;
    case SnapfaceType::DNA:
      return *m_adnBackground;
    case SnapfaceType::Fingerprint:
      return *m_fingerprintBackground;
    case SnapfaceType::Face:
      break;
  }
  return *m_faceBackground;
}

// Compares nodes, not names, by walking the ring from index 0.
int SnapfaceMinigameManager::CurrentIndex(int row) const {
  const PictureRing& ring = m_rows[row].sprites;
  for (int i = 0; i < ring.Count(); ++i) {
    if (ring[i] == m_rows[row].currentSprite) return i;
  }
  return 0;
}

// In a ring of five at index 3, going forward takes (5 - 3) % 5 = 2 steps and going back takes 3.
// The modulo turns a full round at index 0 into 0 steps. The ring must be filled first, since its
// count is the divisor.
int SnapfaceMinigameManager::StepsToTarget(int row, bool forward) const {
  const int count = m_rows[row].sprites.Count();
  const int index = CurrentIndex(row);
  return forward ? (count - index) % count : index;
}

// ---------------------------------------------------------------- touch

void SnapfaceMinigameManager::UpdateManager() {
  // Nothing is remembered from a touch made while this returns early; a finger that is still
  // moving afterwards starts a fresh slide.
  if (FXManager::IsFading() || m_isInAnimation) return;
  const bool moving = InputManager::isMoving();
  // A quick flick can press, move and lift between two frames: its press still
  // starts a slide, and the frame's whole travel moves the strip before the
  // release is judged, as a slower swipe would over several frames.
  const bool pressed = InputManager::touchBegan();
  if (!m_isSliding && !moving && !pressed) return;
  if (!m_isSliding) BeginTouch(pressed);
  Drag();
  // Must come after Drag, because Release judges the distance Drag has just added up.
  if (!moving) Release();
}

void SnapfaceMinigameManager::BeginTouch(bool pressedThisFrame) {
  if (m_inTuto) HideTuto();
  m_isSliding = true;
  // The row the finger went down on; a finger held through an animation picks
  // the row it is on now. It is read relative to the screen centre; the board
  // sits where the camera looks, so the camera's place turns it into a world point.
  engine::Vec2 point = pressedThisFrame ? InputManager::pressPosition() : InputManager::cursorPosition();
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const Vec3 at = camera->GetTransform().Position();
    point += engine::Vec2{at.x, at.y};
  }
  // If no row is hit, the selection stays empty: Drag then does nothing and Release merely ends
  // the slide.
  m_selectedNode = nullptr;
  m_selectedRow = -1;
  for (int row = 0; row < kRowCount; ++row) {
    if (m_rows[row].collider->OverlapPoint(point)) {
      m_selectedNode = m_rows[row].currentPart;
      m_selectedRow = row;
      return;
    }
  }
}

void SnapfaceMinigameManager::Drag() {
  if (m_selectedNode == nullptr) return;
  const float s = m_spaceBetweenSlides;
  // Travel adds up over the frames and stops at one spacing either way, so a single swipe can
  // never move a row by more than one picture.
  m_currentDeltaX = std::clamp(m_currentDeltaX + InputManager::frameTravel().x, -s, s);
  PlaceSelected(m_currentDeltaX);
}

// Places all three parts from one offset, so their spacing cannot drift. With d = 0.5 they stand
// at -3.1, 0.5 and 4.1.
void SnapfaceMinigameManager::PlaceSelected(float d) {
  const float s = m_spaceBetweenSlides;
  SetLocalX(*m_selectedNode->Previous()->Value(), d - s);
  SetLocalX(*m_selectedNode->Value(), d);
  SetLocalX(*m_selectedNode->Next()->Value(), d + s);
}

void SnapfaceMinigameManager::Release() {
  const float d = m_currentDeltaX;
  // Cleared before the early return, so the next swipe starts from zero even after a touch that
  // hit no row.
  m_currentDeltaX = 0.0f;
  m_isSliding = false;
  if (m_selectedNode == nullptr) return;
  // Takes over from m_isSliding and holds until the centre part's tween completes, so no new touch
  // can move the parts during the slide.
  m_isInAnimation = true;
  const float s = m_spaceBetweenSlides;
  engine::Transform& left = m_selectedNode->Previous()->Value()->GetTransform();
  engine::Transform& centre = m_selectedNode->Value()->GetTransform();
  engine::Transform& right = m_selectedNode->Next()->Value()->GetTransform();
  auto slide = [](engine::Transform& part, float x) {
    const Vec3 at = part.LocalPosition();
    return engine::Tween::LocalMove(part, {x, at.y, at.z}, kSlideSeconds);
  };
  // Strictly beyond a fifth of the spacing: a release right at it snaps back.
  if (d > s / 5.0f) {
    slide(left, 0.0f);
    slide(right, 2.0f * s);
    slide(centre, s).OnComplete([this] { PreviousPart(); });
  } else if (d < -s / 5.0f) {
    slide(left, -2.0f * s);
    slide(right, 0.0f);
    slide(centre, -s).OnComplete([this] { NextPart(); });
  } else {
    slide(left, -s);
    slide(right, s);
    m_selectedNode = nullptr;
    m_selectedRow = -1;
    // Only the centre part carries the callback; the three tweens have the same duration. A snap
    // back changes no picture, so it unlocks the board without going through StepDone.
    slide(centre, 0.0f).OnComplete([this] { m_isInAnimation = false; });
  }
}

SnapfaceMinigameManager::Row* SnapfaceMinigameManager::RowOfSelected() {
  return m_selectedRow >= 0 ? &m_rows[m_selectedRow] : nullptr;
}

void SnapfaceMinigameManager::PreviousPart() {
  Row* row = RowOfSelected();
  if (row == nullptr || m_selectedNode == nullptr) return;
  // The right renderer went off to +2s: it comes round to the left.
  SetLocalX(*m_selectedNode->Next()->Value(), -m_spaceBetweenSlides);
  // The old left part now stands at 0 and becomes the centre. The ring's order still matches the
  // positions, because the part before it is the one just brought round to -3.6.
  row->currentPart = m_selectedNode->Previous();
  row->currentSprite = row->currentSprite->Previous();
  StepDone();
}

void SnapfaceMinigameManager::NextPart() {
  Row* row = RowOfSelected();
  if (row == nullptr || m_selectedNode == nullptr) return;
  // The left part went off to -2s, so it comes round to the right, where it follows the new centre
  // in the ring.
  SetLocalX(*m_selectedNode->Previous()->Value(), m_spaceBetweenSlides);
  row->currentPart = m_selectedNode->Next();
  row->currentSprite = row->currentSprite->Next();
  StepDone();
}

void SnapfaceMinigameManager::StepDone() {
  // Must wait until both current nodes have moved, otherwise the strips would be painted with the
  // pictures of the step before.
  ApplyMaterials();
  m_selectedNode = nullptr;
  m_selectedRow = -1;
  // Released before CheckFinished, which sets the lock again on a win. The other way round, a
  // finished board would take touches.
  m_isInAnimation = false;
  if (const Haptics* haptics = ApplicationManager::haptics()) haptics->Play(platform::HapticImpact::Light);
  CheckFinished();
}

// ---------------------------------------------------------------- the end

void SnapfaceMinigameManager::CheckFinished() {
  for (int row = 0; row < kRowCount; ++row) {
    if (!RowIsRight(row)) return;
  }
  m_complete = true;
  // Nothing clears the flag after a win, so the solved board stays locked.
  m_isInAnimation = true;
  m_faceFoundFX->SetActive(true);
  for (engine::Transform* spark : m_faceFoundFX->GetTransform().Children()) {
    spark->SetLocalScale({0.2f, 0.2f, 1.0f});
    engine::Tween::Scale(*spark, 1.0f, 0.35f).SetEase(engine::Ease::OutBack).SetTarget(*this);
  }
  engine::Tween::PunchScale(m_picture->GetTransform(), {0.08f, 0.08f, 0.0f}, 0.4f).SetTarget(*this);
  if (attachedUI != nullptr) attachedUI->SetHintVisible(false);
  if (m_finalFaceSprite.empty()) {
    Finish(true, 0.0f);
    return;
  }
  // The 1.2 seconds passed here are longer than the 1.0 second flip, which leaves the final
  // picture a moment at rest.
  Finish(true, kFlipFinishDelay);
  // The paper backing fills what the final picture leaves free.
  m_snapBack->SetActive(true);
  StartFlip();
}

void SnapfaceMinigameManager::StartFlip() {
  // Both sides turn by half a turn; no renderer hides its back, so each side
  // is shown only while it faces the player.
  std::vector<engine::BandQuadRenderer*> parts;
  // Only the visible centre parts turn; their neighbours remain behind the walls. All five stand
  // at x = 0, so they turn about one common axis and look like a single sheet.
  for (const Row& row : m_rows) parts.push_back(row.currentPart->Value());
  engine::BandQuadRenderer* finalFace = m_finalFaceRenderer;
  auto turn = [parts, finalFace](const float& angle) {
    const bool frontShown = angle < 90.0f;
    for (engine::BandQuadRenderer* part : parts) {
      part->GetTransform().SetLocalEulerAngles({0.0f, angle, 0.0f});
      part->SetEnabled(frontShown);
    }
    // Runs from 180 to 360 degrees, half a turn ahead of the strips, so the final picture ends up
    // facing the player and not mirrored.
    finalFace->GetTransform().SetLocalEulerAngles({0.0f, angle + 180.0f, 0.0f});
    finalFace->GetGameObject().SetActive(!frontShown);
  };
  // Shared by the tween's getter and setter, which go on running after this function has returned.
  auto angle = std::make_shared<float>(0.0f);
  m_flip = engine::Tween::To<float>([angle] { return *angle; },
                                    [angle, turn](const float& value) {
                                      *angle = value;
                                      turn(value);
                                    },
                                    180.0f, kFlipSeconds)
               .SetEase(engine::Ease::InOutSine);
  m_flip.SetTarget(*this);
}

// ---------------------------------------------------------------- pictures

engine::AssetManager* SnapfaceMinigameManager::Assets() const {
  // Null while no panel is attached. The loaders accept that and leave their pictures blank.
  return attachedUI != nullptr ? attachedUI->Assets() : nullptr;
}

float SnapfaceMinigameManager::ScreenPixelsPerUnit() const {
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const float ppu = camera->PixelsPerUnit();
    if (ppu > 0.0f) return ppu;
  }
  // Used when there is no main camera or it reports no scale. The default view size counts as half
  // the visible height, hence the factor of two.
  return static_cast<float>(engine::Camera::ScreenSize().y) / (2.0f * FXManager::kDefaultViewSize);
}

// Loads each picture once, at the width it has on the board: 3.2 units at 96 pixels each gives 307
// pixels. An empty path returns an empty sprite and is not cached.
engine::Sprite SnapfaceMinigameManager::LoadPicture(const std::string& path) {
  if (path.empty()) return {};
  if (const auto found = m_pictures.find(path); found != m_pictures.end()) return found->second;
  engine::Sprite sprite;
  sprite.name = path;
  if (engine::AssetManager* assets = Assets()) {
    try {
      engine::SpriteSettings settings;
      settings.width = std::max(8, static_cast<int>(kPictureWidth * ScreenPixelsPerUnit() + 0.5f));
      sprite = assets->LoadSprite(path, settings);
      sprite.name = path;
    } catch (const std::exception& error) {
      engine::Log::Warning("SnapfaceMinigameManager - " + path + " is not shown: " + error.what());
    }
  }
  // A failed load is cached too, as a sprite with only a name. The warning then appears once per
  // path instead of at each repaint, and the load is not tried again.
  m_pictures.emplace(path, sprite);
  return sprite;
}

}  // namespace Vantor
