#include "minigames/analyse_dna/LiquidBar.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "minigames/analyse_dna/AnalyseDNAMinigameManager.h"

namespace Vantor {

void LiquidBar::SetParts(engine::SpriteRenderer* line, engine::GameObject* tick, std::string colorTag) {
  m_renderer = line;
  m_tick = tick;
  m_colorTag = std::move(colorTag);
}

engine::Color LiquidBar::ShownColor() const {
  return m_renderer != nullptr ? m_renderer->color : engine::Color::Clear();
}

void LiquidBar::Start() {
  m_isFinished = false;
  m_winHideBars = AnalyseDNAMinigameManager::onWinHidebars.Subscribe([this] { OnWinHideBars(); });
  if (!m_isSafeGuard && m_renderer != nullptr) m_baseColor = m_renderer->color;
}

void LiquidBar::ResetBar() {
  m_isFinished = false;
  isFine = false;
  if (m_renderer != nullptr) m_renderer->color = m_renderer->color.WithAlpha(1.0f);
}

void LiquidBar::OnDestroy() { m_winHideBars.Reset(); }

void LiquidBar::Update() {
  if (m_tick != nullptr) m_tick->SetActive(isFine && !m_isFinished);
  if (m_isSafeGuard || m_renderer == nullptr) return;
  // The alpha is the fade's; the colour says whether the layer is right.
  const float alpha = m_renderer->color.a;
  m_renderer->color = (isFine ? kFineColor : m_baseColor).WithAlpha(alpha);
}

void LiquidBar::OnWinHideBars() {
  // Only the bars of the step that was won: another DNA step's tube is inactive.
  if (!GetGameObject().ActiveInHierarchy()) return;
  m_isFinished = true;
  if (m_isSafeGuard || m_renderer == nullptr) return;
  engine::Tween::Fade(*m_renderer, 0.0f, kFadeSeconds).SetTarget(*this);
}

}  // namespace Vantor
