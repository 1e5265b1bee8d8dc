#pragma once

#include <string>
#include <vector>

#include "content/ContentReader.h"
#include "content/MiniGameType.h"

namespace Vantor {

// The authored values each minigame kind accepts in its "settings" object. Each
// kind lists its fields in one table (MinigameSettingsValidator.cpp); a kind's
// own code adds its fields there when it grows new ones.
class MinigameSettingsValidator {
 public:
  enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    IntList,
    StringList,
    Picture,
    PictureList,
    Choice,
    Any
  };

  struct FieldSpec {
    std::string name;
    FieldKind kind = FieldKind::Any;
    bool required = false;
    int exactCount = -1;               // lists: the number of entries, -1 for any
    std::vector<std::string> choices;  // FieldKind::Choice: the accepted names
  };

  static const std::vector<FieldSpec>& Fields(MiniGameType kind);

  // The sub-kinds that extend a kind's type string ("Scan" + "_DNA"); empty
  // for kinds that have none.
  static const std::vector<std::string>& SubKinds(MiniGameType kind);
  // The settings field that holds a kind's sub-kind ("type"), when it has one.
  static constexpr const char* kSubKindField = "type";

  // Throws ContentError on a missing required field, an unknown field, a wrong
  // type, a wrong list length or a missing picture.
  static void Validate(MiniGameType kind, const ContentReader& settings);

 private:
  static void ValidateField(const FieldSpec& spec, const ContentReader& settings);
};

}  // namespace Vantor
