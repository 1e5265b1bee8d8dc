/*
 * Callback interface for pointer clicks; the virtual destructor permits deletion through it.
 */
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

}  // namespace engine::ui
