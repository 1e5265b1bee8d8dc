#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"

namespace engine::ui {
class RectTransform;
}

namespace Vantor::Scene::MainScene::UI {

// Lets the finger slide a tall gallery up and down inside its window (a
// masked rect), never past its first or last row.
class CaseGalleryScroll : public engine::Component,
                          public engine::ui::IBeginDragHandler,
                          public engine::ui::IDragHandler {
 public:
  void SetContent(engine::ui::RectTransform* content) { m_content = content; }
  void SetContentHeight(float height) { m_contentHeight = height; }

  // How far the gallery is slid up, in canvas units.
  float Offset() const { return m_offset; }
  void ScrollTo(float offset);
  float MaxOffset() const;

  void OnBeginDrag(const engine::ui::PointerEventData& event) override;
  void OnDrag(const engine::ui::PointerEventData& event) override;

 private:
  engine::Handle<engine::ui::RectTransform> m_content;
  float m_contentHeight = 0.0f;
  float m_offset = 0.0f;
};

}  // namespace Vantor::Scene::MainScene::UI
