/*
 * Turns a missing loader, an exception while loading and an invalid texture into the same empty
 * result, so a caller needs one check and no exception handling of its own.
 */
#include "ui/ScenePicture.h"

#include <exception>
#include <string>

#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"

namespace Vantor {

std::optional<engine::Sprite> ScenePicture::TryLoad(engine::AssetManager* assets, std::string_view relative,
                                                    int pixelWidth) {
  if (assets == nullptr) {
    engine::Log::Warning("ScenePicture - no picture loader: " + std::string(relative) + " is not shown");
    return std::nullopt;
  }
  engine::SpriteSettings settings;
  // A negative width counts as 0, which asks for the picture's declared size.
  settings.width = pixelWidth > 0 ? pixelWidth : 0;
  try {
    engine::Sprite sprite = assets->LoadSprite(relative, settings);
    if (!sprite.texture || !sprite.texture->IsValid()) return std::nullopt;
    return sprite;
  } catch (const std::exception& error) {
    engine::Log::Warning("ScenePicture - " + std::string(relative) + " is not shown: " + error.what());
    return std::nullopt;
  }
}

}  // namespace Vantor
