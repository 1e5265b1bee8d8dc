/*
 * Switches off its object's own renderer in Awake, then in Start registers it with the look found
 * above it, and withdraws it on destruction.
 */
#include "minigames/analyse_dna/MetaballsRegisterRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/ARenderer.h"
#include "minigames/analyse_dna/MetaballsRenderer.h"

namespace Vantor {

void MetaballsRegisterRenderer::Awake() {
  // Drawn only through the liquid's picture from now on.
  m_renderer = GetComponent<engine::ARenderer>();
  if (m_renderer != nullptr) m_renderer->SetEnabled(false);
}

void MetaballsRegisterRenderer::Start() {
  MetaballsRenderer* look = GetComponentInParent<MetaballsRenderer>();
  m_metaballsRenderer = look;
  // Awake has already disabled the renderer, so without a look the object stays undrawn; the
  // warning is the only other sign.
  if (look == nullptr || m_renderer == nullptr) {
    engine::Log::Warning("MetaballsRegisterRenderer - no liquid look above " + GetGameObject().Name());
    return;
  }
  look->AddRenderer(*m_renderer, m_blend);
}

void MetaballsRegisterRenderer::OnDestroy() {
  if (MetaballsRenderer* look = m_metaballsRenderer.Get(); look != nullptr && m_renderer != nullptr)
    look->RemoveRenderer(*m_renderer);
  m_metaballsRenderer = nullptr;
}

}  // namespace Vantor
