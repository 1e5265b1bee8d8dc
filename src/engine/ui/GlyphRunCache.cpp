/*
 * Finds or builds the texture for a run of text. A map holds the textures and a list holds the
 * same keys by recency; each entry keeps an iterator to its list node, so both must change
 * together. A hit moves the node to the front, a miss rasterises, uploads and then evicts from the
 * back.
 */
#include "engine/ui/GlyphRunCache.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

namespace engine::ui {

std::shared_ptr<Texture> GlyphRunCache::Get(Renderer2D& renderer, const Font& font, int pixelSize, bool bold,
                                            const std::string& text) {
  if (text.empty()) return nullptr;
  // Textures belong to the renderer that made them.
  if (m_renderer != &renderer) {
    Clear();
    m_renderer = &renderer;
  }
  auto found = m_entries.find(KeyView{font.Id(), pixelSize, bold, text});
  if (found != m_entries.end()) {
    // Splicing relinks the node without invalidating the iterator kept in the entry.
    m_ages.splice(m_ages.begin(), m_ages, found->second.age);
    if (found->second.texture && found->second.texture->IsValid()) return found->second.texture;
    m_ages.erase(found->second.age);
    m_entries.erase(found);
  }
  Image raster = font.Rasterise(text, pixelSize, bold);
  if (raster.Empty()) return nullptr;
  std::shared_ptr<Texture> texture;
  try {
    texture = renderer.CreateTexture(raster);
  } catch (const std::runtime_error& error) {
    spdlog::warn("GlyphRunCache - cannot make a text texture: {}", error.what());
    return nullptr;
  }
  texture->SetFilter(TextureFilter::Linear);
  Key key{font.Id(), pixelSize, bold, text};
  m_ages.push_front(key);
  m_entries.emplace(std::move(key), Entry{texture, m_ages.begin()});
  while (m_entries.size() > m_capacity) {
    // The key is read from the list node, so the map entry goes first.
    m_entries.erase(m_ages.back());
    m_ages.pop_back();
  }
  return texture;
}

void GlyphRunCache::Clear() {
  m_entries.clear();
  m_ages.clear();
}

}  // namespace engine::ui
