#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/AGraphic.h"
#include "engine/ui/ALayoutGroup.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {

namespace {

// The enabled canvases of one scene manager's world, in enabling order. Canvases add and
// remove themselves as they are enabled and disabled, so the list never holds a dead one.
struct CanvasRegistry {
  std::vector<Canvas*> canvases;
};

std::vector<Canvas*>* Registry() {
  SceneManager* scenes = SceneManager::TryGet();
  return scenes != nullptr ? &scenes->Registry<CanvasRegistry>().canvases : nullptr;
}

std::vector<Canvas*>& Registry(const Component& canvas) {
  return canvas.GetGameObject().GetScene().Manager().Registry<CanvasRegistry>().canvases;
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
  bool found = false;
  object.ForEachComponent<T>([&](T& component) { found = found || component.IsActiveAndEnabled(); });
  return found;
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
// down the placement, the canvas groups' effects and the masks' clip. The visitors are
// template parameters, not std::function: a walk runs every frame and asks for no memory.
//   visit(GameObject&, const Affine2D& map, const Rect& rect, const WalkState&)
//   onClip(const std::optional<Rect>& clip), called as a mask's subtree starts and ends
template <typename Visit, typename Clip>
class Canvas::Walker {
 public:
  Walker(Canvas& canvas, Visit& visit, Clip& onClip) : m_canvas(canvas), m_visit(visit), m_onClip(onClip) {}

  void Run() {
    auto* root = m_canvas.GetTransform().As<RectTransform>();
    if (root == nullptr) return;
    WalkState state;
    state.placement = root->ParentPlacement();
    Walk(m_canvas.GetGameObject(), state);
  }

 private:
  void Walk(GameObject& object, WalkState state) {
    auto* rect = object.GetTransform().As<RectTransform>();
    if (rect == nullptr || !object.ActiveInHierarchy()) return;
    Affine2D map = rect->LocalToCanvasIn(state.placement);
    Rect ownRect = rect->RectIn(state.placement.parentRect);
    object.ForEachComponent<ALayoutGroup>([&](ALayoutGroup& group) {
      if (group.IsActiveAndEnabled()) group.ApplyLayout(ownRect);
    });
    ApplyGroups(object, state);
    bool masked = HasEnabled<RectMask>(object);
    std::optional<Rect> outerClip = state.clip;
    if (masked) {
      state.clip = Intersect(state.clip, rect->CanvasRect());
      m_onClip(state.clip);
    }
    m_visit(object, map, ownRect, state);
    state.placement = {map, ownRect};
    // Indexes: a layout or a visit may add children.
    for (std::size_t i = 0; i < rect->ChildCount(); ++i) {
      GameObject& childObject = rect->GetChild(i).GetGameObject();
      // A nested canvas draws itself, in its own sort order.
      if (childObject.GetComponent<Canvas>() != nullptr) continue;
      Walk(childObject, state);
    }
    if (masked) m_onClip(outerClip);
  }

  static void ApplyGroups(const GameObject& object, WalkState& state) {
    object.ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
      if (!group.IsActiveAndEnabled()) return;
      state.alpha *= group.GetAlpha();
      state.interactable = state.interactable && group.Interactable();
      state.blocksRaycasts = state.blocksRaycasts && group.BlocksRaycasts();
    });
  }

  Canvas& m_canvas;
  Visit& m_visit;
  Clip& m_onClip;
};

template <typename Visit, typename Clip>
void Canvas::Walk(Visit&& visit, Clip&& onClip) {
  Walker<std::remove_reference_t<Visit>, std::remove_reference_t<Clip>>(*this, visit, onClip).Run();
}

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
  Registry(*this).push_back(this);
  RenderSystem::AddOverlay(*this);
}

void Canvas::OnDisable() {
  RenderSystem::RemoveOverlay(*this);
  std::erase(Registry(*this), this);
}

std::vector<Canvas*> Canvas::ActiveCanvasesTopFirst() {
  std::vector<Canvas*> canvases;
  ActiveCanvasesTopFirst(canvases);
  return canvases;
}

void Canvas::ActiveCanvasesTopFirst(std::vector<Canvas*>& out) {
  out.clear();
  const std::vector<Canvas*>* registry = Registry();
  if (registry == nullptr) return;
  // The later enabled first among equal orders; inserted one by one, so no scratch buffer.
  for (auto it = registry->rbegin(); it != registry->rend(); ++it) {
    auto at = std::upper_bound(out.begin(), out.end(), *it, [](const Canvas* a, const Canvas* b) {
      return a->m_sortOrder > b->m_sortOrder;
    });
    out.insert(at, *it);
  }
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
  Walk([](GameObject&, const Affine2D&, const Rect&, const WalkState&) {}, [](const std::optional<Rect>&) {});
}

void Canvas::RenderOverlay(const RenderContext& context) { Render(context.renderer); }

void Canvas::Render(Renderer2D& renderer) {
  if (RootCanvas().m_screenSize != renderer.Size())
    const_cast<Canvas&>(RootCanvas()).SetScreenSize(renderer.Size());
  Affine2D toScreen = CanvasToScreenMap();
  auto visit = [&](GameObject& object, const Affine2D& map, const Rect& rect, const WalkState& state) {
    if (state.alpha <= 0.0f) return;
    object.ForEachComponent<AGraphic>([&](AGraphic& graphic) {
      if (!graphic.IsActiveAndEnabled()) return;
      graphic.Draw(CanvasDrawContext{renderer, *this, toScreen * map, rect, state.alpha, m_vertices});
    });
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
  Walk(visit, clip);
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
    object.ForEachComponent<AGraphic>([&](AGraphic& graphic) {
      if (!graphic.IsActiveAndEnabled() || !graphic.RaycastTarget()) return;
      if (graphic.HitTest(local, rect)) top = Hit{&graphic, state.interactable};
    });
  };
  Walk(visit, [](const std::optional<Rect>&) {});
  return top;
}

}  // namespace engine::ui
