/*
 * Builds the interrogation room in code and ties the two detectors to the player's choice.
 * SetSettings stores the step's data, and Init then tells the panel which side lies, builds the
 * room and starts both detectors with opposite roles. From there the detectors run by themselves
 * and call back for a beep when a spike starts, while the panel's onChoiceDone event ends the step
 * through OnChoiceDone. Pictures, clips and sound come from the asset manager reached through
 * attachedUI; without it the objects are still built, but bare.
 */
#include "minigames/lie_detector/LieDetectorSuspectMinigameManager.h"

#include <algorithm>
#include <exception>

#include "cases/FXManager.h"
#include "engine/animation/AnimationLoader.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/AnimationPauseRandomizer.h"
#include "minigames/common/MaterialBlink.h"
#include "minigames/common/RemoveAnimator.h"
#include "minigames/lie_detector/LieDetectorBehaviour.h"
#include "minigames/lie_detector/LieDetectorSuspectMinigamePanel.h"

namespace Vantor {

namespace {

using engine::Vec2;
using engine::Vec3;
using Panel = Scene::MainScene::UI::LieDetectorSuspectMinigamePanel;

constexpr const char* kFolder = "sprites/lie_detector/";
constexpr const char* kAnimations = "animations/lie_detector/";

// Drawing order: room, wall props, cables, chairs and suspects, machines and
// their traces, the lamp hanging in front.
constexpr int kRoomOrder = -100;
constexpr int kWallPropOrder = -50;
constexpr int kCableOrder = -5;
// A side uses four layers from here: chair 0, portrait 1, strap 2, sweat 3.
constexpr int kChairOrder = 0;
constexpr int kMachineOrder = 10;
constexpr int kLampOrder = 40;

// The pictures' own sizes (their SVG units) and where their parts sit.
constexpr float kRoomWidth = 1080.0f;
constexpr float kRoomWorldWidth = 5.625f;
constexpr float kChairSvgWidth = 300.0f;
constexpr float kChairSvgHeight = 400.0f;
constexpr float kMachineSvgWidth = 320.0f;
constexpr float kMachineSvgHeight = 250.0f;
constexpr float kPortraitSvg = 256.0f;

// In chair units (top-left origin): the portrait's centre and the cuffs.
constexpr Vec2 kPortraitCentre{150.0f, 150.0f};
constexpr Vec2 kCuffs[2] = {{28.0f, 256.0f}, {272.0f, 256.0f}};
// In machine units: the paper window's centre line, its ends, the pen's pivot.
constexpr Vec2 kPaperCentre{135.0f, 100.0f};
constexpr float kPaperLeft = 26.0f;
constexpr float kPenX = 232.0f;
constexpr Vec2 kPenPivot{282.0f, 100.0f};
// In portrait units: where the sweat runs down the brow, and the chest strap.
constexpr Vec2 kSweat[2] = {{94.0f, 78.0f}, {164.0f, 72.0f}};
constexpr float kStrapY = 242.0f;

// World units per SVG unit: 2.4 / 300 = 0.008 for the chair and 2.6 / 320 = 0.008125 for the
// machine. The portrait is drawn at the chair's scale, so its 256 units span 2.048 world units.
float ChairScale() { return LieDetectorSuspectMinigameManager::kChairWidth / kChairSvgWidth; }
float MachineScale() { return LieDetectorSuspectMinigameManager::kMachineWidth / kMachineSvgWidth; }
float PortraitWorld() { return kPortraitSvg * ChairScale(); }

// From a picture's top-left units to world units from its centre.
Vec3 FromCentre(Vec2 point, float width, float height, float scale) {
  // Y is flipped because SVG counts downward. The paper centre (135, 100) on the 320 by 250
  // machine gives (-25, 25) units, or about (-0.203, 0.203) in world units.
  return {(point.x - width / 2.0f) * scale, (height / 2.0f - point.y) * scale, 0.0f};
}

engine::GameObject& Child(engine::Transform& parent, const char* name, Vec3 at) {
  engine::GameObject& object = engine::GameObject::Create(name, &parent);
  object.GetTransform().SetLocalPosition(at);
  return object;
}

}  // namespace

// Takes effect at the next Init; a room already built is not changed. Index 0 is the left suspect,
// as in m_detectors and m_sweatFX.
void LieDetectorSuspectMinigameManager::SetSettings(const LieDetectorSettings& settings) {
  m_isLeftSuspect = settings.isLeftSuspect;
  m_suspects = {settings.leftSuspect, settings.rightSuspect};
  m_room = settings.room;
  m_propSettings = settings.props;
}

UI::UIViewType LieDetectorSuspectMinigameManager::GetSubmenuType() const {
  return UI::UIViewType::Of<Panel>();
}

std::string LieDetectorSuspectMinigameManager::GetMinigameType() const {
  return std::string(MiniGameTypeName(MiniGameType::LieDetector));
}

void LieDetectorSuspectMinigameManager::Awake() {
  // The callback holds this, so OnDestroy has to drop the subscription before the manager goes
  // away.
  m_choiceDone = Panel::onChoiceDone.Subscribe([this](bool culpritFound) { OnChoiceDone(culpritFound); });
}

void LieDetectorSuspectMinigameManager::OnDestroy() {
  AMinigameManager::OnDestroy();
  m_choiceDone.Reset();
}

void LieDetectorSuspectMinigameManager::Init(int stepIndex) {
  AMinigameManager::Init(stepIndex);
  if (attachedUI != nullptr) {
    attachedUI->Init(m_isLeftSuspect);
  } else {
    engine::Log::Error("LieDetectorSuspectMinigameManager - no lie-detector panel to show the step on");
  }
  // Must come before the lines below, because BuildSide fills m_detectors and m_sweatFX. Passing
  // the flag to one side and its negation to the other gives exactly one liar.
  BuildScene();
  m_detectors[0]->Init(m_isLeftSuspect);
  m_detectors[1]->Init(!m_isLeftSuspect);
  m_sweatFX[0]->SetActive(m_isLeftSuspect);
  m_sweatFX[1]->SetActive(!m_isLeftSuspect);
  GetGameObject().SetActive(true);
  m_isInitialized = true;
}

// The m_isInitialized test also turns away a choice that arrives before Init has built the room.
void LieDetectorSuspectMinigameManager::OnChoiceDone(bool culpritFound) {
  // Every lie-detector step of a case hears the panel; only the one being
  // played answers.
  if (!m_isInitialized || !GetGameObject().ActiveInHierarchy()) return;
  Finish(culpritFound, 0.0f);
}

// ---------------------------------------------------------------- the room

void LieDetectorSuspectMinigameManager::BuildScene() {
  // A second Init replaces the room. The prop pointers belong to the old one, so they are cleared
  // with it; the sweat and detector pointers are overwritten by BuildSide.
  if (m_scene != nullptr) engine::Object::Destroy(*m_scene);
  m_props.clear();
  m_scene = &engine::GameObject::Create("LieDetectorRoom", &GetTransform());
  // Without a step the room stands at the origin. The step's z is dropped so that depth is left to
  // the sorting orders.
  const Vec3 place = Step() != nullptr ? Step()->position : Vec3{0.0f};
  m_scene->GetTransform().SetPosition({place.x, place.y, 0.0f});

  engine::GameObject& room = Child(m_scene->GetTransform(), "Room", {0.0f, 0.0f, 0.0f});
  AddPicture(room, m_room, kRoomWidth, kRoomWorldWidth, kRoomOrder);
  for (int side = 0; side < kSideCount; ++side) BuildSide(side);
  for (const auto& prop : m_propSettings) BuildProp(prop);

  m_beep = &m_scene->AddComponent<engine::AudioSource>();
  // Quiet: a cue to look, not an alarm.
  m_beep->SetVolume(0.35f);
  if (engine::AssetManager* assets = Assets()) m_beep->SetClip(assets->Resolve(kBeepSound));
}

void LieDetectorSuspectMinigameManager::BuildSide(int side) {
  const float x = side == 0 ? -kColumnX : kColumnX;
  engine::Transform& scene = m_scene->GetTransform();
  const char* names[kSideCount] = {"LeftSuspect", "RightSuspect"};

  // The chair, the suspect's portrait in its backrest, the chest strap.
  engine::GameObject& chair = Child(scene, names[side], {x, kChairY, 0.0f});
  AddPicture(chair, std::string(kFolder) + "chair.svg", kChairSvgWidth, kChairWidth, kChairOrder);
  // The portrait centre lies 50 units above the chair's middle, which is 0.4 world units up.
  const Vec3 portraitAt = FromCentre(kPortraitCentre, kChairSvgWidth, kChairSvgHeight, ChairScale());
  engine::GameObject& portrait = Child(chair.GetTransform(), "Portrait", portraitAt);
  AddPicture(portrait, m_suspects[static_cast<std::size_t>(side)], kPortraitSvg, PortraitWorld(),
             kChairOrder + 1);
  const float portraitScale = PortraitWorld() / kPortraitSvg;
  engine::GameObject& strap = Child(portrait.GetTransform(), "Strap",
                                    FromCentre({128.0f, kStrapY}, kPortraitSvg, kPortraitSvg, portraitScale));
  AddPicture(strap, std::string(kFolder) + "strap.svg", kPortraitSvg, PortraitWorld(), kChairOrder + 2);

  // The sweat, shown on the liar only: drops that run down the brow, each in
  // its own time.
  engine::GameObject& sweat = Child(portrait.GetTransform(), "SweatFX", {0.0f, 0.0f, 0.0f});
  for (const Vec2 at : kSweat) {
    // The outer object holds the place on the brow and the inner one starts at local zero, so a
    // clip that sets the drop's local position moves it relative to the brow.
    engine::GameObject& place =
        Child(sweat.GetTransform(), "Drop", FromCentre(at, kPortraitSvg, kPortraitSvg, portraitScale));
    engine::GameObject& drop = Child(place.GetTransform(), "Sweat", {0.0f, 0.0f, 0.0f});
    AddPicture(drop, std::string(kFolder) + "sweat.svg", 40.0f, 0.16f, kChairOrder + 3);
    Animate(drop, "sweat_drip");
    drop.AddComponent<Scene::MainScene::AnimationPauseRandomizer>();
  }
  // Both sides get sweat; Init then switches it on for the liar and off for the other.
  m_sweatFX[static_cast<std::size_t>(side)] = &sweat;

  // The detector on its table, dropping into place once.
  engine::GameObject& machine =
      Child(scene, side == 0 ? "LeftDetector" : "RightDetector", {x, kMachineY, 0.0f});
  AddPicture(machine, std::string(kFolder) + "machine.svg", kMachineSvgWidth, kMachineWidth, kMachineOrder);
  const float ms = MachineScale();
  engine::GameObject& paper = Child(machine.GetTransform(), "Paper",
                                    FromCentre(kPaperCentre, kMachineSvgWidth, kMachineSvgHeight, ms));
  engine::GameObject& pivot =
      Child(machine.GetTransform(), "Needle", FromCentre(kPenPivot, kMachineSvgWidth, kMachineSvgHeight, ms));
  // The arm's picture: 100 units with its pivot 88 from the left, 84 to the tip.
  const float armWorld = (kPenPivot.x - kPenX) / 84.0f * 100.0f * ms;
  // The arm is sized so that its tip reaches the pen: pivot to pen is 50 machine units, which must
  // equal 84 of the picture's 100, giving a width of about 0.484 world units. The pivot at 0.88
  // puts the joint on the object's origin, the point AimNeedle turns it about.
  AddPicture(pivot, std::string(kFolder) + "needle.svg", 100.0f, armWorld, kMachineOrder + 3, {0.88f, 0.5f});
  auto& detector = machine.AddComponent<LieDetectorBehaviour>();
  // Pen and tail are measured from the paper's centre: about 0.788 and -0.886 world units. At the
  // scroll speed of 0.5 a mark therefore stays in view for about 3.35 s.
  detector.Setup(paper.GetTransform(), (kPenX - kPaperCentre.x) * ms, (kPaperLeft - kPaperCentre.x) * ms,
                 &pivot.GetTransform(), kMachineOrder + 1);
  detector.SetOnSpike([this] { Beep(); });
  m_detectors[static_cast<std::size_t>(side)] = &detector;
  machine.AddComponent<RemoveAnimator>();
  Animate(machine, "machine_drop_in");

  // The leads from both cuffs down to the machine, sagging a little.
  const Vec3 chairAt = chair.GetTransform().Position();
  // The cable ends are worked out once, here, so the leads do not follow a chair or machine that
  // moves later.
  const Vec3 machineTop = machine.GetTransform().Position() + Vec3{0.0f, kMachineSvgHeight / 2.0f * ms, 0.0f};
  for (int cuff = 0; cuff < 2; ++cuff) {
    engine::GameObject& cable = Child(scene, "Cable", {0.0f, 0.0f, 0.0f});
    auto& line = cable.AddComponent<engine::LineRenderer>();
    const Vec3 from = chairAt + FromCentre(kCuffs[cuff], kChairSvgWidth, kChairSvgHeight, ChairScale());
    const Vec3 to = machineTop + Vec3{(cuff == 0 ? -0.5f : 0.5f), -0.05f, 0.0f};
    // For the left cuff, measured from the room's place, the ends are at y 0.402 and -0.884. Their
    // midpoint is -0.241, and the sag lowers it to -0.361.
    const Vec3 middle = (from + to) * 0.5f + Vec3{0.0f, -0.12f, 0.0f};
    line.SetPositions({from, middle, to});
    line.startWidth = line.endWidth = 0.035f;
    line.SetColor(engine::Color::FromRgba8(0x2b, 0x2d, 0x42));
    line.sortingOrder = kCableOrder;
  }
}

// Each case adds just its outermost object to m_props, so the list lines up with the settings by
// index.
void LieDetectorSuspectMinigameManager::BuildProp(const LieDetectorSettings::Prop& prop) {
  engine::Transform& scene = m_scene->GetTransform();
  const Vec3 at{prop.position.x, prop.position.y, 0.0f};
  // The scale goes into picture widths and not into the transform, so offsets of child objects
  // have to be multiplied by it as well, as the glow's is.
  const float s = prop.scale;
  switch (prop.kind) {
    case LieDetectorSettings::PropKind::Lamp: {
      // Hung by its cord: the pivot is the top of the picture.
      engine::GameObject& lamp = Child(scene, "Lamp", at);
      AddPicture(lamp, std::string(kFolder) + "lamp.svg", 240.0f, 0.9f * s, kLampOrder, {0.5f, 1.0f});
      Animate(lamp, "lamp_swing");
      lamp.AddComponent<Scene::MainScene::AnimationPauseRandomizer>();
      m_props.push_back(&lamp);
      return;
    }
    case LieDetectorSettings::PropKind::Clock: {
      engine::GameObject& clock = Child(scene, "Clock", at);
      AddPicture(clock, std::string(kFolder) + "clock.svg", 200.0f, 0.8f * s, kWallPropOrder);
      // The hand is a child of its own so that it can turn while the face stays still. Equal
      // declared and shown widths keep the two pictures in register at any scale.
      engine::GameObject& hand = Child(clock.GetTransform(), "SecondHand", {0.0f, 0.0f, 0.0f});
      AddPicture(hand, std::string(kFolder) + "clock_hand.svg", 200.0f, 0.8f * s, kWallPropOrder + 1);
      Animate(hand, "clock_tick");
      m_props.push_back(&clock);
      return;
    }
    case LieDetectorSettings::PropKind::Light: {
      engine::GameObject& light = Child(scene, "RecordingLight", at);
      AddPicture(light, std::string(kFolder) + "light.svg", 120.0f, 0.45f * s, kWallPropOrder);
      engine::GameObject& glow = Child(light.GetTransform(), "Glow", {0.0f, 0.03f * s, 0.0f});
      auto& renderer =
          AddPicture(glow, std::string(kFolder) + "light_glow.svg", 240.0f, 0.9f * s, kWallPropOrder + 1);
      // Every light gets a material of its own, shared between its renderer and its blink, so the
      // blinking does not reach other sprites.
      renderer.material = std::make_shared<engine::Material>("RecordingLight");
      auto& blink = glow.AddComponent<MaterialBlink>();
      blink.SetMaterial(renderer.material);
      blink.SetSpeed(0.8f);
      m_props.push_back(&light);
      return;
    }
  }
}

void LieDetectorSuspectMinigameManager::Animate(engine::GameObject& object, const char* clip) {
  engine::AssetManager* assets = Assets();
  if (assets == nullptr) return;
  try {
    // The controller is loaded before the Animator is added, so a failed load leaves the object
    // without one. A clip named "clock_tick" is looked up as
    // animations/lie_detector/clock_tick_controller.json.
    auto controller = engine::AnimationLoader::LoadController(
        assets->Resolve(std::string(kAnimations) + clip + "_controller.json"));
    object.AddComponent<engine::Animator>().SetController(std::move(controller));
  } catch (const std::exception& error) {
    // Decoration: the room stays still rather than the step failing.
    engine::Log::Warning(std::string("LieDetectorSuspectMinigameManager - ") + clip +
                         " does not play: " + error.what());
  }
}

// Always returns a renderer, even when there is no picture or loading fails, so callers can go on
// to use it, as the glow does for its material. unitsWide must be above zero because it is a
// divisor below.
engine::SpriteRenderer& LieDetectorSuspectMinigameManager::AddPicture(engine::GameObject& object,
                                                                      const std::string& picture,
                                                                      float declaredWidth, float unitsWide,
                                                                      int order, Vec2 pivot) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sortingOrder = order;
  engine::AssetManager* assets = Assets();
  if (assets == nullptr || picture.empty()) return renderer;
  try {
    engine::SpriteSettings settings;
    // Rasterised at the size it is shown, so it stays sharp on any screen.
    settings.width = std::max(4, static_cast<int>(unitsWide * ScreenPixelsPerUnit() + 0.5f));
    // Counted in the picture's declared units, not in raster pixels: the chair gives 300 / 2.4 =
    // 125. The raster width above depends on the screen instead; at 192 pixels per unit the chair
    // would be 461 pixels wide.
    settings.pixelsPerUnit = declaredWidth / unitsWide;
    settings.pivot = pivot;
    renderer.sprite = assets->LoadSprite(picture, settings);
  } catch (const std::exception& error) {
    engine::Log::Warning("LieDetectorSuspectMinigameManager - " + picture + " is not shown: " + error.what());
  }
  return renderer;
}

void LieDetectorSuspectMinigameManager::Beep() {
  // Counts spikes even when there is no sound to play, and Init does not reset it. Just the liar's
  // detector gets here, since the innocent routine never turns hot.
  ++m_beeps;
  if (m_beep != nullptr && Assets() != nullptr) m_beep->Play();
}

engine::AssetManager* LieDetectorSuspectMinigameManager::Assets() const {
  return attachedUI != nullptr ? attachedUI->Assets() : nullptr;
}

float LieDetectorSuspectMinigameManager::ScreenPixelsPerUnit() const {
  // Read while the room is being built, so a later change of zoom does not redraw the pictures at
  // a new size. With no main camera, or one that reports no usable scale, the screen height is
  // divided by twice the default view size, treating that size as half the visible height.
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const float ppu = camera->PixelsPerUnit();
    if (ppu > 0.0f) return ppu;
  }
  return static_cast<float>(engine::Camera::ScreenSize().y) / (2.0f * FXManager::kDefaultViewSize);
}

}  // namespace Vantor
