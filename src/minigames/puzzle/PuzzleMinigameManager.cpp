/*
 * Runs a torn-picture step from building the board to the last piece. Init reads the tuning and
 * calls BuildBoard, which hangs each piece under an object standing at its place, so a piece's
 * local position is its distance from home. UpdateManager then turns the touch into Select,
 * DragSelected and Release, and Release hands a piece that is close enough to Snap. m_parts holds
 * the loose pieces and shrinks to empty, which wins the step; m_allPieces keeps the authored
 * order. Pictures are loaded through the asset manager of attachedUI.
 */
#include "minigames/puzzle/PuzzleMinigameManager.h"

#include <algorithm>
#include <exception>

#include "cases/FXManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "input/InputManager.h"
#include "minigames/common/WorldSparkRing.h"
#include "minigames/puzzle/PuzzleMinigamePanel.h"
#include "minigames/puzzle/PuzzleTuning.h"
#include "root/ApplicationManager.h"
#include "root/Haptics.h"
#include "ui/UISounds.h"

namespace Vantor {

namespace {

using engine::Vec2;
using engine::Vec3;
using Scene::MainScene::UI::PuzzleMinigamePanel;

constexpr const char* kDeskPicture = "sprites/puzzle/desk.svg";
constexpr const char* kRingPicture = "sprites/fx/tap_ring.svg";
constexpr const char* kSparkPicture = "sprites/fx/spark.svg";
constexpr float kDeskWidth = 5.8f;
// Drawing order: desk, the faint guide, mended pieces, loose pieces, the held one.
constexpr int kDeskOrder = -10;
constexpr int kGuideOrder = -5;
constexpr int kSnappedOrder = 0;
constexpr int kLooseOrder = 10;
// Above the loose pieces as long as a step has at most 30 of them: the last then draws at 39.
constexpr int kHeldOrder = 40;
constexpr engine::Color kGuideColor{1.0f, 1.0f, 1.0f, 0.28f};

void PlayHaptic(platform::HapticImpact impact) {
  if (const Haptics* haptics = ApplicationManager::haptics()) haptics->Play(impact);
}

engine::SpriteRenderer* RendererOf(engine::GameObject& piece) {
  return piece.GetComponent<engine::SpriteRenderer>();
}

}  // namespace

UI::UIViewType PuzzleMinigameManager::GetSubmenuType() const {
  return UI::UIViewType::Of<PuzzleMinigamePanel>();
}

std::string PuzzleMinigameManager::GetMinigameType() const {
  return std::string(MiniGameTypeName(MiniGameType::Puzzle));
}

void PuzzleMinigameManager::Init(int stepIndex) {
  AMinigameManager::Init(stepIndex);
  // Without an initialised application there is no config to ask, and the tuning's own default
  // applies.
  m_snappingDistance = ApplicationManager::isInitialized()
                           ? ApplicationManager::config()
                                 .game.minigames.Get<PuzzleTuning>(MiniGameType::Puzzle)
                                 .snappingDistance
                           : PuzzleTuning{}.snappingDistance;
  // Dropped before the board is rebuilt, since the old pieces are destroyed with it.
  m_selectedPart = nullptr;
  m_click = false;
  m_idleSeconds = 0.0f;
  m_hintsShown = 0;
  // The board is built even if the panel check below fails, but its pictures then stay blank,
  // because Assets() has no panel to ask.
  if (Step() != nullptr) BuildBoard(Step()->SettingsAs<PuzzleSettings>());
  if (attachedUI == nullptr) {
    engine::Log::Error("PuzzleMinigameManager - no puzzle panel to show the step on");
    return;
  }
  attachedUI->Init();
}

engine::Vec3 PuzzleMinigameManager::Centre() const {
  return Step() != nullptr ? Vec3{Step()->position.x, Step()->position.y, 0.0f} : Vec3{0.0f};
}

// ---------------------------------------------------------------- the board

void PuzzleMinigameManager::BuildBoard(const PuzzleSettings& settings) {
  // Takes the old places and pieces with it, as they are its children; both lists must be emptied
  // too, since they hold plain pointers.
  if (m_board != nullptr) engine::Object::Destroy(*m_board);
  m_parts.clear();
  m_allPieces.clear();
  m_board = &engine::GameObject::Create("PuzzleBoard", &GetTransform());
  m_board->GetTransform().SetPosition(Centre());
  engine::Transform& board = m_board->GetTransform();

  engine::GameObject& desk = engine::GameObject::Create("Desk", &board);
  auto& deskRenderer = desk.AddComponent<engine::SpriteRenderer>();
  deskRenderer.sprite = LoadPicture(kDeskPicture, kDeskWidth);
  deskRenderer.sortingOrder = kDeskOrder;

  // The whole picture, faint: where the pieces go.
  engine::GameObject& guide = engine::GameObject::Create("Guide", &board);
  guide.GetTransform().SetLocalPosition({settings.picturePosition.x, settings.picturePosition.y, 0.0f});
  auto& guideRenderer = guide.AddComponent<engine::SpriteRenderer>();
  guideRenderer.sprite = LoadPicture(settings.picture, settings.pictureSize.x);
  guideRenderer.color = kGuideColor;
  guideRenderer.sortingOrder = kGuideOrder;

  for (std::size_t i = 0; i < settings.pieces.size(); ++i) {
    const PuzzleSettings::Piece& authored = settings.pieces[i];
    // `place` is relative to the picture, `start` to the board. Example: a picture at (0, 1) and a
    // place of (-0.5, 0.5) put the slot at (-0.5, 1.5); a start of (1, -2) then gives the piece
    // the local position (1.5, -3.5).
    const Vec2 place = settings.picturePosition + authored.place;
    engine::GameObject& slot = engine::GameObject::Create("Place" + std::to_string(i), &board);
    slot.GetTransform().SetLocalPosition({place.x, place.y, 0.0f});
    engine::GameObject& piece = engine::GameObject::Create("Piece" + std::to_string(i), &slot.GetTransform());
    piece.SetTag(kPartTag);
    const Vec2 loose = authored.start - place;
    piece.GetTransform().SetLocalPosition({loose.x, loose.y, 0.0f});
    piece.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, authored.rotation});
    auto& renderer = piece.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = LoadPicture(authored.picture, authored.size.x);
    // Each loose piece gets its own order, so Select can tell which of two overlapping ones is on
    // top.
    renderer.sortingOrder = kLooseOrder + static_cast<int>(i);
    piece.AddComponent<engine::BoxCollider2D>().SetSize(authored.size);
    m_parts.push_back(&piece);
    m_allPieces.push_back(&piece);
  }
}

// The parent stays put while the piece is dragged, so this answer holds at any moment, for a
// snapped piece too. PuzzleAutoplay uses it as the target of its drags.
engine::Vec3 PuzzleMinigameManager::PlaceOf(const engine::GameObject& piece) const {
  const engine::Transform* place = piece.GetTransform().Parent();
  return place != nullptr ? place->Position() : piece.GetTransform().Position();
}

bool PuzzleMinigameManager::IsLoose(const engine::GameObject& piece) const {
  return std::find(m_parts.begin(), m_parts.end(), &piece) != m_parts.end();
}

// ---------------------------------------------------------------- touch

void PuzzleMinigameManager::UpdateManager() {
  UpdateHint();
  const bool down = InputManager::isMoving();
  // A touch goes through three stages: the first update with the finger down picks, later ones
  // drag, and the first without it releases. m_click stays set in between, so a touch that missed
  // cannot pick up a piece by sliding over it.
  if (down && m_selectedPart == nullptr && !m_click) {
    Select();
  } else if (down && m_selectedPart != nullptr) {
    DragSelected();
  } else if (!down) {
    // Release needs m_selectedPart, so it is cleared only afterwards.
    if (m_selectedPart != nullptr) Release();
    m_selectedPart = nullptr;
    m_click = false;
  }
}

void PuzzleMinigameManager::Select() {
  // One pick per touch: a touch that starts on nothing does nothing until the finger lifts.
  m_click = true;
  const Vec2 point = TouchWorldPoint();
  // Where loose pieces overlap, the finger takes the one drawn on top.
  engine::GameObject* top = nullptr;
  int topOrder = 0;
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(point)) {
    engine::GameObject& candidate = hit->GetGameObject();
    if (!candidate.CompareTag(kPartTag) || !IsLoose(candidate)) continue;
    const engine::SpriteRenderer* renderer = RendererOf(candidate);
    const int order = renderer != nullptr ? renderer->sortingOrder : 0;
    // On equal orders the first hit is kept.
    if (top == nullptr || order > topOrder) {
      top = &candidate;
      topOrder = order;
    }
  }
  if (top == nullptr) return;
  engine::GameObject& piece = *top;
  PlayHaptic(platform::HapticImpact::Light);
  UI::UISounds::PlayClickSound();
  m_selectedPart = &piece;
  engine::Transform& transform = piece.GetTransform();
  const Vec3 at = transform.Position();
  // Keeps the piece from jumping to the finger: picked at (1.2, 1.9), a piece at (1, 2) gets the
  // offset (-0.2, 0.1), which DragSelected adds to each new touch point.
  m_selectedOffset = Vec2{at.x, at.y} - point;
  // The tweens on a piece name it as their target, so this one call ends a drop or a hint wiggle
  // that is still running.
  engine::Tween::Kill(piece);
  engine::Tween::Scale(transform, kSelectedScale, kLiftSeconds).SetTarget(piece);
  // Release adds the same kLift back; the two must stay paired, or a piece would drift in depth
  // with each pick.
  transform.SetPosition({at.x, at.y, at.z - kLift});
  if (engine::SpriteRenderer* renderer = RendererOf(piece)) renderer->sortingOrder = kHeldOrder;
  m_idleSeconds = 0.0f;
}

void PuzzleMinigameManager::DragSelected() {
  engine::Transform& transform = m_selectedPart->GetTransform();
  const Vec2 wanted = TouchWorldPoint() + m_selectedOffset;
  // The box is the step's view: a piece can never be lost off the screen.
  const Vec3 centre = Centre();
  const float x = std::clamp(wanted.x, centre.x - kClampX, centre.x + kClampX);
  const float y = std::clamp(wanted.y, centre.y - kClampY, centre.y + kClampY);
  // Depth is kept as it is, so the piece stays lifted during the drag.
  transform.SetPosition({x, y, transform.Position().z});
}

void PuzzleMinigameManager::Release() {
  engine::GameObject& piece = *m_selectedPart;
  engine::Transform& transform = piece.GetTransform();
  const Vec3 local = transform.LocalPosition();
  // Depth is left out, since the piece is still lifted here. The limit itself does not count: with
  // a snapping distance of 0.5, a piece at (0.3, 0.4) is exactly 0.5 away and stays loose.
  if (glm::length(Vec2{local.x, local.y}) < m_snappingDistance) {
    Snap(piece);
    return;
  }
  engine::Tween::Kill(piece);
  engine::Tween::Scale(transform, 1.0f, kDropSeconds).SetTarget(piece);
  const Vec3 at = transform.Position();
  transform.SetPosition({at.x, at.y, at.z + kLift});
  if (engine::SpriteRenderer* renderer = RendererOf(piece)) {
    // Taken from m_allPieces because positions in m_parts shift as pieces are mended; the third
    // piece always returns to order 12.
    const auto index = std::find(m_allPieces.begin(), m_allPieces.end(), &piece) - m_allPieces.begin();
    renderer->sortingOrder = kLooseOrder + static_cast<int>(index);
  }
}

void PuzzleMinigameManager::Snap(engine::GameObject& piece) {
  engine::Transform& transform = piece.GetTransform();
  // Behind the loose pieces: the mended picture is the table they land on.
  transform.SetLocalPosition({0.0f, 0.0f, kLift});
  // The lift may still be running and would fight the new tween over the scale.
  engine::Tween::Kill(piece);
  engine::Tween::Scale(transform, 1.0f, kSnapSeconds).SetTarget(piece);
  engine::Tween::LocalRotate(transform, {0.0f, 0.0f, 0.0f}, kSnapSeconds).SetTarget(piece);
  if (engine::SpriteRenderer* renderer = RendererOf(piece)) renderer->sortingOrder = kSnappedOrder;
  const Vec3 place = PlaceOf(piece);
  WorldSparkRing::Spawn({place.x, place.y, 0.0f}, LoadPicture(kRingPicture, WorldSparkRing::kRingUnits),
                        LoadPicture(kSparkPicture, 0.3f), "PartSnapFX");
  PlayHaptic(platform::HapticImpact::Medium);
  UI::UISounds::PlayClickSound();
  // Must come before the empty check below; m_allPieces keeps the piece so that the order of the
  // others does not change.
  m_parts.erase(std::remove(m_parts.begin(), m_parts.end(), &piece), m_parts.end());
  // Fixed for good: it can no longer be picked up.
  piece.SetTag(kUntagged);
  if (auto* collider = piece.GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
  if (m_parts.empty()) Finish(true, 0.0f);
}

engine::Vec2 PuzzleMinigameManager::TouchWorldPoint() const {
  // Relative to the screen's centre, where the camera looks: the step's place
  // need not be the world's origin.
  Vec2 point = InputManager::cursorPosition();
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const Vec3 at = camera->GetTransform().Position();
    // A camera at (10, 0) turns a touch one unit right of the screen's centre into the world point
    // (11, 0).
    point += Vec2{at.x, at.y};
  }
  return point;
}

void PuzzleMinigameManager::UpdateHint() {
  // Holding a piece restarts the wait, so a hint comes only after kHintSeconds without one in
  // hand.
  if (m_parts.empty() || m_selectedPart != nullptr) {
    m_idleSeconds = 0.0f;
    return;
  }
  m_idleSeconds += engine::Time::DeltaTime();
  if (m_idleSeconds < kHintSeconds) return;
  // Starting over makes the hint repeat for as long as nothing is picked up.
  m_idleSeconds = 0.0f;
  // A stuck player sees a loose piece wiggle.
  engine::GameObject& piece = *m_parts.front();
  engine::Tween::PunchRotation(piece.GetTransform(), {0.0f, 0.0f, 12.0f}, 0.6f, 6, 0.5f).SetTarget(piece);
  ++m_hintsShown;
}

// ---------------------------------------------------------------- pictures

engine::AssetManager* PuzzleMinigameManager::Assets() const {
  return attachedUI != nullptr ? attachedUI->Assets() : nullptr;
}

float PuzzleMinigameManager::ScreenPixelsPerUnit() const {
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const float ppu = camera->PixelsPerUnit();
    if (ppu > 0.0f) return ppu;
  }
  // The screen's height shared over the full view height, twice the half-height: 960 pixels with a
  // view size of 5 would give 96 per unit.
  return static_cast<float>(engine::Camera::ScreenSize().y) / (2.0f * FXManager::kDefaultViewSize);
}

engine::Sprite PuzzleMinigameManager::LoadPicture(const std::string& path, float unitsWide) {
  // The width is part of the key because the same picture at another width needs its own raster
  // and scale.
  const std::string key = path + "@" + std::to_string(unitsWide);
  if (const auto found = m_pictures.find(key); found != m_pictures.end()) return found->second;
  engine::Sprite sprite;
  sprite.name = path;
  if (engine::AssetManager* assets = Assets()) {
    try {
      engine::SpriteSettings settings;
      // Rasterised at the size it is shown held up (a little larger), so it stays sharp.
      settings.width =
          std::max(8, static_cast<int>(unitsWide * kSelectedScale * ScreenPixelsPerUnit() + 0.5f));
      sprite = assets->LoadSprite(path, settings);
      // Derived from the width actually loaded, so the picture is `unitsWide` wide whatever its
      // raster: 200 pixels over 2 units make 100 per unit.
      sprite.pixelsPerUnit = sprite.PixelRect().width / unitsWide;
      sprite.name = path;
    } catch (const std::exception& error) {
      // One missing picture does not stop the step; the piece can still be dragged and snapped, as
      // its collider takes its size from the settings.
      engine::Log::Warning("PuzzleMinigameManager - " + path + " is not shown: " + error.what());
    }
  }
  // A blank sprite is stored as well, so a failed load is tried and logged once per key.
  m_pictures.emplace(key, sprite);
  return sprite;
}

}  // namespace Vantor
