/*
 * Runs one pen trace: a coroutine chosen in Init changes the pen's swing and colour over time,
 * while Update samples that state at a fixed rate and draws it. The routines and Mark share just
 * m_width and m_hot, so the timing of the script stays apart from the sampling. Samples are kept
 * local to the paper and turned into world points again on each redraw, so the trace follows the
 * paper if it moves. Setup has to come before Init, because Update does nothing until Init has run
 * and then relies on the pen and tail positions.
 */
#include "minigames/lie_detector/LieDetectorBehaviour.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace Vantor {

namespace {

constexpr float kRadToDeg = 57.2957795f;

}  // namespace

void LieDetectorBehaviour::Setup(engine::Transform& paper, float penX, float tailX, engine::Transform* needle,
                                 int sortingOrder) {
  m_paper = &paper;
  m_needle = needle;
  m_penX = penX;
  m_tailX = tailX;
  m_sortingOrder = sortingOrder;
}

// Starts the trace afresh and may be called again. The old routine is stopped first, or two
// scripts would fight over m_width and m_hot. Line objects from an earlier run stay in their
// pools, and the next Redraw hides those it does not need.
void LieDetectorBehaviour::Init(bool culprit) {
  m_isCulprit = culprit;
  m_initialized = true;
  m_time = 0.0f;
  m_sinceMark = 0.0f;
  m_markCount = 0;
  m_spikeMarks = 0;
  m_samples.clear();
  m_width = kFirstWidth;
  m_hot = false;
  // Each side its own tremor, the same on every run.
  m_jitter = culprit ? 0x2545f491u : 0x9e3779b9u;
  StopAllRoutines();
  StartRoutine(culprit ? CulpritRoutine() : InnocentRoutine());
}

engine::Routine LieDetectorBehaviour::CulpritRoutine() {
  co_await engine::WaitForSeconds(kStartWait);
  SetWidth(kFirstWidth);
  co_await engine::WaitForSeconds(kCulpritFirstWait);
  while (true) {
    SetHot(true);
    SetWidth(kSpikeWidth);
    co_await engine::WaitForSeconds(kSpikeWait);
    SetHot(false);
    SetWidth(kCulpritCalmWidth);
    co_await engine::WaitForSeconds(kCulpritCalmWait);
  }
}

// Blips begin about 1.95 s after Init and repeat every 1.45 s. They widen the swing but leave
// m_hot false, so this side never writes red or calls m_onSpike.
engine::Routine LieDetectorBehaviour::InnocentRoutine() {
  co_await engine::WaitForSeconds(kStartWait);
  SetWidth(kFirstWidth);
  co_await engine::WaitForSeconds(kInnocentFirstWait);
  while (true) {
    SetWidth(kInnocentCalmWidth);
    co_await engine::WaitForSeconds(kInnocentCalmWait);
    SetWidth(kBlipWidth);
    co_await engine::WaitForSeconds(kBlipWait);
  }
}

// The callback fires on the change from calm to hot, so a repeated SetHot(true) stays silent.
void LieDetectorBehaviour::SetHot(bool hot) {
  const bool starts = hot && !m_hot;
  m_hot = hot;
  if (starts && m_onSpike) m_onSpike();
}

void LieDetectorBehaviour::Update() {
  if (!m_initialized) return;
  m_time += engine::Time::DeltaTime();
  m_sinceMark += engine::Time::DeltaTime();
  // A long frame writes several marks. After a 0.2 s frame from zero, two marks are due, and Mark
  // dates them 0.129 s and 0.057 s back by the remainder, which keeps the zigzag evenly spaced at
  // any frame rate.
  while (m_sinceMark >= kSampleInterval) {
    m_sinceMark -= kSampleInterval;
    Mark();
  }
  // Marks that ran past the roller are gone; one stays beyond it so the line
  // reaches the edge.
  const float visible = (m_penX - m_tailX) / kScrollSpeed;
  while (m_samples.size() > 1 && m_time - m_samples[1].time > visible) m_samples.pop_front();
  Redraw();
  AimNeedle();
}

float LieDetectorBehaviour::NextJitter() {
  // xorshift: a private tremor that leaves the game's seeded draws alone.
  m_jitter ^= m_jitter << 13;
  // Xorshift never leaves zero once there, so the seeds set in Init must not be zero.
  m_jitter ^= m_jitter >> 17;
  m_jitter ^= m_jitter << 5;
  return static_cast<float>(m_jitter % 1000u) / 1000.0f;
}

void LieDetectorBehaviour::Mark() {
  // The pen swings from side to side: a zigzag whose height follows the width.
  const float side = (m_markCount % 2 == 0) ? 1.0f : -1.0f;
  // The factor runs from 0.35 to just under 1, so no swing vanishes: at width 0.2 the height lies
  // between 0.168 and 0.48.
  const float height = m_width * kAmplitudePerWidth * (0.35f + 0.65f * NextJitter());
  m_samples.push_back({m_time - m_sinceMark, side * height, m_hot});
  ++m_markCount;
  if (m_hot) ++m_spikeMarks;
}

engine::LineRenderer& LieDetectorBehaviour::LineAt(std::vector<engine::LineRenderer*>& pool,
                                                   std::size_t index, const char* name, int order) {
  while (pool.size() <= index) {
    engine::GameObject& object = engine::GameObject::Create(name, &GetTransform());
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.useWorldSpace = true;
    line.sortingOrder = order;
    pool.push_back(&line);
  }
  return *pool[index];
}

void LieDetectorBehaviour::Redraw() {
  engine::Transform* paper = m_paper.Get();
  std::size_t calm = 0;
  std::size_t spike = 0;
  if (paper != nullptr && !m_samples.empty()) {
    std::vector<engine::Vec3> run;
    auto flush = [&](bool hot) {
      if (run.size() < 2) return;
      if (hot) {
        engine::LineRenderer& outline = LineAt(m_outlineLines, spike, "SpikeOutline", m_sortingOrder);
        outline.SetColor(kOutlineColor);
        outline.startWidth = outline.endWidth = kSpikeOutlineWidth;
        outline.SetPositions(run);
        outline.GetGameObject().SetActive(true);
        engine::LineRenderer& line = LineAt(m_spikeLines, spike, "Spike", m_sortingOrder + 1);
        line.SetColor(kSpikeColor);
        line.startWidth = line.endWidth = kSpikeLineWidth;
        line.SetPositions(run);
        line.GetGameObject().SetActive(true);
        ++spike;
      } else {
        engine::LineRenderer& line = LineAt(m_calmLines, calm, "Calm", m_sortingOrder);
        line.SetColor(kCalmColor);
        line.startWidth = line.endWidth = kCalmLineWidth;
        line.SetPositions(run);
        line.GetGameObject().SetActive(true);
        ++calm;
      }
    };
    bool hot = m_samples.front().hot;
    for (const Sample& sample : m_samples) {
      const float x = std::max(m_tailX, m_penX - (m_time - sample.time) * kScrollSpeed);
      const engine::Vec3 point = paper->TransformPoint({x, sample.y, 0.0f});
      if (sample.hot != hot) {
        // The stretch that changes colour starts where the last one ended.
        const engine::Vec3 joint = run.empty() ? point : run.back();
        // Carrying the last point over gives the joining segment the colour of the new stretch and
        // leaves no gap.
        flush(hot);
        run.assign(1, joint);
        hot = sample.hot;
      }
      run.push_back(point);
    }
    flush(hot);
    m_posToFollow = run.back();
  }
  for (std::size_t i = calm; i < m_calmLines.size(); ++i) m_calmLines[i]->GetGameObject().SetActive(false);
  // Outlines and spike lines are requested with the same index, so both pools have equal length
  // and one index serves both.
  for (std::size_t i = spike; i < m_spikeLines.size(); ++i) {
    m_spikeLines[i]->GetGameObject().SetActive(false);
    m_outlineLines[i]->GetGameObject().SetActive(false);
  }
  m_calmRunsShown = static_cast<int>(calm);
  m_spikeRunsShown = static_cast<int>(spike);
}

void LieDetectorBehaviour::AimNeedle() {
  engine::Transform* needle = m_needle.Get();
  if (needle == nullptr || m_samples.empty()) return;
  const engine::Vec3 pivot = needle->Position();
  // Redraw must have run first, since it sets m_posToFollow. A mark level with the pivot and to
  // its left aims at 180 degrees, which becomes 360: the picture unturned.
  const float dx = m_posToFollow.x - pivot.x;
  const float dy = m_posToFollow.y - pivot.y;
  // The arm's picture points left, so it turns half a turn more than its aim.
  needle->SetEulerAngles({0.0f, 0.0f, std::atan2(dy, dx) * kRadToDeg + 180.0f});
}

}  // namespace Vantor
