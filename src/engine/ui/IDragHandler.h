/*
 * Callback interface whose implementers must define OnDrag, taking a read-only PointerEventData.
 */
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& event) = 0;
};

}  // namespace engine::ui
