#pragma once

#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine::ui {
class Image;
}

namespace Vantor::UI {

// A particle effect drawn on a canvas, for screens: the world's particle
// system draws under every canvas, so coins flowing into the currency bar or
// sparks around a popup are pictures moved here instead. Particles start at
// this rect's centre, fly out in a cone around `direction`, fall with
// `gravity` and fade over their life; a fixed pool, no allocation per frame.
class UIParticles : public engine::Component {
 public:
  engine::Sprite sprite;
  engine::Color color = engine::Color::White();
  int poolSize = 24;
  float rate = 16.0f;     // particles per second while playing
  float burst = 0.0f;     // particles at once when playing starts
  float lifetime = 0.9f;  // seconds
  float speed = 600.0f;   // canvas units per second
  float spread = 60.0f;   // degrees either side of `direction`
  engine::Vec2 direction{0, 1};
  float gravity = -900.0f;  // canvas units per second squared, up positive
  float size = 64.0f;
  bool looping = true;  // false: one burst, then it stops by itself

  void Play();
  // Ends emission; live particles finish their lives.
  void Stop();
  bool IsPlaying() const { return m_playing; }
  int LiveCount() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Particle {
    engine::Handle<engine::ui::Image> image;
    engine::Vec2 position;
    engine::Vec2 velocity;
    float age = 0.0f;
    bool alive = false;
  };

  void BuildPool();
  void Spawn();
  void Advance(Particle& particle, float dt);

  std::vector<Particle> m_particles;
  std::mt19937 m_random{7};
  bool m_playing = false;
  float m_toEmit = 0.0f;
};

}  // namespace Vantor::UI
