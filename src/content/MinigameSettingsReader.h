#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/ContentReader.h"

namespace Vantor {

// The checks that several kinds' settings share, in the words of a case file.
// Each throws ContentError naming the file and the field.
class MinigameSettingsReader {
 public:
  // The settings field that holds a kind's sub-kind.
  static constexpr const char* kSubKindField = "type";

  // The required "type" field, one of the kind's sub-kinds.
  static std::string ReadSubKind(const ContentReader& settings, const std::vector<std::string>& subKinds);
  static void RequirePicture(const ContentReader& settings, std::string_view field, std::string& out);
  // A required list of exactly `count` pictures.
  static void RequirePictures(const ContentReader& settings, std::string_view field, std::size_t count,
                              std::vector<std::string>& out);
};

}  // namespace Vantor
