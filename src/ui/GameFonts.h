#pragma once

#include <filesystem>
#include <memory>

namespace engine::ui {
class Font;
}

namespace Vantor::UI {

// The game's two type families: a round, friendly display face for titles,
// headlines and button labels, and the plain body face (the engine's default)
// for everything that is read. Both are bundled in assets/fonts.
class GameFonts {
 public:
  static constexpr const char* kDisplayRegular = "Quicksand-Medium.ttf";
  static constexpr const char* kDisplayBold = "Quicksand-Bold.ttf";

  // Loads the display family; when it cannot be read, titles fall back to the
  // body face and the reason is logged (a missing font must not stop the game).
  static void LoadDisplay(const std::filesystem::path& fontsDirectory);
  static void Reset();

  // The display family, or the body face when none was loaded.
  static std::shared_ptr<engine::ui::Font> Display();
  static std::shared_ptr<engine::ui::Font> Body();
};

}  // namespace Vantor::UI
