/*
 * Callback interface for a pointer's release, described by a read-only PointerEventData.
 */
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

}  // namespace engine::ui
