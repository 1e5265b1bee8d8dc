/*
 * Simulates and draws the particles held in m_particles. Update hands the frame time to Simulate,
 * which ages and moves the live particles, drops the expired ones, then advances the emission
 * clock m_time and adds new ones through EmitBursts and Emit, which both end in Spawn. Positions
 * are stored in world space, so an object that moves leaves its earlier particles behind. Simulate
 * emits nothing until Play has started the clock, while Emit works at any time.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kTwoPi = 6.28318530718f;
}  // namespace

// Scenes set a system up after adding it: playing waits for Start so the first cycle
// uses the seed and the bursts it was given, not the defaults.
void ParticleSystem::Awake() { m_autoPlayPending = true; }

void ParticleSystem::Start() {
  if (m_autoPlayPending && playOnAwake) Play();
  m_autoPlayPending = false;
}

void ParticleSystem::Update() { Simulate(engine::Time::DeltaTime()); }

void ParticleSystem::Play() {
  m_autoPlayPending = false;
  // Seeding happens once: a later Play continues the random sequence, and a changed randomSeed no
  // longer has an effect.
  if (!m_seeded) {
    m_random.seed(randomSeed);
    m_seeded = true;
  }
  // A one-shot whose cycle has ended starts over.
  if (IsEmitting()) return;
  m_playing = true;
  m_time = 0.0f;
  m_emitDebt = 0.0f;
  // Bursts due at the very start fire now, not a frame late.
  EmitBursts(-1.0f, 0.0f);
}

void ParticleSystem::Stop() {
  m_autoPlayPending = false;
  m_playing = false;
}

void ParticleSystem::Clear() { m_particles.clear(); }

// A one-shot past its duration stops emitting here, though m_playing stays set.
bool ParticleSystem::IsEmitting() const { return m_playing && (looping || m_time < duration); }

float ParticleSystem::Random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(m_random); }

void ParticleSystem::Emit(int count) {
  if (!m_seeded) {
    m_random.seed(randomSeed);
    m_seeded = true;
  }
  // The cap drops what does not fit: with 995 live particles and a maximum of 1000, Emit(20) adds
  // 5.
  for (int i = 0; i < count && static_cast<int>(m_particles.size()) < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  Vec3 local{0.0f};
  Vec3 direction{0, 1, 0};
  switch (shape) {
    case EmissionShape::Circle: {
      const float angle = Random01() * kTwoPi;
      // The square root spreads particles evenly over the area: a draw of 0.25 lands at half the
      // radius, and the inner half holds a quarter of the disc.
      const float distance = radius * std::sqrt(Random01());
      direction = {std::cos(angle), std::sin(angle), 0.0f};
      local = direction * distance;
      break;
    }
    case EmissionShape::Box:
      local = (Vec3(Random01(), Random01(), Random01()) - 0.5f) * boxSize;
      break;
    case EmissionShape::Cone: {
      // Fans out in the local XY plane: a draw of 0.75 with a coneAngle of 25 leans 12.5 degrees.
      const float spread = glm::radians(coneAngle) * (Random01() * 2.0f - 1.0f);
      direction = {std::sin(spread), std::cos(spread), 0.0f};
      local = Vec3((Random01() * 2.0f - 1.0f) * radius, 0.0f, 0.0f);
      break;
    }
  }
  local *= shapeScale;
  const Transform& transform = GetTransform();
  Particle particle;
  particle.position = transform.TransformPoint(local);
  particle.velocity = glm::normalize(transform.TransformDirection(direction)) * startSpeed;
  particle.color = startColor;
  particle.size = startSize;
  // Keeps the lifetime above zero, because Render divides by it when fading.
  particle.lifetime = std::max(startLifetime, 1e-3f);
  m_particles.push_back(particle);
}

void ParticleSystem::EmitBursts(float from, float to) {
  for (const ParticleBurst& burst : bursts) {
    // Zero cycles relies on the break below to end the loop, and the interval's floor keeps the
    // burst times growing towards it.
    const int cycles = burst.cycles > 0 ? burst.cycles : std::numeric_limits<int>::max();
    for (int k = 0; k < cycles; ++k) {
      const float at = burst.time + k * std::max(burst.interval, 1e-3f);
      if (at > to || at > duration) break;
      // The window excludes `from` and includes `to`, so back-to-back steps fire a burst once. A
      // start of -1 lets in a burst at time 0.
      if (at > from) Emit(burst.count);
    }
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0.0f) return;
  const Vec3 gravity{0.0f, -kGravity * gravityModifier, 0.0f};
  for (Particle& particle : m_particles) {
    particle.age += seconds;
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!m_playing) return;
  float remaining = seconds;
  // A long step can cross the end of a cycle: emit up to it, then start the next one.
  while (remaining > 0.0f && IsEmitting()) {
    const float step = std::min(remaining, duration - m_time);
    if (step <= 0.0f) break;
    EmitBursts(m_time, m_time + step);
    m_emitDebt += rateOverTime * step;
    // The fraction carries over: 10 per second at 0.016 s adds 0.16 a frame, so the seventh frame
    // emits one and keeps 0.12.
    const int whole = static_cast<int>(m_emitDebt);
    m_emitDebt -= whole;
    Emit(whole);
    m_time += step;
    remaining -= step;
    if (looping && m_time >= duration) {
      m_time = 0.0f;
      EmitBursts(-1.0f, 0.0f);
    }
  }
}

void ParticleSystem::Render(const RenderContext& context) {
  if (context.camera == nullptr || m_particles.empty()) return;
  const Camera& camera = *context.camera;
  const Rect pixels = camera.PixelRect();
  const Rect src = sprite.PixelRect();
  for (const Particle& particle : m_particles) {
    const Vec3 view = camera.WorldToViewPoint(particle.position);
    if (!camera.orthographic && view.z < camera.nearClip) continue;
    const Vec3 centre = camera.ViewToScreen(view, pixels);
    const float side = particle.size * camera.PixelsPerUnit(view.z);
    Color colour = MaterialTint(particle.color);
    if (fadeOut) colour.a *= 1.0f - particle.age / particle.lifetime;
    const Rect dst{centre.x - side * 0.5f, centre.y - side * 0.5f, side, side};
    if (sprite.texture) {
      context.renderer.DrawTexture(*sprite.texture, src, dst, colour);
    } else {
      context.renderer.FillRect(dst, colour);
    }
  }
}

}  // namespace engine
