#include "minigames/common/MaterialBlink.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace Vantor {

namespace {

constexpr float kTwoPi = 6.2831853f;

}  // namespace

void MaterialBlink::SetMaterial(std::shared_ptr<engine::Material> material) {
  m_mat = std::move(material);
  Apply();
}

void MaterialBlink::OnEnable() {
  t = 0.0f;
  Apply();
}

void MaterialBlink::Update() {
  t += engine::Time::DeltaTime() * m_speed;
  // Kept in one period so the phase stays precise however long the scene runs.
  t -= std::floor(t);
  Apply();
}

void MaterialBlink::Apply() {
  m_currentColor = engine::Color::White().WithAlpha(0.5f - 0.5f * std::cos(kTwoPi * t));
  if (m_mat) m_mat->SetColor(engine::Material::kColor, m_currentColor);
}

}  // namespace Vantor
