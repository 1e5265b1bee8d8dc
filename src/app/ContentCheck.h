#pragma once

#include <filesystem>
#include <iosfwd>

namespace Vantor {

// `casefile --check-content [DIR]`: loads a content folder with the game's own
// loaders and every minigame kind the game registers, without a window, a
// sound device or a data folder. A designer runs it after editing a case.
class ContentCheck {
 public:
  static constexpr int kOk = 0;
  static constexpr int kBadContent = 2;

  // Prints "content ok: ..." on `out` and returns kOk, or the error naming the
  // file and the field on `err` and returns kBadContent.
  static int Run(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& err);
};

}  // namespace Vantor
