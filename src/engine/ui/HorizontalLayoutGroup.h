/*
 * An AAxisLayoutGroup whose constructor argument is fixed to false.
 */
#pragma once

#include "engine/ui/AAxisLayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup : public AAxisLayoutGroup {
 public:
  HorizontalLayoutGroup() : AAxisLayoutGroup(false) {}
};

}  // namespace engine::ui
