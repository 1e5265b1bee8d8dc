/*
 * Looks parameters up without inserting missing keys, so reading never changes what the Has
 * methods report.
 */
#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(const std::string& key, float fallback) const {
  const auto found = m_floats.find(key);
  return found == m_floats.end() ? fallback : found->second;
}

Color Material::GetColor(const std::string& key, Color fallback) const {
  const auto found = m_colors.find(key);
  return found == m_colors.end() ? fallback : found->second;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& key) const {
  const auto found = m_textures.find(key);
  // A key stored with a null texture reads the same as a missing one; HasTexture tells them apart.
  return found == m_textures.end() ? nullptr : found->second;
}

}  // namespace engine
