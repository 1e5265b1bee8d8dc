/*
 * Builds the room of one Collect step and turns touches in it into picked clues or shaken decoys.
 * Init builds the room first, then hands the clue pictures to the panel and listens for its signal
 * that the collecting is done, which finishes the step as won. On each update the hint clock runs
 * before the touch is read. A clue is known by its index in m_clues throughout, and picks leave
 * that list untouched, so the same number stays valid for the panel. Pictures come through a cache
 * and use the panel's asset manager.
 */
#include "minigames/collect/CollectMinigameManager.h"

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
#include "minigames/collect/CollectMinigamePanel.h"
#include "minigames/collect/FakeClue.h"
#include "minigames/common/WorldSparkRing.h"
#include "root/ApplicationManager.h"
#include "root/Haptics.h"
#include "ui/UISounds.h"

namespace Vantor {

namespace {

using engine::Vec3;
using Scene::MainScene::UI::CollectMinigamePanel;

// The room fills the view with a little to spare at the edges.
constexpr float kBackdropWidth = 5.8f;
constexpr int kBackdropOrder = -10;
constexpr const char* kRingPicture = "sprites/fx/tap_ring.svg";
constexpr const char* kSparkPicture = "sprites/fx/spark.svg";

void PlayHaptic(platform::HapticImpact impact) {
  if (const Haptics* haptics = ApplicationManager::haptics()) haptics->Play(impact);
}

}  // namespace

UI::UIViewType CollectMinigameManager::GetSubmenuType() const {
  return UI::UIViewType::Of<CollectMinigamePanel>();
}

std::string CollectMinigameManager::GetMinigameType() const {
  return std::string(MiniGameTypeName(MiniGameType::Collect));
}

void CollectMinigameManager::Init(int stepIndex) {
  AMinigameManager::Init(stepIndex);
  m_click = false;
  m_idleSeconds = 0.0f;
  m_hintsShown = 0;
  if (Step() != nullptr) BuildRoom(Step()->SettingsAs<CollectSettings>());
  // The room already stands at this point, but without a panel no subscription is made.
  if (attachedUI == nullptr) {
    engine::Log::Error("CollectMinigameManager - no collect panel to show the slots on");
    return;
  }
  // BuildRoom must have run by now, as it fills m_cluePictures in the same order as m_clues; Pick
  // later passes the panel an index into that order.
  attachedUI->Init(m_cluePictures);
  m_cluesCollected =
      CollectMinigamePanel::onCluesCollected.Subscribe([this](float delay) { OnCluesCollected(delay); });
}

void CollectMinigameManager::OnDestroy() {
  // The handler captures this, so the subscription must not outlive the manager.
  m_cluesCollected.Reset();
  AMinigameManager::OnDestroy();
}

void CollectMinigameManager::OnCluesCollected(float delay) {
  // Every Collect step of the case listens; only the one being played is done.
  if (!GetGameObject().ActiveInHierarchy()) return;
  Finish(true, delay);
}

// ---------------------------------------------------------------- the room

void CollectMinigameManager::BuildRoom(const CollectSettings& settings) {
  // A repeated Init replaces the room: the items are children of the old one, and the lists are
  // emptied so that indices start at 0 again.
  if (m_room != nullptr) engine::Object::Destroy(*m_room);
  m_clues.clear();
  m_cluePictures.clear();
  m_decoys.clear();
  m_room = &engine::GameObject::Create("CollectRoom", &GetTransform());
  const Vec3 place = Step() != nullptr ? Step()->position : Vec3{0.0f};
  // Only x and y of the step's position count; the room is kept at depth 0.
  m_room->GetTransform().SetPosition({place.x, place.y, 0.0f});

  engine::GameObject& backdrop = engine::GameObject::Create("Backdrop", &m_room->GetTransform());
  auto& backdropRenderer = backdrop.AddComponent<engine::SpriteRenderer>();
  backdropRenderer.sprite = LoadPicture(settings.backdrop, kBackdropWidth);
  backdropRenderer.sortingOrder = kBackdropOrder;

  // Clues first: where a decoy overlaps a clue, the tap finds the clue.
  int order = 0;
  // The order counter runs on from clues to decoys, giving each item its own: two clues and one
  // decoy get 1, 2 and 3, all above the backdrop's -10.
  for (std::size_t i = 0; i < settings.clues.size(); ++i) {
    engine::GameObject& clue = AddItem(settings.clues[i], "Clue" + std::to_string(i), ++order);
    clue.SetTag(kClueTag);
    m_clues.emplace_back(clue.GetComponent<engine::SpriteRenderer>());
    m_cluePictures.push_back(settings.clues[i].picture);
  }
  for (std::size_t i = 0; i < settings.decoys.size(); ++i) {
    engine::GameObject& decoy = AddItem(settings.decoys[i], "Decoy" + std::to_string(i), ++order);
    decoy.SetTag(FakeClue::kTag);
    m_decoys.push_back(&decoy.AddComponent<FakeClue>());
  }
}

engine::GameObject& CollectMinigameManager::AddItem(const CollectSettings::Item& item,
                                                    const std::string& name, int order) {
  engine::GameObject& object = engine::GameObject::Create(name, &m_room->GetTransform());
  // Decoys share this layer with the clues, so one touch query covers both and the tag tells them
  // apart.
  object.SetLayer(kClueLayer);
  object.GetTransform().SetLocalPosition({item.position.x, item.position.y, 0.0f});
  object.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, item.rotation});
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = LoadPicture(item.picture, item.size);
  renderer.sortingOrder = order;
  // The objects are drawn on square canvases: the touch area is the whole square.
  object.AddComponent<engine::BoxCollider2D>().SetSize({item.size, item.size});
  return object;
}

// ---------------------------------------------------------------- touch

void CollectMinigameManager::UpdateManager() {
  // During a fade neither the hint clock nor the touch moves on, and m_click keeps its value.
  if (FXManager::IsFading()) return;
  UpdateHint();
  if (!InputManager::isMoving()) {
    m_click = false;
    return;
  }
  // One action per touch.
  if (m_click) return;
  if (engine::Collider2D* hit = engine::Physics2D::OverlapPoint(TouchWorldPoint(), m_clueLayer)) {
    engine::GameObject& object = hit->GetGameObject();
    if (object.CompareTag(FakeClue::kTag)) {
      PlayHaptic(platform::HapticImpact::Medium);
      UI::UISounds::PlayClickSound();
      if (auto* fake = object.GetComponent<FakeClue>()) fake->Shake();
    } else {
      PlayHaptic(platform::HapticImpact::Light);
      // The index is -1 for a clue that is already going; the touch is then used up like a miss.
      const int index = RemainingIndexOf(object);
      if (index >= 0) {
        // The touch stays open: a second clue lying under this one is picked
        // on the next frame, once this one is gone.
        Pick(index, object);
        return;
      }
    }
  }
  // A miss or a decoy closes the touch until the finger lifts, so sliding from an empty spot onto
  // a clue picks nothing.
  m_click = true;
}

void CollectMinigameManager::Pick(int index, engine::GameObject& object) {
  // Read before the clue is handed over or destroyed: ClueCentre returns the origin for a clue
  // that is gone, and the sparks would appear there.
  const Vec3 centre = ClueCentre(index);
  m_idleSeconds = 0.0f;
  UI::UISounds::PlayClickSound();
  if (attachedUI != nullptr) {
    attachedUI->CollectClue(*m_clues[static_cast<std::size_t>(index)], index);
  } else {
    object.Destroy();
  }
  WorldSparkRing::Spawn({centre.x, centre.y, 0.0f}, LoadPicture(kRingPicture, WorldSparkRing::kRingUnits),
                        LoadPicture(kSparkPicture, 0.3f), "GoodClueFX");
}

int CollectMinigameManager::RemainingIndexOf(const engine::GameObject& object) const {
  for (std::size_t i = 0; i < m_clues.size(); ++i) {
    // The remaining check comes first because the handle may no longer point to anything.
    if (IsClueRemaining(static_cast<int>(i)) && &m_clues[i]->GetGameObject() == &object)
      return static_cast<int>(i);
  }
  return -1;
}

// A clue stops counting as soon as its object is marked for destruction, even while the handle
// still resolves. An index out of range is simply not remaining.
bool CollectMinigameManager::IsClueRemaining(int index) const {
  if (index < 0 || index >= ClueCount()) return false;
  const engine::SpriteRenderer* clue = m_clues[static_cast<std::size_t>(index)].Get();
  return clue != nullptr && !clue->GetGameObject().IsDestroying();
}

int CollectMinigameManager::RemainingClueCount() const {
  int count = 0;
  for (int i = 0; i < ClueCount(); ++i) count += IsClueRemaining(i) ? 1 : 0;
  return count;
}

engine::Vec3 CollectMinigameManager::ClueCentre(int index) const {
  if (!IsClueRemaining(index)) return Vec3{0.0f};
  return m_clues[static_cast<std::size_t>(index)]->GetTransform().Position();
}

engine::Vec2 CollectMinigameManager::TouchWorldPoint() const {
  // The finger is read relative to the screen's centre, where the camera looks.
  engine::Vec2 point = InputManager::cursorPosition();
  // The camera's position shifts the point into the room: a finger at (1, -2) with the camera at
  // (10, 0) gives (11, -2).
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const Vec3 at = camera->GetTransform().Position();
    point += engine::Vec2{at.x, at.y};
  }
  return point;
}

void CollectMinigameManager::UpdateHint() {
  // With nothing left to find, the idle clock stops too.
  if (RemainingClueCount() == 0) return;
  m_idleSeconds += engine::Time::DeltaTime();
  if (m_idleSeconds < kHintSeconds) return;
  m_idleSeconds = 0.0f;
  // A stuck player sees one of the clues they have not found twitch.
  for (int i = 0; i < ClueCount(); ++i) {
    // The lowest remaining index is chosen, so the same clue twitches at each hint until it is
    // picked.
    if (!IsClueRemaining(i)) continue;
    engine::Transform& clue = m_clues[static_cast<std::size_t>(i)]->GetTransform();
    engine::Tween::PunchScale(clue, {0.25f, 0.25f, 0.0f}, 0.6f, 4, 0.5f).SetTarget(clue.GetGameObject());
    ++m_hintsShown;
    return;
  }
}

// ---------------------------------------------------------------- pictures

engine::AssetManager* CollectMinigameManager::Assets() const {
  return attachedUI != nullptr ? attachedUI->Assets() : nullptr;
}

float CollectMinigameManager::ScreenPixelsPerUnit() const {
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const float ppu = camera->PixelsPerUnit();
    if (ppu > 0.0f) return ppu;
  }
  // Without a usable camera scale, the screen height is divided by the full view height, twice the
  // view size: 1920 pixels over a size of 5 would give 192 per unit.
  return static_cast<float>(engine::Camera::ScreenSize().y) / (2.0f * FXManager::kDefaultViewSize);
}

engine::Sprite CollectMinigameManager::LoadPicture(const std::string& path, float unitsWide) {
  // The width is part of the key because one picture shown at two sizes needs two rasters.
  const std::string key = path + "@" + std::to_string(unitsWide);
  if (const auto found = m_pictures.find(key); found != m_pictures.end()) return found->second;
  engine::Sprite sprite;
  sprite.name = path;
  if (engine::AssetManager* assets = Assets()) {
    try {
      engine::SpriteSettings settings;
      // Rasterised at the size it is shown, so it stays sharp on any screen.
      settings.width = std::max(8, static_cast<int>(unitsWide * ScreenPixelsPerUnit() + 0.5f));
      sprite = assets->LoadSprite(path, settings);
      // Taken from the width actually loaded, so the sprite spans unitsWide whatever the raster
      // size: 580 pixels over 5.8 units gives 100.
      sprite.pixelsPerUnit = sprite.PixelRect().width / unitsWide;
      // The loaded sprite replaced the whole value, including the name set above.
      sprite.name = path;
    } catch (const std::exception& error) {
      // A failed load is not fatal: the item keeps its touch area and can still be tapped.
      engine::Log::Warning("CollectMinigameManager - " + path + " is not shown: " + error.what());
    }
  }
  // A blank sprite is stored as well, so a picture that fails is tried and warned about once per
  // key.
  m_pictures.emplace(key, sprite);
  return sprite;
}

}  // namespace Vantor
