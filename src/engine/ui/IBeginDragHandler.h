/*
 * Callback interface whose implementers receive a PointerEventData when a drag begins.
 */
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

}  // namespace engine::ui
