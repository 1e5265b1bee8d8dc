/*
 * Runs the chalk step: Init copies the settings, builds the scene in code and samples the outline
 * into m_positions, and drawing then lays those points one at a time. m_currentPosition counts the
 * points laid and m_nextPosition is the one to come; DrawNextPoint moves both on, for the part
 * drawn at the start as well as for the player. The last point calls End, which lifts the shape,
 * shows the object and finishes the step. Pictures and sounds come through the attached panel's
 * asset manager; without it the scene stays blank and silent, but the logic still runs.
 */
#include "minigames/draw_body/DrawMinigameManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "cases/FXManager.h"
#include "engine/animation/AnimationLoader.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "input/InputManager.h"
#include "minigames/draw_body/DrawBodySettings.h"
#include "minigames/draw_body/DrawMinigamePanel.h"

namespace Vantor {

namespace {

using engine::Vec2;
using engine::Vec3;
using Panel = Scene::MainScene::UI::DrawMinigamePanel;

constexpr const char* kAnimations = "animations/draw_body/";
constexpr const char* kChalk = "sprites/draw_body/chalk.svg";
constexpr const char* kGuideDot = "sprites/draw_body/guide_dot.svg";
constexpr const char* kTool = "sprites/draw_body/chalk_tool.svg";
constexpr const char* kDust = "sprites/draw_body/dust.svg";

// Drawing order: floor, shape, guide, chalk line, the object found, the
// burst, the chalk stick.
constexpr int kFloorOrder = -10;
constexpr int kShapeOrder = -5;
constexpr int kGuideOrder = 0;
constexpr int kLineOrder = 1;
constexpr int kWeaponOrder = 3;
constexpr int kBurstOrder = 4;
constexpr int kToolOrder = 6;

// The pictures' declared sizes.
constexpr float kScenePixels = 540.0f;
constexpr float kWeaponPixels = 256.0f;
constexpr float kToolPixels = 160.0f;
// The floor overfills the view a little, so a wider screen shows no edge.
constexpr float kFloorWidth = 6.2f;
// The chalk stick's tip: the bottom-left corner of its picture.
constexpr Vec2 kToolTip{14.0f / 160.0f, 14.0f / 160.0f};
// The dotted guide: faint, wider than the chalk so the line covers it.
constexpr float kGuideWidth = 0.25f;
// World units from one guide dot to the next; also the size at which the dot is loaded.
constexpr float kGuideSpacing = 0.3f;
constexpr engine::Color kGuideColor = engine::Color::FromRgba8(0xff, 0xff, 0xff, 0x99);
// One repeat of the chalk's grain: its picture is four times as long as wide.
constexpr float kGrainRepeats = 4.0f;

}  // namespace

UI::UIViewType DrawMinigameManager::GetSubmenuType() const { return UI::UIViewType::Of<Panel>(); }

std::string DrawMinigameManager::GetMinigameType() const {
  return std::string(MiniGameTypeName(MiniGameType::DrawBody));
}

// Gives an empty sprite when the step has no object or is set not to reveal it, so there is no
// clue to show.
engine::Sprite DrawMinigameManager::GetClueSprite() const {
  if (!m_revealWeapon || m_weaponPicture.empty()) return {};
  return m_weaponSprite;
}

// Needs a built scene: the pointer is set in BuildTool, during Init.
engine::Transform& DrawMinigameManager::DrawPoint() const { return m_drawPoint->GetTransform(); }

engine::Transform& DrawMinigameManager::WeaponPicture() const { return m_weaponRenderer->GetTransform(); }

Vec3 DrawMinigameManager::Place() const {
  // Without a step the scene sits at the origin. The step's own depth is dropped, so everything is
  // laid out at z = 0.
  const Vec3 place = Step() != nullptr ? Step()->position : Vec3{0.0f};
  return {place.x, place.y, 0.0f};
}

// ---------------------------------------------------------------- start

void DrawMinigameManager::Init(int stepIndex) {
  AMinigameManager::Init(stepIndex);
  // Cleared before anything is rebuilt, so a repeated Init starts as a fresh step.
  m_isInitialized = false;
  m_isComplete = false;
  m_scratching = false;
  if (Step() != nullptr) ReadSettings(Step()->SettingsAs<DrawBodySettings>());
  // Comes after the settings, whose pictures and object position it uses, and before SamplePath,
  // which needs the guide line made here.
  BuildScene();
  if (attachedUI != nullptr) {
    attachedUI->Init();
  } else {
    engine::Log::Error("DrawMinigameManager - no chalk panel to show the step on");
  }
  m_toolContainer->SetActive(true);

  SamplePath();
  const int n = static_cast<int>(m_positions.size()) - 1;
  // The index of the last point already in chalk. With 333 steps and a share of 0.5, 166.5 is
  // floored to 166, and DrawStart lays points 0 to 166, which is 167 of 334.
  const int k = static_cast<int>(std::floor(m_initialCompltetionPercent * static_cast<float>(n)));
  m_currentPosition = 0;
  // There is a first point to read, because SamplePath makes at least two.
  m_nextPosition = m_positions.front();
  DrawStart(k);
  // Set last, so neither UpdateManager nor the autoplay draws on a half-built step.
  m_isInitialized = true;
  // The hint shows until the player first puts a finger down.
  m_idleSeconds = kHintAfterSeconds;
  if (attachedUI != nullptr) attachedUI->SetHintVisible(!m_isComplete);
  // The renderer gets its sprite only if the picture loaded; otherwise it stays empty and the
  // object's turn shows nothing.
  if (m_weaponSprite.texture) m_weaponRenderer->sprite = m_weaponSprite;
}

void DrawMinigameManager::ReadSettings(const DrawBodySettings& settings) {
  std::vector<Vec3> controls;
  controls.reserve(settings.path.size());
  // The outline is authored flat; its points enter the spline at z = 0, relative to the step's
  // place.
  for (const Vec2 point : settings.path) controls.emplace_back(point.x, point.y, 0.0f);
  m_spline = engine::BezierSpline(std::move(controls));
  m_floorPicture = settings.floor;
  m_shapePicture = settings.shape;
  m_weaponPicture = settings.weapon;
  m_weaponPosition = settings.weaponPosition;
  m_weaponRotation = settings.weaponRotation;
  m_revealWeapon = settings.revealWeapon;
  m_initialCompltetionPercent = settings.initialCompletion;
}

void DrawMinigameManager::SamplePath() {
  // Even steps along the outline's length, so the chalk keeps one pace on
  // long straight runs and tight turns alike. With the default step: 333
  // steps, 334 points, the last just short of the end when 1 / step is not
  // whole.
  const int n = std::max(1, static_cast<int>(std::floor(1.0f / m_speed)));
  // The place is added to each sample, so m_positions holds world points that the tool, the lines
  // and the autoplay can use as they are.
  const Vec3 place = Place();
  m_positions.clear();
  m_positions.reserve(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i)
    m_positions.push_back(place + m_spline.PointAtLength(m_speed * static_cast<float>(i)));
  // Guide and chalk run through the same points, which is why the chalk covers the dots exactly.
  m_guide->SetPositions(m_positions);
}

void DrawMinigameManager::DrawStart(int initialPositionCount) {
  m_line->points.clear();
  m_line->points.reserve(m_positions.size());
  // The bound is inclusive: a count of 0 still lays the first point and so puts the tool at the
  // outline's start. With a start share below 1 at least one point remains, so End is not reached
  // from here.
  for (int i = 0; i <= initialPositionCount; ++i) DrawNextPoint();
  m_line->startWidth = m_line->endWidth = m_lineWidth;
  m_line->material = m_lineMaterial;
  m_line->sortingOrder = kLineOrder;
  if (m_currentPosition < PointCount())
    m_nextPosition = m_positions[static_cast<std::size_t>(m_currentPosition)];
}

// ---------------------------------------------------------------- drawing

void DrawMinigameManager::UpdateManager() {
  // Cleared on each update and set again by DrawNextPoint, so the stick's drawing motion lasts
  // only as long as points are being laid.
  if (m_toolAnimator != nullptr) m_toolAnimator->SetBool(kDrawBool, false);
  // At most one point is laid per update, and only while the input moves, so the pace follows the
  // number of updates and not the finger's speed: 334 points at 60 updates a second take about 5.6
  // seconds.
  const bool canDraw = m_isInitialized && !FXManager::IsFading() && InputManager::isMoving();
  // Comes before the drawing because the last point runs End, which stops the sound and hides the
  // hint; the other way round, this call would switch the sound on again.
  UpdateFeedback(canDraw && !m_isComplete);
  if (canDraw) DrawNextPoint();
}

void DrawMinigameManager::DrawNextPoint() {
  // Once all points are laid this does nothing, which also keeps End from running a second time.
  if (m_currentPosition >= PointCount()) return;
  if (m_toolAnimator != nullptr) m_toolAnimator->SetBool(kDrawBool, true);
  engine::Transform& tip = m_drawPoint->GetTransform();
  // Only x and y follow the outline; the tip keeps its own depth.
  tip.SetPosition({m_nextPosition.x, m_nextPosition.y, tip.Position().z});
  m_line->AddPosition(m_nextPosition);
  // Counted before the gauge is updated, so the last point shows 334 / 334, a full gauge.
  ++m_currentPosition;
  if (attachedUI != nullptr)
    attachedUI->UpdateGauge(static_cast<float>(m_currentPosition) / static_cast<float>(PointCount()));
  if (m_currentPosition < PointCount()) {
    // Kept pointing at the next point to lay, since the autoplay aims its touch there. After the
    // last point it stays on the outline's end.
    m_nextPosition = m_positions[static_cast<std::size_t>(m_currentPosition)];
  } else {
    End();
  }
}

void DrawMinigameManager::UpdateFeedback(bool drawing) {
  SetScratch(drawing);
  if (drawing) {
    // Idle time restarts with each update that draws, and also grows during fades, so the hint
    // returns after a pause of kHintAfterSeconds.
    m_idleSeconds = 0.0f;
    if (FXManager* fx = FXManager::Instance()) fx->UpdateHapticTimer(platform::HapticImpact::Light);
  } else {
    m_idleSeconds += engine::Time::DeltaTime();
  }
  if (attachedUI != nullptr) attachedUI->SetHintVisible(!m_isComplete && m_idleSeconds >= kHintAfterSeconds);
}

void DrawMinigameManager::SetScratch(bool on) {
  // Acts only on a change; otherwise the looping sound would be started again on each update.
  if (on == m_scratching) return;
  m_scratching = on;
  // Without assets the source was given no clip, so it is left alone; the flag above still follows
  // the state.
  if (m_scratch == nullptr || Assets() == nullptr) return;
  if (on) {
    m_scratch->Play();
  } else {
    m_scratch->Stop();
  }
}

void DrawMinigameManager::End() {
  // Set first, so the next update stops the feedback and keeps the hint hidden.
  m_isComplete = true;
  SetScratch(false);
  m_endFX->Play();
  if (m_weaponAnimator != nullptr) m_weaponAnimator->SetTrigger(kBounceTrigger);
  // Switching off the container hides the stick along with the draw point it hangs from.
  m_toolContainer->SetActive(false);
  if (m_shapeAnimator != nullptr) m_shapeAnimator->SetTrigger(kEndTrigger);
  // With revealWeapon off the object stays hidden, while the burst, the sound and the shape's end
  // still play.
  m_weapon->SetActive(m_revealWeapon);
  if (attachedUI != nullptr) attachedUI->SetHintVisible(false);
  if (m_reveal != nullptr && Assets() != nullptr) m_reveal->Play();
  if (FXManager* fx = FXManager::Instance()) fx->UpdateHapticTimer(platform::HapticImpact::Medium);
  // The step reports success here, its one way to finish.
  Finish(true, kEndDelay);
  // Half a turn about its own upright: it flips over as it lands.
  engine::Transform& picture = m_weaponRenderer->GetTransform();
  // The picture was built half a turn round, so adding another half gives a full 360 degrees and
  // ends face up. The mode lets the angle run on to that value instead of taking a shorter way
  // back.
  engine::Tween::LocalRotate(picture, picture.LocalEulerAngles() + Vec3{0.0f, kTurnDegrees, 0.0f},
                             kTurnSeconds, engine::RotateMode::FastBeyond360)
      .SetEase(engine::Ease::OutBack)
      .SetTarget(m_weaponRenderer->GetGameObject());
}

// ---------------------------------------------------------------- the scene

void DrawMinigameManager::BuildScene() {
  // A repeated Init replaces the whole scene; the pointers to the old parts are set anew further
  // down.
  if (m_scene != nullptr) engine::Object::Destroy(*m_scene);
  // The cache key holds no screen density, so emptying it lets the pictures be rasterised for the
  // screen as it is now.
  m_pictures.clear();
  m_scene = &engine::GameObject::Create("DrawBodyScene", &GetTransform());
  // Parts under this root are placed locally, so moving it here carries the floor, shape and
  // object to the step's place.
  m_scene->GetTransform().SetPosition(Place());
  engine::Transform& root = m_scene->GetTransform();

  engine::GameObject& floor = engine::GameObject::Create("Floor", &root);
  AddPicture(floor, m_floorPicture, kScenePixels, kFloorWidth, kFloorOrder);
  m_shape = &engine::GameObject::Create("Shape", &root);
  AddPicture(*m_shape, m_shapePicture, kScenePixels, kSceneWidth, kShapeOrder);
  m_shapeAnimator = Animate(*m_shape, "shape_end");

  engine::GameObject& guide = engine::GameObject::Create("Guide", &root);
  m_guide = &guide.AddComponent<engine::LineRenderer>();
  m_guide->startWidth = m_guide->endWidth = kGuideWidth;
  m_guide->SetColor(kGuideColor);
  m_guide->sortingOrder = kGuideOrder;
  m_guide->textureMode = engine::LineTextureMode::Tile;
  m_guide->tileLength = kGuideSpacing;
  // The guide has a material of its own, so its dot texture doesn't show up on the chalk line.
  m_guide->material = std::make_shared<engine::Material>("ChalkGuide");
  if (auto dot = LoadPicture(kGuideDot, 32.0f, kGuideSpacing).texture)
    m_guide->material->SetTexture(engine::Material::kMainTex, dot);

  engine::GameObject& line = engine::GameObject::Create("ChalkLine", &root);
  m_line = &line.AddComponent<engine::LineRenderer>();
  m_line->textureMode = engine::LineTextureMode::Tile;
  // The tile is as long as four line widths, the grain picture's own proportions, so the grain
  // isn't stretched when the line width changes.
  m_line->tileLength = kGrainRepeats * m_lineWidth;
  // Only prepared here; DrawStart puts it on the line together with the width and order.
  m_lineMaterial = std::make_shared<engine::Material>("Chalk");
  if (auto grain = LoadPicture(kChalk, 128.0f, kGrainRepeats * m_lineWidth).texture)
    m_lineMaterial->SetTexture(engine::Material::kMainTex, grain);

  BuildWeapon(root);
  BuildEndFX(root);
  BuildTool(root);

  // Both sources sit on the scene object and so go with it when the scene is rebuilt.
  m_scratch = &m_scene->AddComponent<engine::AudioSource>();
  m_scratch->SetLoop(true);
  m_scratch->SetVolume(0.5f);
  m_reveal = &m_scene->AddComponent<engine::AudioSource>();
  m_reveal->SetVolume(0.8f);
  if (engine::AssetManager* assets = Assets()) {
    m_scratch->SetClip(assets->Resolve(kScratchSound));
    m_reveal->SetClip(assets->Resolve(kRevealSound));
  }
}

// Three nested objects share the work: End switches the container off, DrawNextPoint moves the
// draw point, and the animator plays on the stick beneath, so its motion doesn't disturb the tip's
// place on the outline.
void DrawMinigameManager::BuildTool(engine::Transform& root) {
  m_toolContainer = &engine::GameObject::Create("ChalkTool", &root);
  m_drawPoint = &engine::GameObject::Create("DrawPoint", &m_toolContainer->GetTransform());
  engine::GameObject& stick = engine::GameObject::Create("ChalkStick", &m_drawPoint->GetTransform());
  // The pivot is the chalk's tip, 14 / 160 = 0.0875 from the left and the bottom, so the tip and
  // not the picture's middle touches the line.
  AddPicture(stick, kTool, kToolPixels, kToolWidth, kToolOrder, kToolTip);
  m_toolAnimator = Animate(stick, "chalk_tool");
}

// The outer object holds the authored position and tilt; the inner picture does the flip and the
// bounce, so neither overwrites the authored placement.
void DrawMinigameManager::BuildWeapon(engine::Transform& root) {
  m_weapon = &engine::GameObject::Create("Weapon", &root);
  m_weapon->GetTransform().SetLocalPosition({m_weaponPosition.x, m_weaponPosition.y, 0.0f});
  m_weapon->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, m_weaponRotation});
  engine::GameObject& picture = engine::GameObject::Create("WeaponPicture", &m_weapon->GetTransform());
  // Face down until its half turn shows it the right way round.
  picture.GetTransform().SetLocalEulerAngles({0.0f, kTurnDegrees, 0.0f});
  m_weaponRenderer = &picture.AddComponent<engine::SpriteRenderer>();
  m_weaponRenderer->sortingOrder = kWeaponOrder;
  m_weaponSprite = {};
  // Kept in m_weaponSprite as well as on the renderer, because GetClueSprite hands it out.
  if (!m_weaponPicture.empty()) m_weaponSprite = LoadPicture(m_weaponPicture, kWeaponPixels, kWeaponWidth);
  m_weaponSprite.name = m_weaponPicture;
  m_weaponAnimator = Animate(picture, "weapon_bounce");
  // Hidden until End, which decides by revealWeapon whether it appears.
  m_weapon->SetActive(false);
}

void DrawMinigameManager::BuildEndFX(engine::Transform& root) {
  engine::GameObject& burst = engine::GameObject::Create("EndFX", &root);
  // The burst goes off where the object lies, whether or not one is revealed.
  burst.GetTransform().SetLocalPosition({m_weaponPosition.x, m_weaponPosition.y, 0.0f});
  m_endFX = &burst.AddComponent<engine::ParticleSystem>();
  // Waits for End to play it.
  m_endFX->playOnAwake = false;
  m_endFX->looping = false;
  m_endFX->duration = 1.0f;
  // No steady stream: the particles come from the two bursts, 36 at once and 18 more after 0.12
  // seconds. Together that is 54, within the limit of 64 set below.
  m_endFX->rateOverTime = 0.0f;
  m_endFX->bursts = {engine::ParticleBurst{0.0f, 36, 1, 0.01f}, engine::ParticleBurst{0.12f, 18, 1, 0.01f}};
  m_endFX->shape = engine::EmissionShape::Circle;
  m_endFX->radius = 0.8f;
  m_endFX->startSpeed = 2.4f;
  m_endFX->startLifetime = 0.9f;
  m_endFX->startSize = 0.4f;
  m_endFX->gravityModifier = 0.12f;
  m_endFX->fadeOut = true;
  m_endFX->maxParticles = 64;
  // A fixed seed, so the burst looks alike on each run.
  m_endFX->randomSeed = 5u;
  m_endFX->sortingOrder = kBurstOrder;
  m_endFX->sprite = LoadPicture(kDust, 32.0f, 0.4f);
}

// Returns null without assets or when the controller can't be loaded, so the callers' pointers
// have to be tested before a bool or trigger is set.
engine::Animator* DrawMinigameManager::Animate(engine::GameObject& object, const char* controller) {
  engine::AssetManager* assets = Assets();
  if (assets == nullptr) return nullptr;
  try {
    // Loaded before the component is added, so a failure leaves no animator without a controller
    // on the object.
    auto loaded = engine::AnimationLoader::LoadController(
        assets->Resolve(std::string(kAnimations) + controller + "_controller.json"));
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(std::move(loaded));
    return &animator;
  } catch (const std::exception& error) {
    // The step still plays; the stick, shape or object just keeps still.
    engine::Log::Warning(std::string("DrawMinigameManager - ") + controller +
                         " does not play: " + error.what());
    return nullptr;
  }
}

engine::SpriteRenderer& DrawMinigameManager::AddPicture(engine::GameObject& object,
                                                        const std::string& picture, float declaredWidth,
                                                        float unitsWide, int order, Vec2 pivot) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sortingOrder = order;
  // An empty name leaves a renderer without a sprite, which draws nothing.
  if (!picture.empty()) renderer.sprite = LoadPicture(picture, declaredWidth, unitsWide, pivot);
  return renderer;
}

engine::Sprite DrawMinigameManager::LoadPicture(const std::string& picture, float declaredWidth,
                                                float unitsWide, Vec2 pivot) {
  // Neither the pivot nor the declared width is in the key, so a picture asked for twice at one
  // width has to use the same values for both.
  const std::string key = picture + "@" + std::to_string(unitsWide);
  if (const auto found = m_pictures.find(key); found != m_pictures.end()) return found->second;
  engine::Sprite sprite;
  sprite.name = picture;
  if (engine::AssetManager* assets = Assets()) {
    try {
      engine::SpriteSettings settings;
      // Rasterised at the size it is shown, so it stays sharp on any screen.
      settings.width = std::max(4, static_cast<int>(unitsWide * ScreenPixelsPerUnit() + 0.5f));
      // Measured in declared units whatever the raster size: the floor's 540 over 6.2 units is
      // about 87.
      settings.pixelsPerUnit = declaredWidth / unitsWide;
      settings.pivot = pivot;
      sprite = assets->LoadSprite(picture, settings);
      sprite.name = picture;
    } catch (const std::exception& error) {
      engine::Log::Warning("DrawMinigameManager - " + picture + " is not shown: " + error.what());
    }
  }
  // An empty sprite from a failed load is kept too, so the warning comes once per built scene.
  m_pictures.emplace(key, sprite);
  return sprite;
}

engine::AssetManager* DrawMinigameManager::Assets() const {
  // The panel is looked up on each call, so the answer can turn null when the panel is detached.
  return attachedUI != nullptr ? attachedUI->Assets() : nullptr;
}

float DrawMinigameManager::ScreenPixelsPerUnit() const {
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const float ppu = camera->PixelsPerUnit();
    if (ppu > 0.0f) return ppu;
  }
  // Without a usable camera the density is estimated from the default view, whose size is half its
  // height: a screen 1000 pixels high over a size of 5 would give 100.
  return static_cast<float>(engine::Camera::ScreenSize().y) / (2.0f * FXManager::kDefaultViewSize);
}

}  // namespace Vantor
