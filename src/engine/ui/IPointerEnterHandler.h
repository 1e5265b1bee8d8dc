/*
 * Callback interface for a pointer entering; a class must define OnPointerEnter to be
 * instantiable.
 */
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

}  // namespace engine::ui
