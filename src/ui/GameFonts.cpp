/*
 * Keeps one shared display font for titles and hands out the body face whenever none is loaded, so
 * Display can be called before LoadDisplay or after Reset.
 */
#include "ui/GameFonts.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace Vantor::UI {

namespace {

std::shared_ptr<engine::ui::Font>& DisplayFont() {
  static std::shared_ptr<engine::ui::Font> font;
  return font;
}

}  // namespace

void GameFonts::LoadDisplay(const std::filesystem::path& fontsDirectory) {
  try {
    DisplayFont() = engine::ui::Font::Load(fontsDirectory / kDisplayRegular, fontsDirectory / kDisplayBold);
  } catch (const std::exception& error) {
    // A failed load leaves the earlier font in place, so it is dropped here to make titles really
    // fall back to the body face.
    DisplayFont().reset();
    engine::Log::Warning(std::string("GameFonts - titles use the body face: ") + error.what());
  }
}

void GameFonts::Reset() { DisplayFont().reset(); }

std::shared_ptr<engine::ui::Font> GameFonts::Display() {
  if (DisplayFont()) return DisplayFont();
  return Body();
}

std::shared_ptr<engine::ui::Font> GameFonts::Body() { return engine::ui::Text::DefaultFont(); }

}  // namespace Vantor::UI
