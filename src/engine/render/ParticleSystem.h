#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <vector>

#include "engine/render/ARenderer.h"
#include "engine/render/Sprite.h"

namespace engine {

struct Particle {
  Vec3 position;  // world
  Vec3 velocity;  // world units per second
  Color color;
  float size = 1.0f;  // world units
  float lifetime = 1.0f;
  float age = 0.0f;
};

enum class EmissionShape { Circle, Box, Cone };

// `count` particles at `time` seconds into each cycle, repeated `cycles`
// times `interval` seconds apart (0 cycles: repeated until the cycle ends).
struct ParticleBurst {
  float time = 0.0f;
  int count = 10;
  int cycles = 1;  // 0 repeats for the whole cycle
  float interval = 0.01f;
};

// Emits, moves and draws particles. Start values (colour, size, speed,
// lifetime) are read when a particle is born: changing them affects new
// particles only. The same seed gives the same particles.
class ParticleSystem : public ARenderer {
 public:
  // ---- main ----
  float duration = 5.0f;  // length of one cycle
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor = Color::White();
  // Multiplies the standard 9.81 units / s^2 downwards.
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  std::uint32_t randomSeed = 0;
  // Particles fade to transparent over their life.
  bool fadeOut = false;

  // ---- emission ----
  float rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;

  // ---- shape (in this object's space, scaled by `shapeScale`) ----
  EmissionShape shape = EmissionShape::Cone;
  float radius = 1.0f;
  float coneAngle = 25.0f;  // degrees off the object's up axis
  Vec3 boxSize{1, 1, 1};
  Vec3 shapeScale{1, 1, 1};

  // ---- drawing: the sprite when set, a filled square otherwise ----
  Sprite sprite;

  void Play();
  // Ends emission; live particles finish their lives.
  void Stop();
  // Removes live particles.
  void Clear();
  bool IsPlaying() const { return m_playing; }
  bool IsEmitting() const;
  bool IsAlive() const { return IsEmitting() || !m_particles.empty(); }
  std::span<const Particle> Particles() const { return m_particles; }
  std::span<Particle> MutableParticles() { return m_particles; }
  std::size_t ParticleCount() const { return m_particles.size(); }
  float Time() const { return m_time; }
  // Emits `count` particles now (within maxParticles).
  void Emit(int count);
  // Advances by `seconds` (the frame does this with game time).
  void Simulate(float seconds);

  void Render(const RenderContext& context) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void EmitBursts(float from, float to);
  void Spawn();
  float Random01();

  std::vector<Particle> m_particles;
  std::mt19937 m_random;
  bool m_seeded = false;
  bool m_playing = false;
  // Play on awake waits for Start, unless Play or Stop is called first.
  bool m_autoPlayPending = false;
  float m_time = 0.0f;  // within the current cycle
  float m_emitDebt = 0.0f;
};

}  // namespace engine
