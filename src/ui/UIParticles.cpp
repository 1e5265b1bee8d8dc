/*
 * Moves a fixed pool of images as particles. Play refills the emission count, Update turns it into
 * whole spawns and then steps the live particles, and Advance switches off those whose life is
 * over, which frees them for Spawn. Emission and motion are separate, so particles already in
 * flight carry on after Stop.
 */
#include "ui/UIParticles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vantor::UI {

void UIParticles::Awake() { BuildPool(); }

void UIParticles::BuildPool() {
  // The first build fixes the number and size of the images; later changes to poolSize or size
  // have no effect. Both Awake and Play call this, and the check keeps the second call from adding
  // another set.
  if (!m_particles.empty()) return;
  m_particles.resize(static_cast<std::size_t>(std::max(1, poolSize)));
  for (std::size_t i = 0; i < m_particles.size(); ++i) {
    engine::GameObject& object =
        GetGameObject().GetScene().CreateObject("Particle" + std::to_string(i), &GetTransform());
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SetSizeDelta({size, size});
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    object.SetActive(false);
    m_particles[i].image = &image;
  }
}

void UIParticles::Play() {
  BuildPool();
  m_playing = true;
  m_toEmit = burst;
  // The sprite is handed out here, so a new one set during play shows from the next Play.
  for (Particle& particle : m_particles) {
    if (particle.image) particle.image->SetSprite(sprite);
  }
}

void UIParticles::Stop() { m_playing = false; }

int UIParticles::LiveCount() const {
  return static_cast<int>(std::count_if(m_particles.begin(), m_particles.end(),
                                        [](const Particle& particle) { return particle.alive; }));
}

void UIParticles::Update() {
  const float dt = engine::Time::DeltaTime();
  if (m_playing) {
    // Fractions carry over between frames: at 16 a second and frames of 0.05 s, 0.8 is added, so
    // the first frame spawns none and the second reaches 1.6, spawns one and keeps 0.6.
    m_toEmit += rate * dt;
    while (m_toEmit >= 1.0f) {
      m_toEmit -= 1.0f;
      Spawn();
    }
    if (!looping) m_playing = false;
  }
  for (Particle& particle : m_particles) {
    if (particle.alive) Advance(particle, dt);
  }
}

void UIParticles::Spawn() {
  auto free = std::find_if(m_particles.begin(), m_particles.end(),
                           [](const Particle& particle) { return !particle.alive && particle.image; });
  // With the pool used up the particle is dropped, not queued, as Update has already taken it off
  // the count.
  if (free == m_particles.end()) return;
  std::uniform_real_distribution<float> angle(-spread, spread);
  std::uniform_real_distribution<float> pace(0.6f, 1.0f);
  const float base = std::atan2(direction.y, direction.x);
  // The default direction (0, 1) is 90 degrees, so a spread of 60 sends particles out between 30
  // and 150 degrees.
  const float radians = base + angle(m_random) * std::numbers::pi_v<float> / 180.0f;
  const float velocity = speed * pace(m_random);
  free->position = {0, 0};
  free->velocity = {std::cos(radians) * velocity, std::sin(radians) * velocity};
  free->age = 0.0f;
  free->alive = true;
  free->image->GetGameObject().SetActive(true);
  // A step of no time puts the reused image at the centre in its full colour; otherwise it could
  // show where its last particle ended.
  Advance(*free, 0.0f);
}

void UIParticles::Advance(Particle& particle, float dt) {
  engine::ui::Image* image = particle.image.Get();
  if (image == nullptr) {
    particle.alive = false;
    return;
  }
  particle.age += dt;
  // Going past this check means lifetime is greater than age, hence above zero, so the fade below
  // can't divide by zero.
  if (particle.age >= lifetime) {
    particle.alive = false;
    image->GetGameObject().SetActive(false);
    return;
  }
  particle.velocity.y += gravity * dt;
  particle.position.x += particle.velocity.x * dt;
  particle.position.y += particle.velocity.y * dt;
  auto& rect = static_cast<engine::ui::RectTransform&>(image->GetTransform());
  rect.SetAnchoredPosition(particle.position);
  engine::Color tint = color;
  tint.a *= 1.0f - particle.age / lifetime;
  image->SetColor(tint);
}

}  // namespace Vantor::UI
