/*
 * Callback interface for a pointer leaving; a class must define OnPointerExit to be instantiable.
 */
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& event) = 0;
};

}  // namespace engine::ui
