/*
 * Runs a pouring puzzle in which three coloured layers must end on the lines of a recipe. Init
 * reads the step, builds the scene and resets the state; the panel's click events then drive
 * pouring and emptying. An accepted press starts two things side by side: a droplet to look at,
 * and a timed Pour that raises m_targetLiquidHeights. UpdateManager eases the displayed heights
 * towards those targets, marks which lines are met and checks for the win. While m_won or
 * m_emptying is set, presses on the buttons are ignored.
 */
#include "minigames/analyse_dna/AnalyseDNAMinigameManager.h"

#include <algorithm>
#include <exception>

#include "cases/FXManager.h"
#include "cases/Level.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "minigames/analyse_dna/AnalyseDNAMinigamePanel.h"
#include "minigames/analyse_dna/AnalyseDNASettings.h"
#include "minigames/analyse_dna/DNAToReveal.h"
#include "minigames/analyse_dna/LiquidBar.h"
#include "minigames/analyse_dna/LiquidLimit.h"
#include "minigames/analyse_dna/MetaballsRegisterRenderer.h"
#include "minigames/analyse_dna/MetaballsRenderer.h"
#include "root/ApplicationManager.h"
#include "root/Haptics.h"

namespace Vantor {

namespace {

using engine::Vec3;

constexpr const char* kSolid = "sprites/snapface/solid.svg";
constexpr const char* kFolder = "sprites/analyse_dna/";

// Drawing order: wall, bench and sample, glass back, liquid, lines, DNA, glass front, pipette.
constexpr int kBackdropOrder = -10;
constexpr int kBenchOrder = -6;
constexpr int kSampleOrder = -5;
constexpr int kGlassBackOrder = -2;
constexpr int kLiquidOrder = 0;
constexpr int kLineOrder = 2;
constexpr int kDNAOrder = 3;
constexpr int kGlassFrontOrder = 5;
constexpr int kPipetteOrder = 6;

// A lab wall in the case file's slate.
constexpr engine::Color kBackdropColor = engine::Color::FromRgba8(0x3d, 0x41, 0x60);
constexpr engine::Color kLineColor = engine::Color::FromRgba8(0x2b, 0x2d, 0x42);
// The DNA print before it blends in: faint and dark.
constexpr engine::Color kDNAStartColor{0.17f, 0.18f, 0.26f, 0.0f};
constexpr float kBackdropSize = 16.0f;
constexpr float kGlassWidth = 1.7f;
constexpr float kDropWidth = 0.62f;
constexpr float kDropRadius = 0.1f;
// Droplets leave the pipette already moving and fall fast: about the 0.35 s
// the layer takes to rise from an empty tube.
constexpr float kDropSpeed = 6.0f;
constexpr float kDropGravityScale = 6.0f;
constexpr float kDropJitter = 0.06f;

std::string Picture(const std::string& name) { return std::string(kFolder) + name; }

// The width a picture is taken to have in its own pixels. LoadPicture divides it by the wanted
// width in units to get the scale, so a picture with another width needs its own case here.
float DeclaredWidth(const std::string& path) {
  if (path == kSolid) return 16.0f;
  return 256.0f;  // every picture of the lab, and the DNA prints and portraits
}

}  // namespace

// Droplets and layers are drawn in these fixed channel colours; the step's own m_levelColors go to
// the metaball renderer, the panel and the line shapes. An index outside 0 to 2 gives black.
engine::Color AnalyseDNAMinigameManager::ChannelColor(int index) {
  if (index < 0 || index > 2) return engine::Color::Black();
  return kChannelColors[static_cast<std::size_t>(index)];
}

UI::UIViewType AnalyseDNAMinigameManager::GetSubmenuType() const {
  return UI::UIViewType::Of<Scene::MainScene::UI::AnalyseDNAMinigamePanel>();
}

std::string AnalyseDNAMinigameManager::GetMinigameType() const { return "AnalyseDNA"; }

// Counts only what has landed: a drop whose Pour is still waiting is not included.
float AnalyseDNAMinigameManager::PouredTotal() const {
  return m_targetLiquidHeights[0] + m_targetLiquidHeights[1] + m_targetLiquidHeights[2];
}

// A line that is not built yet counts as not met. The layer must be 0 to 2, as it is used as an
// index unchecked.
bool AnalyseDNAMinigameManager::IsFine(int layer) const {
  return m_steps[static_cast<std::size_t>(layer)] != nullptr &&
         m_steps[static_cast<std::size_t>(layer)]->isFine;
}

// Counts the spawner's children, so nothing but droplets may be parented to it. Emptying waits for
// this to reach 0.
int AnalyseDNAMinigameManager::DropletsInFlight() const {
  return m_spawnerTransform != nullptr ? static_cast<int>(m_spawnerTransform->GetTransform().ChildCount())
                                       : 0;
}

// Gives the top of the layer as a fraction of the tube, not its thickness, because UpdateHeight
// writes running sums into the materials.
float AnalyseDNAMinigameManager::LiquidHeightParameter(int layer) const {
  const auto& material = m_liquidMaterials[static_cast<std::size_t>(layer)];
  return material != nullptr ? material->GetFloat(engine::Material::kLiquidHeight) : 0.0f;
}

// Needs the lines built by BuildBars; call it only after Init.
Vec3 AnalyseDNAMinigameManager::LinePosition(int layer) const {
  return m_steps[static_cast<std::size_t>(layer)]->GetTransform().Position();
}

// ---------------------------------------------------------------- start

void AnalyseDNAMinigameManager::Init(int stepIndex) {
  AMinigameManager::Init(stepIndex);
  using Panel = Scene::MainScene::UI::AnalyseDNAMinigamePanel;
  // These events belong to the panel class, not to one panel, so the manager of an inactive step
  // hears them too. That is why the handlers check ActiveInHierarchy.
  m_colorClicked = Panel::onColorButtonClicked.Subscribe([this](int index) { OnColorButtonClicked(index); });
  m_retryClicked = Panel::onRetryButtonClicked.Subscribe([this] { OnRetryButtonClicked(); });
  const AMinigameManager& self = *this;
  if (self.Step() != nullptr) ReadSettings(self.Step()->SettingsAs<AnalyseDNASettings>());

  // The settings must be read by now: the lines take their heights and colours from them, and the
  // DNA its picture. The renderer used next is created in here.
  BuildScene();
  m_metaballRenderer->SetColors(m_levelColors);
  m_metaballRenderer->SetAlpha(1.0f);
  if (attachedUI != nullptr) {
    attachedUI->Init(m_levelColors, m_stepsHeight, LoadPicture(m_revealFacePicture, 2.4f));
  } else {
    engine::Log::Error("AnalyseDNAMinigameManager - no DNA panel to show the step on");
  }
  m_won = false;
  m_emptying = false;
  m_pendingPours = {};
  m_spawnTimer = 0.0f;
  m_dropletsSpawned = 0;
  m_refusedPresses = 0;
  m_idleTime = 0.0f;
  m_idleHintShown = false;
  // Resetting sets only the targets, so the displayed heights are copied from them below;
  // otherwise the liquid would be seen easing in from old values.
  ResetHeights();
  // The displayed layers start where the poured ones do.
  m_liquidHeights = m_targetLiquidHeights;
  // Brings the materials and the line flags into step with the new heights before the first
  // update.
  UpdateHeight();
}

void AnalyseDNAMinigameManager::ReadSettings(const AnalyseDNASettings& settings) {
  m_stepsHeight = settings.recipe;
  m_levelColors = settings.LevelColors();
  m_DNAPicture = settings.dna;
  m_revealFacePicture = settings.face;
  m_samplePicture = settings.sample;
}

void AnalyseDNAMinigameManager::OnDestroy() {
  m_pipetteTween.Kill();
  m_tubeTween.Kill();
  // The callbacks capture this manager and the events outlive it, so the subscriptions must end
  // here.
  m_colorClicked.Reset();
  m_retryClicked.Reset();
  AMinigameManager::OnDestroy();
}

// The first layer starts with a thin film instead of nothing, and that film counts towards its
// height. The displayed heights are left alone and ease down by themselves unless the caller
// copies the targets over.
void AnalyseDNAMinigameManager::ResetHeights() { m_targetLiquidHeights = {kStartFilm, 0.0f, 0.0f}; }

// ---------------------------------------------------------------- the scene

void AnalyseDNAMinigameManager::BuildScene() {
  // Both tweens move objects of the old scene, so they end before it is destroyed.
  m_pipetteTween.Kill();
  m_tubeTween.Kill();
  if (m_scene != nullptr) engine::Object::Destroy(*m_scene);
  const AMinigameManager& self = *this;
  m_scene = &engine::GameObject::Create("AnalyseDNAScene", &GetTransform());
  const Vec3 place = self.Step() != nullptr ? self.Step()->position : Vec3{0.0f};
  // Only x and y of the step's position are used; the scene stays at depth 0.
  m_scene->GetTransform().SetPosition({place.x, place.y, 0.0f});
  engine::Transform& root = m_scene->GetTransform();
  // The liquid's look sits on the scene's root, so every droplet below finds it.
  m_metaballRenderer = &m_scene->AddComponent<MetaballsRenderer>();
  m_metaballRenderer->sortingOrder = kLiquidOrder;
  // The tube and the droplets' fall from the pipette: all the liquid there is.
  m_metaballRenderer->SetArea(
      {-kGlassWidth / 2.0f, kTubeBottom - 0.3f, kGlassWidth, kSpawnerY + 0.5f - kTubeBottom});

  engine::GameObject& backdrop = engine::GameObject::Create("Backdrop", &root);
  AddSprite(backdrop, kSolid, 1.0f, kBackdropOrder).color = kBackdropColor;
  backdrop.GetTransform().SetLocalScale({kBackdropSize, kBackdropSize, 1.0f});
  engine::GameObject& bench = engine::GameObject::Create("Bench", &root);
  AddSprite(bench, Picture("bench.svg"), 6.4f, kBenchOrder);
  bench.GetTransform().SetLocalPosition({0.0f, kTubeBottom - 1.15f, 0.0f});
  // The sample picture is optional; a step without one shows only the bench.
  if (!m_samplePicture.empty()) {
    engine::GameObject& sample = engine::GameObject::Create("Sample", &root);
    AddSprite(sample, m_samplePicture, 1.5f, kSampleOrder);
    sample.GetTransform().SetLocalPosition({1.85f, kTubeBottom + 0.45f, 0.0f});
  }
  BuildTube(*m_scene);

  // Kept apart from the pipette so that its child count means droplets only, and so that the
  // squeeze of the pipette does not scale the falling drops.
  m_spawnerTransform = &engine::GameObject::Create("Spawner", &root);
  m_spawnerTransform->GetTransform().SetLocalPosition({0.0f, kSpawnerY, 0.0f});
  engine::GameObject& pipette = engine::GameObject::Create("Pipette", &root);
  m_pipette = &pipette;
  AddSprite(pipette, Picture("pipette.svg"), 0.8f, kPipetteOrder);
  pipette.GetTransform().SetLocalPosition({0.0f, kSpawnerY + 0.5f, 0.0f});
  // Loaded once here and shared by all the droplets.
  m_dropSprite = LoadPicture(Picture("drop.svg"), kDropWidth);

  // Droplets end where they meet the liquid, and below the tube if one ever misses it.
  m_surface = &engine::GameObject::Create("Surface", &root);
  // The trigger starts at the scene's origin and is moved to the top of the liquid by
  // PlaceSurfaceLimit on each update.
  auto& surface = m_surface->AddComponent<engine::BoxCollider2D>();
  surface.SetSize({kTubeWidth, 0.2f});
  surface.SetIsTrigger(true);
  m_surface->AddComponent<LiquidLimit>();
  engine::GameObject& floor = engine::GameObject::Create("Floor", &root);
  floor.GetTransform().SetLocalPosition({0.0f, kTubeBottom - 1.5f, 0.0f});
  auto& floorArea = floor.AddComponent<engine::BoxCollider2D>();
  floorArea.SetSize({kBackdropSize, 1.0f});
  floorArea.SetIsTrigger(true);
  floor.AddComponent<LiquidLimit>();
}

void AnalyseDNAMinigameManager::BuildTube(engine::GameObject& root) {
  // The glass, layers, lines and DNA are all children of the tube, so a punch on this one object
  // shakes them together.
  m_tube = &engine::GameObject::Create("Tube", &root.GetTransform());
  const float height = kTubeTop - kTubeBottom;
  engine::GameObject& back = engine::GameObject::Create("GlassBack", &m_tube->GetTransform());
  AddSprite(back, Picture("tube_back.svg"), kGlassWidth, kGlassBackOrder);
  back.GetTransform().SetLocalPosition({0.0f, (kTubeTop + kTubeBottom) / 2.0f + 0.1f, 0.0f});
  engine::GameObject& front = engine::GameObject::Create("GlassFront", &m_tube->GetTransform());
  AddSprite(front, Picture("tube_front.svg"), kGlassWidth, kGlassFrontOrder);
  front.GetTransform().SetLocalPosition(back.GetTransform().LocalPosition());
  BuildLayers(*m_tube);
  BuildBars(*m_tube);

  engine::GameObject& dna = engine::GameObject::Create("DNA", &m_tube->GetTransform());
  dna.GetTransform().SetLocalPosition({0.0f, kTubeBottom + height * 0.5f, 0.0f});
  auto& dnaRenderer = AddSprite(dna, m_DNAPicture, kTubeWidth * 0.95f, kDNAOrder);
  dnaRenderer.color = kDNAStartColor;
  m_DNAobject = &dna.AddComponent<DNAToReveal>();
  m_DNAobject->SetRenderer(&dnaRenderer);
  // Hidden until CheckWinCondition turns it on; RestoreTube hides it again.
  dna.SetActive(false);
}

void AnalyseDNAMinigameManager::BuildLayers(engine::GameObject& tube) {
  const float height = kTubeTop - kTubeBottom;
  const engine::Sprite inner = LoadPicture(Picture("tube_inner.svg"), kTubeWidth);
  // Drawn top layer first: each fills from the bottom to its own top, so the
  // lower layers cover the upper ones' lower parts and the three stack.
  for (int i = 2; i >= 0; --i) {
    const auto index = static_cast<std::size_t>(i);
    engine::GameObject& layer = engine::GameObject::Create("Layer" + std::to_string(i), &tube.GetTransform());
    layer.GetTransform().SetLocalPosition({0.0f, kTubeBottom + height / 2.0f, 0.0f});
    auto& renderer = layer.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = inner;
    renderer.sortingOrder = kLiquidOrder;
    // The picture is the inner space; stretched to its height.
    const engine::Vec2 size = inner.WorldSize();
    // A picture that did not load has no height, so the test avoids a division by zero. A picture
    // 4 units high in a tube of 5 is stretched by 1.25.
    if (size.y > 0.0f) layer.GetTransform().SetLocalScale({1.0f, height / size.y, 1.0f});
    // Each layer needs a material of its own, because the liquid height is stored in the material
    // and differs between layers.
    m_liquidMaterials[index] = std::make_shared<engine::Material>("Liquid" + std::to_string(i));
    m_liquidMaterials[index]->SetColor(engine::Material::kColor, ChannelColor(i));
    m_liquidMaterials[index]->SetFloat(engine::Material::kLiquidHeight, i == 0 ? kStartFilm : 0.0f);
    renderer.material = m_liquidMaterials[index];
    m_liquidRenderers[index] = &renderer;
    layer.AddComponent<MetaballsRegisterRenderer>().SetBlend(engine::BlendMode::Alpha);
  }
}

void AnalyseDNAMinigameManager::BuildBars(engine::GameObject& tube) {
  const float height = kTubeTop - kTubeBottom;
  for (int i = 0; i < 3; ++i) {
    const auto index = static_cast<std::size_t>(i);
    engine::GameObject& bar = engine::GameObject::Create("Line" + std::to_string(i), &tube.GetTransform());
    // Each line at its recipe height: bottom + (top - bottom) x the fraction.
    bar.GetTransform().SetLocalPosition({0.0f, kTubeBottom + height * m_stepsHeight[index], 0.0f});
    auto& line = AddSprite(bar, Picture("line.svg"), kTubeWidth + 0.3f, kLineOrder);
    line.color = kLineColor;
    // Its layer's shape, in its colour, at the line's end: which line is whose.
    engine::GameObject& shape = engine::GameObject::Create("Shape", &bar.GetTransform());
    shape.GetTransform().SetLocalPosition({-(kTubeWidth / 2.0f + 0.45f), 0.0f, 0.0f});
    AddSprite(shape, Picture("shape_" + std::to_string(i) + ".svg"), 0.42f, kLineOrder).color =
        m_levelColors[index];
    engine::GameObject& tick = engine::GameObject::Create("Tick", &bar.GetTransform());
    tick.GetTransform().SetLocalPosition({kTubeWidth / 2.0f + 0.42f, 0.0f, 0.0f});
    AddSprite(tick, Picture("tick.svg"), 0.42f, kLineOrder);
    tick.SetActive(false);
    auto& component = bar.AddComponent<LiquidBar>();
    // The tag is the one SpawnDroplet puts on drops of the same index, which ties a line to its
    // colour.
    component.SetParts(&line, &tick, m_colorTags[index]);
    // From here on UpdateHeight writes isFine on this line and CheckWinCondition reads it.
    m_steps[index] = &component;
  }
}

// With an empty path the renderer is still added and ordered, just without a picture. The width is
// in world units.
engine::SpriteRenderer& AnalyseDNAMinigameManager::AddSprite(engine::GameObject& object,
                                                             const std::string& path, float unitsWide,
                                                             int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sortingOrder = order;
  if (!path.empty()) renderer.sprite = LoadPicture(path, unitsWide);
  return renderer;
}

// ---------------------------------------------------------------- pouring

void AnalyseDNAMinigameManager::OnColorButtonClicked(int index) {
  // The index picks array slots further on, so it is checked first.
  if (index < 0 || index > 2 || !GetGameObject().ActiveInHierarchy()) return;
  if (m_won || m_emptying) return;
  if (IsFull()) {
    // A full tube takes no more: the glass knocks, and only emptying helps.
    if (m_refusedPresses++ == 0)
      engine::Log::Info("AnalyseDNAMinigameManager - the tube is full: drops refused until it is emptied");
    // The earlier punch is ended first, so that two tweens do not move the tube at once.
    m_tubeTween.Kill(true);
    m_tubeTween =
        engine::Tween::PunchPosition(m_tube->GetTransform(), {0.08f, 0.0f, 0.0f}, 0.25f).SetTarget(*m_tube);
    if (attachedUI != nullptr) attachedUI->ShowFullHint();
    return;
  }
  if (m_spawnTimer < m_spawnTime) return;  // too soon after the last drop
  // The fuller the tube, the shorter the fall: at half full the delay is half of kFallSeconds.
  // Above a total of 1 it would turn negative, which Pour limits to 0.
  const float fallTime = kFallSeconds - kFallSeconds * PouredTotal();
  StartRoutine(Pour(index, fallTime));
  // The timer is capped at m_spawnTime, so this brings it back to about zero and a whole interval
  // must pass before the next drop.
  m_spawnTimer -= m_spawnTime;
  // Only an accepted drop restarts the idle count; a refused press does not.
  m_idleTime = 0.0f;
  m_idleHintShown = false;
  SpawnDroplet(index);
}

// Makes only the visible drop. The height it stands for is added by Pour, which runs on its own
// clock and does not wait for the drop to touch the liquid.
void AnalyseDNAMinigameManager::SpawnDroplet(int index) {
  engine::GameObject& drop = engine::GameObject::Create("Droplet", &m_spawnerTransform->GetTransform());
  // The tag carries the drop's colour channel, the same value its line was given in BuildBars.
  drop.SetTag(m_colorTags[static_cast<std::size_t>(index)]);
  // A little to either side in turn, so a stream reads as drops.
  const float jitter = (m_dropletsSpawned % 3 - 1) * kDropJitter;
  // The offset goes -0.06, 0, 0.06 and round again, following m_dropletsSpawned.
  drop.GetTransform().SetLocalPosition({jitter, 0.0f, 0.0f});
  auto& renderer = drop.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = m_dropSprite;
  renderer.color = ChannelColor(index);
  renderer.sortingOrder = kLiquidOrder;
  drop.AddComponent<MetaballsRegisterRenderer>();
  auto& body = drop.AddComponent<engine::Rigidbody2D>();
  body.SetGravityScale(kDropGravityScale);
  body.SetFreezeRotation(true);
  body.SetVelocity({0.0f, -kDropSpeed});
  drop.AddComponent<engine::CircleCollider2D>().SetRadius(kDropRadius);
  ++m_dropletsSpawned;
  // The bulb squeezes out each drop.
  m_pipetteTween.Kill(true);
  m_pipetteTween = engine::Tween::PunchScale(m_pipette->GetTransform(), {0.12f, -0.12f, 0.0f}, 0.12f, 2)
                       .SetTarget(*m_pipette);
}

// Adds one drop's height to a layer once its fall time is over. Until then the drop is counted in
// m_pendingPours, so that a caller can tell that the heights are about to change.
engine::Routine AnalyseDNAMinigameManager::Pour(int index, float fallTime) {
  const auto slot = static_cast<std::size_t>(index);
  ++m_pendingPours[slot];
  co_await engine::WaitForSeconds(std::max(0.0f, fallTime));
  --m_pendingPours[slot];
  m_targetLiquidHeights[slot] += kDropHeight;
}

void AnalyseDNAMinigameManager::UpdateManager() {
  // Worked out on each update, so a changed rate applies at once: a rate of 5 gives one drop per
  // 0.1 s. The rate must not be 0.
  m_spawnTime = 0.5f / m_spawnRate;
  // The cap stops waiting time from building up; after a long pause one drop is ready, not
  // several.
  m_spawnTimer = std::min(m_spawnTime, m_spawnTimer + engine::Time::DeltaTime());
  // The order matters: this sets the line flags that the win check reads next, and the displayed
  // heights that place the surface after it.
  UpdateHeight();
  CheckWinCondition();
  PlaceSurfaceLimit();
  UpdateIdleHint();
}

// Returns the layer to pour next, or -1 when only emptying helps.
int AnalyseDNAMinigameManager::NextMove() const {
  if (IsFull()) return -1;
  float poured = 0.0f;
  int next = 2;
  for (int i = 2; i >= 0; --i) {
    // Counting down leaves the lowest unmet layer in next: if only layer 0 is met, next goes 2,
    // then 1, and stays 1. Lower layers come first because they lift all those above.
    if (!IsFine(i)) next = i;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    poured += m_targetLiquidHeights[i];
    // Liquid cannot be taken out of one layer, so a top too far above its line is final. With a
    // line at 0.3 and a tolerance of 0.1, a top at 0.45 gives -1.
    if (poured > m_stepsHeight[i] + kTolerance) return -1;
  }
  return next;
}

void AnalyseDNAMinigameManager::UpdateIdleHint() {
  if (m_won || m_emptying || m_idleHintShown) return;
  m_idleTime += engine::Time::DeltaTime();
  // Without a panel the hint is not marked as shown, so it can still appear once there is one.
  if (m_idleTime < kIdleHintSeconds || attachedUI == nullptr) return;
  // Nothing poured for a while: point at the colour the tube needs, or at emptying.
  m_idleHintShown = true;
  if (IsFull()) {
    attachedUI->ShowFullHint();
  } else {
    // NextMove may give -1 here, which stands for emptying rather than a colour.
    attachedUI->PointAt(NextMove());
  }
}

// Moves the displayed layers towards the poured ones and decides which lines are met. The decision
// uses the poured targets, so a line can be met while its liquid is still seen rising.
void AnalyseDNAMinigameManager::UpdateHeight() {
  // At 60 frames a second each frame closes about a sixth of the gap. The limit of 1 makes a frame
  // of 0.1 s or longer land exactly on the target instead of passing it.
  const float factor = std::min(1.0f, engine::Time::DeltaTime() * 10.0f);
  float poured = 0.0f;
  float shown = 0.0f;
  for (std::size_t i = 0; i < 3; ++i) {
    // The recipe holds line heights, not thicknesses, so a layer's own share is the gap to the
    // line below: lines at 0.3 and 0.6 ask for 0.3 each.
    const float required = m_stepsHeight[i] - (i == 0 ? 0.0f : m_stepsHeight[i - 1]);
    poured += m_targetLiquidHeights[i];
    m_liquidHeights[i] += (m_targetLiquidHeights[i] - m_liquidHeights[i]) * factor;
    const float thickness = m_targetLiquidHeights[i];
    // The thickness may be off either way, but the top must be on or above the line. With lines at
    // 0.3 and 0.6, a tolerance of 0.1 and 0.34 in the first layer, a second layer of 0.3 tops out
    // at 0.64 and is met; one of 0.22 is thick enough but its top, 0.56, is below the line.
    const bool thick = required - kTolerance <= thickness && thickness <= required + kTolerance;
    const bool onLine = m_stepsHeight[i] <= poured && poured <= m_stepsHeight[i] + kTolerance;
    if (m_steps[i] != nullptr) m_steps[i]->isFine = thick && onLine;
    // Each material gets the running top: displayed layers of 0.34 and 0.3 are written as 0.34 and
    // 0.64. This is what the stacking in BuildLayers relies on.
    shown += m_liquidHeights[i];
    if (m_liquidMaterials[i] != nullptr)
      m_liquidMaterials[i]->SetFloat(engine::Material::kLiquidHeight, shown);
  }
}

void AnalyseDNAMinigameManager::PlaceSurfaceLimit() {
  if (m_surface == nullptr) return;
  // Uses the displayed heights, so drops end where the liquid is seen, and never above the top of
  // the tube.
  const float shown = std::min(1.0f, m_liquidHeights[0] + m_liquidHeights[1] + m_liquidHeights[2]);
  m_surface->GetTransform().SetLocalPosition({0.0f, kTubeBottom + (kTubeTop - kTubeBottom) * shown, 0.0f});
}

void AnalyseDNAMinigameManager::CheckWinCondition() {
  // Once won, this stays quiet, so the steps below run a single time until RestoreTube clears the
  // flag.
  if (Level::minigameFinished || m_won) return;
  for (const LiquidBar* bar : m_steps) {
    // A line that is missing counts as unmet, so an unbuilt tube cannot win.
    if (bar == nullptr || !bar->isFine) return;
  }
  m_won = true;
  onWinHidebars.Invoke();
  // The DNA object was left inactive by BuildTube and has to be on to be seen.
  m_DNAobject->GetGameObject().SetActive(true);
  m_DNAobject->SetSprite(LoadPicture(m_DNAPicture, kTubeWidth * 0.95f));
  // The liquid fades in its own routine, alongside the reveal on the panel and the delay given to
  // Finish.
  StartRoutine(RevealDNA());
  Finish(true, kWinDelay);
  if (attachedUI != nullptr) attachedUI->LaunchRevealAnimation();
  // The tube shakes as the sample gives its answer.
  m_tubeTween.Kill(true);
  m_tubeTween =
      engine::Tween::PunchRotation(m_tube->GetTransform(), {0.0f, 0.0f, 6.0f}, 0.6f, 8).SetTarget(*m_tube);
  if (const Haptics* haptics = ApplicationManager::haptics()) haptics->Play(platform::HapticImpact::Heavy);
}

engine::Routine AnalyseDNAMinigameManager::RevealDNA() {
  // The finished layers stay in full view for a moment before they fade.
  co_await engine::WaitForSeconds(kLiquidHoldSeconds);
  float elapsed = 0.0f;
  while (elapsed < kLiquidFadeSeconds) {
    // Falls in a straight line with time: halfway through kLiquidFadeSeconds the alpha is 0.5.
    m_metaballRenderer->SetAlpha(1.0f - elapsed / kLiquidFadeSeconds);
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
  }
  // The loop's last value is still above 0, so the end is set by hand.
  m_metaballRenderer->SetAlpha(0.0f);
}

// ---------------------------------------------------------------- emptying

void AnalyseDNAMinigameManager::OnRetryButtonClicked() {
  // A second press while the tube drains is ignored, so only one Emptying runs at a time.
  if (!GetGameObject().ActiveInHierarchy() || m_won || m_emptying) return;
  // Set before the routine starts: it stops new drops, without which the wait for the last droplet
  // might not end.
  m_emptying = true;
  // The tube tips and drains.
  m_tubeTween.Kill(true);
  m_tubeTween =
      engine::Tween::PunchRotation(m_tube->GetTransform(), {0.0f, 0.0f, -12.0f}, 0.8f, 3).SetTarget(*m_tube);
  StartRoutine(Emptying());
}

engine::Routine AnalyseDNAMinigameManager::Emptying() {
  // Droplets still falling land first, so none adds to the emptied tube.
  co_await engine::WaitUntil([this] { return DropletsInFlight() == 0; });
  co_await engine::WaitForSeconds(kEmptyingPause);
  ResetHeights();
  // The targets have just dropped, so the line flags are worked out again at once; the displayed
  // liquid goes on easing down over the next frames.
  UpdateHeight();
  // The tube takes drops again before the event goes out, so a listener finds it ready.
  m_emptying = false;
  m_idleTime = 0.0f;
  m_idleHintShown = false;
  onEmptyingFinished.Invoke();
}

// Takes back what a win changed: the flag, the DNA, the lines and the liquid's alpha. The heights
// are left to the caller. The null checks let it run before a scene is built.
void AnalyseDNAMinigameManager::RestoreTube() {
  m_won = false;
  if (m_DNAobject != nullptr) m_DNAobject->GetGameObject().SetActive(false);
  for (LiquidBar* bar : m_steps) {
    if (bar != nullptr) bar->ResetBar();
  }
  if (m_metaballRenderer != nullptr) m_metaballRenderer->SetAlpha(1.0f);
}

void AnalyseDNAMinigameManager::OnSecondChanceGranted() {
  engine::Log::Info("AnalyseDNAMinigameManager - second chance: the tube is emptied and ready to pour");
  // Must come before the rest: OnRetryButtonClicked does nothing while m_won is still set.
  RestoreTube();
  if (!GetGameObject().ActiveInHierarchy()) {
    // A step already passed: nothing shows, but its tube is emptied and
    // ready, without touching the panel another step may be using.
    m_emptying = false;
    m_pendingPours = {};
    ResetHeights();
    // The liquid jumps to its start height here instead of easing, as nobody is watching this
    // step.
    m_liquidHeights = m_targetLiquidHeights;
    UpdateHeight();
    return;
  }
  if (attachedUI != nullptr) {
    attachedUI->OnSecondChanceGranted();
  } else {
    OnRetryButtonClicked();
  }
}

// ---------------------------------------------------------------- pictures

engine::AssetManager* AnalyseDNAMinigameManager::Assets() const {
  // The asset manager is borrowed from the panel, so without a panel LoadPicture can only return
  // empty sprites.
  return attachedUI != nullptr ? attachedUI->Assets() : nullptr;
}

float AnalyseDNAMinigameManager::ScreenPixelsPerUnit() const {
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const float ppu = camera->PixelsPerUnit();
    if (ppu > 0.0f) return ppu;
  }
  // Used when there is no main camera or its scale is not positive: a screen 1920 high with a view
  // size of 5 gives 192 pixels per unit.
  return static_cast<float>(engine::Camera::ScreenSize().y) / (2.0f * FXManager::kDefaultViewSize);
}

// Returns the picture scaled to the wanted width in units, loading it once per path and width. A
// failed load gives an empty sprite and a warning instead of an error to the caller. The width
// must be above 0, as it is a divisor.
engine::Sprite AnalyseDNAMinigameManager::LoadPicture(const std::string& path, float unitsWide) {
  // The width is part of the key because the same picture at another size is rasterised
  // differently.
  const std::string key = path + "@" + std::to_string(unitsWide);
  if (const auto found = m_pictures.find(key); found != m_pictures.end()) return found->second;
  engine::Sprite sprite;
  sprite.name = path;
  if (engine::AssetManager* assets = Assets(); assets != nullptr && !path.empty()) {
    try {
      engine::SpriteSettings settings;
      // Rasterised at the size it is shown, so it stays sharp on any screen.
      settings.width = std::max(4, static_cast<int>(unitsWide * ScreenPixelsPerUnit() + 0.5f));
      // The scale comes from the declared width, not the rasterised one: 256 pixels shown 0.8
      // units wide gives 320 pixels per unit.
      settings.pixelsPerUnit = DeclaredWidth(path) / unitsWide;
      sprite = assets->LoadSprite(path, settings);
      sprite.name = path;
    } catch (const std::exception& error) {
      engine::Log::Warning("AnalyseDNAMinigameManager - " + path + " is not shown: " + error.what());
    }
  }
  // An empty result is stored too, so a picture that failed is not tried again for this key.
  m_pictures.emplace(key, sprite);
  return sprite;
}

}  // namespace Vantor
