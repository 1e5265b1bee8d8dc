#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// Named parameters that renderers read (tint, fill amount, a band of the
// texture...). Several renderers may share one material: a change shows on all.
class Material {
 public:
  Material() = default;
  explicit Material(std::string name) : m_name(std::move(name)) {}

  const std::string& Name() const { return m_name; }

  void SetFloat(const std::string& key, float value) { m_floats[key] = value; }
  void SetColor(const std::string& key, Color value) { m_colors[key] = value; }
  void SetTexture(const std::string& key, std::shared_ptr<Texture> value) {
    m_textures[key] = std::move(value);
  }

  bool HasFloat(const std::string& key) const { return m_floats.contains(key); }
  bool HasColor(const std::string& key) const { return m_colors.contains(key); }
  bool HasTexture(const std::string& key) const { return m_textures.contains(key); }

  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  Color GetColor(const std::string& key, Color fallback = Color::White()) const;
  std::shared_ptr<Texture> GetTexture(const std::string& key) const;

  // The usual names.
  static constexpr const char* kColor = "_Color";
  static constexpr const char* kMainTex = "_MainTex";
  // Sprites: the fraction of the picture's height, from its bottom edge, that
  // is drawn (0 nothing, 1 all): a liquid standing in a container. Set on the
  // material, it wins over the renderer's own fill.
  static constexpr const char* kLiquidHeight = "_LiquidHeight";

 private:
  std::string m_name;
  std::map<std::string, float, std::less<>> m_floats;
  std::map<std::string, Color, std::less<>> m_colors;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_textures;
};

}  // namespace engine
