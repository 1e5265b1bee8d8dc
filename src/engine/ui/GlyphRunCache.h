#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/Renderer2D.h"
#include "engine/ui/Font.h"

namespace engine::ui {

// Rasterised runs of text, kept as textures so a label that does not change costs one
// quad a frame. Keyed by family, pixel size, style and text; the colour is applied as a
// tint, so recolouring a label (fades, blinking hints) never rasterises again. Least
// recently used runs go first once the cache is full, so ticking counters cannot grow it
// without bound.
class GlyphRunCache {
 public:
  explicit GlyphRunCache(size_t capacity = 512) : m_capacity(capacity) {}

  // nullptr for empty text or when rasterising fails (logged by the font).
  std::shared_ptr<Texture> Get(Renderer2D& renderer, const Font& font, int pixelSize, bool bold,
                               const std::string& text);

  size_t Size() const { return m_entries.size(); }
  void Clear();

 private:
  using Key = std::tuple<std::uint32_t, int, bool, std::string>;
  // Looks a run up without copying its text (the frame asks for every label each frame).
  using KeyView = std::tuple<std::uint32_t, int, bool, std::string_view>;
  // Compares keys and views as views: clang 14 cannot compare a tuple holding a
  // string with one holding a string_view directly.
  struct KeyLess {
    using is_transparent = void;
    static KeyView View(const Key& key) {
      return {std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key)};
    }
    static const KeyView& View(const KeyView& key) { return key; }
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      return View(a) < View(b);
    }
  };
  struct Entry {
    std::shared_ptr<Texture> texture;
    std::list<Key>::iterator age;
  };

  size_t m_capacity;
  Renderer2D* m_renderer = nullptr;
  std::map<Key, Entry, KeyLess> m_entries;
  std::list<Key> m_ages;  // most recent first
};

}  // namespace engine::ui
