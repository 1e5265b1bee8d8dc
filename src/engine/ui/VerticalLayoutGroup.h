/*
 * Passes true to the axis layout base and adds nothing else.
 */
#pragma once

#include "engine/ui/AAxisLayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup : public AAxisLayoutGroup {
 public:
  VerticalLayoutGroup() : AAxisLayoutGroup(true) {}
};

}  // namespace engine::ui
