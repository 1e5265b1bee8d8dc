/*
 * Callback interface for a pointer press, handed over as a read-only PointerEventData.
 */
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

}  // namespace engine::ui
