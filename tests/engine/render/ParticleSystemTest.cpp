/*
 * Steps particle systems by hand and checks their counts, colours, positions and drawn pixels.
 * Most tests take a silenced system from NewSystem, set its fields, then use Play and Simulate, or
 * Emit, before reading the particles. The play-on-awake test instead lets a scene update start its
 * systems.
 */
#include "RenderSceneFixture.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {

class ParticleSystemTest : public RenderSceneFixture {
 protected:
  // Stopping, clearing and zeroing the rate leave only the particles that a test itself asks for.
  ParticleSystem& NewSystem() {
    auto& particles = Create("sparks").AddComponent<ParticleSystem>();
    particles.Stop();
    particles.Clear();
    particles.rateOverTime = 0;
    particles.duration = 2;
    return particles;
  }
};

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimesWithinTheMaximum) {
  auto& particles = NewSystem();
  particles.startLifetime = 100;
  particles.maxParticles = 12;
  // Each entry is time, count, cycles and interval, so the second adds 3 at 1.0 s and 3 more at
  // 1.5 s. The steps below bring the clock to 0.9, 1.1, 1.6 and 6.6 s; the long lifetime keeps
  // expiry out of the counts.
  particles.bursts = {{0.0f, 5, 1, 0.0f}, {1.0f, 3, 2, 0.5f}};
  particles.looping = false;
  particles.Play();
  EXPECT_EQ(particles.ParticleCount(), 5u);  // the burst at 0 fires on Play
  particles.Simulate(0.9f);
  EXPECT_EQ(particles.ParticleCount(), 5u);
  particles.Simulate(0.2f);
  EXPECT_EQ(particles.ParticleCount(), 8u);
  particles.Simulate(0.5f);
  EXPECT_EQ(particles.ParticleCount(), 11u);
  particles.Simulate(5.0f);
  EXPECT_EQ(particles.ParticleCount(), 11u);  // one cycle only
  EXPECT_FALSE(particles.IsEmitting());

  // Stop leaves the 11 live particles in place, so the next opening burst would make 16 without
  // the maximum.
  particles.Stop();
  particles.looping = true;
  particles.Play();  // a new cycle: 5 more, but only one fits under the maximum
  EXPECT_EQ(particles.ParticleCount(), 12u);
}

// Scenes are built in code, so a system is set up after it is added: what plays on awake
// is the system as set up (its seed, its opening burst), and a finished one-shot plays again.
TEST_F(ParticleSystemTest, PlaysOnAwakeAsSetUpAndReplaysWhenFinished) {
  ParticleSystem* systems[2];
  for (int i = 0; i < 2; ++i) {
    auto& particles = Create("confetti").AddComponent<ParticleSystem>();
    particles.looping = false;
    particles.duration = 1;
    particles.rateOverTime = 0;
    particles.startLifetime = 0.5f;
    particles.randomSeed = 10u + static_cast<std::uint32_t>(i);
    particles.bursts = {{0.0f, 6, 1, 0.0f}};
    systems[i] = &particles;
  }
  m_scenes->RunUpdate();
  ParticleSystem& first = *systems[0];
  ASSERT_EQ(first.ParticleCount(), 6u) << "the opening burst fires";
  ASSERT_EQ(systems[1]->ParticleCount(), 6u);
  EXPECT_NE(first.Particles()[0].position, systems[1]->Particles()[0].position) << "each seed draws its own";

  // Two seconds outlast both the 1 s duration and the 0.5 s lifetime, so the system is finished
  // and empty before it replays.
  first.Simulate(2.0f);
  EXPECT_EQ(first.ParticleCount(), 0u);
  EXPECT_FALSE(first.IsEmitting());
  first.Play();
  EXPECT_EQ(first.ParticleCount(), 6u) << "a finished one-shot plays again";
  EXPECT_TRUE(first.IsEmitting());
}

TEST_F(ParticleSystemTest, RateLifetimeGravityAndStopClear) {
  auto& particles = NewSystem();
  particles.rateOverTime = 10;
  particles.startLifetime = 1;
  particles.startSpeed = 0;
  particles.gravityModifier = 1;
  particles.Play();
  for (int i = 0; i < 5; ++i) particles.Simulate(0.1f);
  EXPECT_EQ(particles.ParticleCount(), 5u);
  EXPECT_LT(particles.Particles().front().velocity.y, -3.0f);  // falling
  particles.Stop();
  EXPECT_FALSE(particles.IsEmitting());
  // Born about 0.1 s apart, the particles are roughly 0 to 0.4 s old at the stop. This step ages
  // them to 0.55 to 0.95 s, still under the lifetime of 1; the next takes even the youngest past
  // it.
  particles.Simulate(0.55f);
  EXPECT_EQ(particles.ParticleCount(), 5u);  // stopped: no new ones, old ones live on
  particles.Simulate(0.5f);
  EXPECT_EQ(particles.ParticleCount(), 0u);
  EXPECT_FALSE(particles.IsAlive());
  particles.Emit(3);
  particles.Clear();
  EXPECT_EQ(particles.ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, StartColourChangesOnlyNewParticles) {
  auto& particles = NewSystem();
  particles.startColor = Color::FromRgba8(255, 0, 0);
  particles.Emit(2);
  particles.startColor = Color::FromRgba8(0, 0, 255);
  particles.Emit(1);
  ASSERT_EQ(particles.ParticleCount(), 3u);
  EXPECT_EQ(particles.Particles()[0].color, Color::FromRgba8(255, 0, 0));
  EXPECT_EQ(particles.Particles()[2].color, Color::FromRgba8(0, 0, 255));
}

TEST_F(ParticleSystemTest, SameSeedSameParticlesAndShapesStayInside) {
  const EmissionShape shapes[] = {EmissionShape::Circle, EmissionShape::Box, EmissionShape::Cone};
  for (const EmissionShape shape : shapes) {
    auto& a = NewSystem();
    auto& b = NewSystem();
    for (ParticleSystem* p : {&a, &b}) {
      p->randomSeed = 42;
      p->shape = shape;
      p->radius = 2;
      p->boxSize = {4, 4, 0};
      p->shapeScale = {0.5f, 0.5f, 1};
      p->Emit(50);
    }
    for (std::size_t i = 0; i < 50; ++i) {
      EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
      // The scale halves the radius and the box's half-width from 2 to 1, so a box corner lies
      // sqrt(2) from the origin. That one bound serves every shape, with 1e-4 for rounding.
      EXPECT_LE(glm::length(Vec2(a.Particles()[i].position)), 1.0f * std::sqrt(2.0f) + 1e-4f);
    }
  }
}

TEST_F(ParticleSystemTest, DrawsLiveParticles) {
  auto& particles = NewSystem();
  particles.startSpeed = 0;
  particles.startSize = 1;
  particles.startColor = Color::FromRgba8(255, 255, 0);
  particles.shape = EmissionShape::Box;
  // A zero-size box and zero speed pin the particle to the world origin, which lands on pixel (54,
  // 96).
  particles.boxSize = {0, 0, 0};
  particles.Emit(1);
  EXPECT_TRUE(Near(Render().PixelAt(54, 96), particles.startColor));
  particles.Clear();
  EXPECT_TRUE(Near(Render().PixelAt(54, 96), Color::Black()));
}

}  // namespace
}  // namespace engine
