/*
 * Callback interface for a drag's end; implementers must define OnEndDrag.
 */
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& event) = 0;
};

}  // namespace engine::ui
