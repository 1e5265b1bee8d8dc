#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/AGraphic.h"
#include "engine/ui/ALayoutGroup.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {

namespace {

// Enabled canvases in enabling order. Canvases add and remove themselves as they are
// enabled and disabled, so the list never holds a dead one.
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& rect) {
  if (!clip) return rect;
  float x0 = std::max(clip->x, rect.x);
  float y0 = std::max(clip->y, rect.y);
  float x1 = std::min(clip->x + clip->width, rect.x + rect.width);
  float y1 = std::min(clip->y + clip->height, rect.y + rect.height);
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

template <typename T>
bool HasEnabled(const GameObject& object) {
  for (T* component : object.GetComponents<T>()) {
    if (component->IsActiveAndEnabled()) return true;
  }
  return false;
}

}  // namespace

struct Canvas::WalkState {
  RectTransform::Placement placement;
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  std::optional<Rect> clip;  // canvas units
};

// Visits a canvas's tree in drawing order (parents first, siblings in order), carrying
// down the placement, the canvas groups' effects and the masks' clip.
class Canvas::Walker {
 public:
  using Visit =
      std::function<void(GameObject&, const Affine2D& map, const Rect& rect, const WalkState& state)>;
  using Clip = std::function<void(const std::optional<Rect>& clip)>;

  Walker(Canvas& canvas, Visit visit, Clip onClip = nullptr)
      : m_canvas(canvas), m_visit(std::move(visit)), m_onClip(std::move(onClip)) {}

  void Run() {
    auto* root = dynamic_cast<RectTransform*>(&m_canvas.GetTransform());
    if (root == nullptr) return;
    WalkState state;
    state.placement = root->ParentPlacement();
    Walk(m_canvas.GetGameObject(), state);
  }

 private:
  void Walk(GameObject& object, WalkState state) {
    auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform());
    if (rect == nullptr || !object.ActiveInHierarchy()) return;
    Affine2D map = rect->LocalToCanvasIn(state.placement);
    Rect ownRect = rect->RectIn(state.placement.parentRect);
    for (ALayoutGroup* group : object.GetComponents<ALayoutGroup>()) {
      if (group->IsActiveAndEnabled()) group->ApplyLayout(ownRect);
    }
    ApplyGroups(object, state);
    bool masked = HasEnabled<RectMask>(object);
    std::optional<Rect> outerClip = state.clip;
    if (masked) {
      state.clip = Intersect(state.clip, rect->CanvasRect());
      if (m_onClip) m_onClip(state.clip);
    }
    m_visit(object, map, ownRect, state);
    state.placement = {map, ownRect};
    for (Transform* child : rect->Children()) {
      GameObject& childObject = child->GetGameObject();
      // A nested canvas draws itself, in its own sort order.
      if (childObject.GetComponent<Canvas>() != nullptr) continue;
      Walk(childObject, state);
    }
    if (masked && m_onClip) m_onClip(outerClip);
  }

  static void ApplyGroups(const GameObject& object, WalkState& state) {
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
      if (!group->IsActiveAndEnabled()) continue;
      state.alpha *= group->GetAlpha();
      state.interactable = state.interactable && group->Interactable();
      state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
    }
  }

  Canvas& m_canvas;
  Visit m_visit;
  Clip m_onClip;
};

void Canvas::Awake() {
  if (dynamic_cast<RectTransform*>(&GetTransform()) == nullptr) GetGameObject().AddComponent<RectTransform>();
  auto& rect = static_cast<RectTransform&>(GetTransform());
  if (rect.ParentRectTransform() == nullptr) {
    rect.SetPivot({0.5f, 0.5f});
    rect.Stretch();
  }
}

// The render system draws every enabled canvas over the cameras, nested ones included:
// each draws itself in its own sort order.
void Canvas::OnEnable() {
  Registry().push_back(this);
  RenderSystem::AddOverlay(*this);
}

void Canvas::OnDisable() {
  RenderSystem::RemoveOverlay(*this);
  std::erase(Registry(), this);
}

std::vector<Canvas*> Canvas::ActiveCanvasesTopFirst() {
  std::vector<Canvas*> canvases(Registry().rbegin(), Registry().rend());
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->m_sortOrder > b->m_sortOrder; });
  return canvases;
}

const Canvas& Canvas::RootCanvas() const {
  const Canvas* root = this;
  for (const GameObject* node = GetGameObject().ParentObject(); node != nullptr;
       node = node->ParentObject()) {
    if (const Canvas* canvas = node->GetComponent<Canvas>()) root = canvas;
  }
  return *root;
}

Vec2 Canvas::ScreenSize() const {
  const Canvas& root = RootCanvas();
  return root.m_screenSize.value_or(root.m_referenceResolution);
}

void Canvas::SetScreenSize(Vec2 pixels) { m_screenSize = pixels; }

float Canvas::ScaleFactor() const {
  const Canvas& root = RootCanvas();
  Vec2 screen = ScreenSize();
  if (screen.x <= 0 || screen.y <= 0 || root.m_referenceResolution.x <= 0 ||
      root.m_referenceResolution.y <= 0)
    return 1.0f;
  float byWidth = std::log2(screen.x / root.m_referenceResolution.x);
  float byHeight = std::log2(screen.y / root.m_referenceResolution.y);
  return std::exp2(byWidth + (byHeight - byWidth) * root.m_match);
}

Vec2 Canvas::CanvasSize() const { return ScreenSize() / ScaleFactor(); }

Affine2D Canvas::CanvasToScreenMap() const {
  float scale = ScaleFactor();
  return {scale, 0, 0, -scale, 0, ScreenSize().y};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const { return CanvasToScreenMap().Apply(canvas); }

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const { return CanvasToScreenMap().Inverse().Apply(screen); }

void Canvas::UpdateLayout() {
  Walker(*this, [](GameObject&, const Affine2D&, const Rect&, const WalkState&) {}).Run();
}

void Canvas::RenderOverlay(const RenderContext& context) { Render(context.renderer); }

void Canvas::Render(Renderer2D& renderer) {
  if (RootCanvas().m_screenSize != renderer.Size())
    const_cast<Canvas&>(RootCanvas()).SetScreenSize(renderer.Size());
  Affine2D toScreen = CanvasToScreenMap();
  auto visit = [&](GameObject& object, const Affine2D& map, const Rect& rect, const WalkState& state) {
    if (state.alpha <= 0.0f) return;
    for (AGraphic* graphic : object.GetComponents<AGraphic>()) {
      if (!graphic->IsActiveAndEnabled()) continue;
      graphic->Draw(CanvasDrawContext{renderer, *this, toScreen * map, rect, state.alpha});
    }
  };
  int pushed = 0;
  auto clip = [&](const std::optional<Rect>& canvasClip) {
    if (pushed > 0) {
      renderer.PopClip();
      --pushed;
    }
    if (!canvasClip) return;
    Vec2 a = toScreen.Apply({canvasClip->x, canvasClip->y + canvasClip->height});
    Vec2 b = toScreen.Apply({canvasClip->x + canvasClip->width, canvasClip->y});
    // Whole pixels, so an edge pixel is either in or out for every graphic alike.
    Rect pixels{std::round(a.x), std::round(a.y), std::round(b.x) - std::round(a.x),
                std::round(b.y) - std::round(a.y)};
    renderer.PushClip(pixels);
    ++pushed;
  };
  Walker(*this, visit, clip).Run();
  while (pushed-- > 0) renderer.PopClip();
}

std::optional<Canvas::Hit> Canvas::Raycast(Vec2 screenPoint) {
  Vec2 point = ScreenToCanvas(screenPoint);
  std::optional<Hit> top;
  auto visit = [&](GameObject& object, const Affine2D& map, const Rect& rect, const WalkState& state) {
    if (!state.blocksRaycasts) return;
    if (state.clip && !state.clip->Contains(point)) return;
    if (!map.Invertible()) return;
    Vec2 local = map.Inverse().Apply(point);
    for (AGraphic* graphic : object.GetComponents<AGraphic>()) {
      if (!graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
      if (graphic->HitTest(local, rect)) top = Hit{graphic, state.interactable};
    }
  };
  Walker(*this, visit).Run();
  return top;
}

}  // namespace engine::ui
