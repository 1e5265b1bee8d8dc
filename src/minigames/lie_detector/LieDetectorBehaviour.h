#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace Vantor {

// One detector: the pen writes a trace on the paper strip, which scrolls to
// the left. The liar's pen breaks into wide spikes at a steady beat; the
// honest one's only blips. Spikes differ from the calm line in every way at
// once (red, three times as thick, outlined, and five times as wide a swing)
// so they read without telling red from green.
class LieDetectorBehaviour : public engine::Component {
 public:
  // The pen's swing ("width") and how long each stretch lasts, in seconds.
  static constexpr float kStartWait = 0.5f;
  static constexpr float kFirstWidth = 0.04f;
  static constexpr float kCulpritFirstWait = 2.0f;
  static constexpr float kSpikeWidth = 0.2f;
  static constexpr float kSpikeWait = 0.8f;
  static constexpr float kCulpritCalmWidth = 0.02f;
  static constexpr float kCulpritCalmWait = 2.0f;
  static constexpr float kInnocentFirstWait = 0.2f;
  static constexpr float kInnocentCalmWidth = 0.04f;
  static constexpr float kInnocentCalmWait = 1.25f;
  static constexpr float kBlipWidth = 0.08f;
  static constexpr float kBlipWait = 0.2f;

  // The trace, in world units: the swing's half-height per unit of width, how
  // fast the paper runs and how often the pen marks it.
  static constexpr float kAmplitudePerWidth = 2.4f;
  static constexpr float kScrollSpeed = 0.5f;
  static constexpr float kSampleInterval = 1.0f / 14.0f;
  static constexpr float kCalmLineWidth = 0.022f;
  static constexpr float kSpikeLineWidth = 0.065f;
  static constexpr float kSpikeOutlineWidth = 0.11f;

  static constexpr engine::Color kCalmColor = engine::Color::FromRgba8(0x1f, 0x8a, 0x4c);
  static constexpr engine::Color kSpikeColor = engine::Color::FromRgba8(0xe0, 0x2e, 0x24);
  static constexpr engine::Color kOutlineColor = engine::Color::FromRgba8(0x2b, 0x2d, 0x42);

  struct Sample {
    float time = 0.0f;  // seconds since Init
    float y = 0.0f;     // from the paper's centre line
    bool hot = false;   // written while the pen was spiking
  };

  // `paper`: the centre of the paper window (the trace's axis); the trace
  // runs from `penX` (the newest mark, local to the paper) back to `tailX`.
  // `needle`: the pen arm, turned about its own origin toward the newest mark.
  void Setup(engine::Transform& paper, float penX, float tailX, engine::Transform* needle, int sortingOrder);
  void Init(bool culprit);

  bool IsCulprit() const { return m_isCulprit; }
  bool IsInitialized() const { return m_initialized; }
  // What the pen does now: its swing and whether it writes red.
  float SwingWidth() const { return m_width; }
  bool IsSpiking() const { return m_hot; }
  // The marks still on the paper, oldest first.
  const std::deque<Sample>& Samples() const { return m_samples; }
  // Marks written red since Init (including those scrolled off).
  int SpikeMarksWritten() const { return m_spikeMarks; }
  // Seconds since Init.
  float Elapsed() const { return m_time; }
  // The newest mark in world space (where the pen points).
  engine::Vec3 PosToFollow() const { return m_posToFollow; }
  // The line renderers drawing the trace now: spikes (with outlines) and calm runs.
  int VisibleSpikeRuns() const { return m_spikeRunsShown; }
  int VisibleCalmRuns() const { return m_calmRunsShown; }
  const std::vector<engine::LineRenderer*>& SpikeLines() const { return m_spikeLines; }

  // Called when a spike starts (a beep, a shake).
  void SetOnSpike(std::function<void()> onSpike) { m_onSpike = std::move(onSpike); }

 protected:
  void Update() override;

 private:
  engine::Routine CulpritRoutine();
  engine::Routine InnocentRoutine();
  void SetWidth(float width) { m_width = width; }
  void SetHot(bool hot);
  void Mark();
  void Redraw();
  void AimNeedle();
  engine::LineRenderer& LineAt(std::vector<engine::LineRenderer*>& pool, std::size_t index, const char* name,
                               int order);
  float NextJitter();

  engine::Handle<engine::Transform> m_paper;
  engine::Handle<engine::Transform> m_needle;
  float m_penX = 0.0f;
  float m_tailX = -1.0f;
  int m_sortingOrder = 0;

  bool m_isCulprit = false;
  bool m_initialized = false;
  float m_width = kFirstWidth;
  bool m_hot = false;
  float m_time = 0.0f;
  float m_sinceMark = 0.0f;
  int m_markCount = 0;
  int m_spikeMarks = 0;
  std::uint32_t m_jitter = 0x9e3779b9u;
  std::deque<Sample> m_samples;
  engine::Vec3 m_posToFollow{0.0f, 0.0f, 0.0f};
  std::function<void()> m_onSpike;

  std::vector<engine::LineRenderer*> m_calmLines;
  std::vector<engine::LineRenderer*> m_spikeLines;
  std::vector<engine::LineRenderer*> m_outlineLines;
  int m_calmRunsShown = 0;
  int m_spikeRunsShown = 0;
};

}  // namespace Vantor
