/*
 * Builds a page dot from two nested pictures and shows focus by changing the size of the inner
 * one. Create gives the inner picture a SizeLerp between zero and kFillSize, and SetFocus only
 * records the flag and sends that lerp to one end or the other.
 */
#include "menus/PagePoint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/GamePalette.h"
#include "ui/ScenePicture.h"
#include "ui/ViewBuilder.h"

namespace Vantor::Scene::MainScene::UI {

using engine::ui::RectTransform;
using Vantor::UI::ViewBuilder;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};

engine::ui::Image& AddPicture(RectTransform& rect, engine::AssetManager* assets, const char* path,
                              engine::Color fallback) {
  engine::ui::Image& image = ViewBuilder::AddImage(rect, fallback, false);
  if (auto sprite = ScenePicture::TryLoad(assets, path)) {
    image.SetSprite(*sprite);
    // White leaves the sprite's own colours untinted; the fallback colour stays only when no
    // sprite loaded.
    image.SetColor(engine::Color::White());
  }
  return image;
}

}  // namespace

PagePoint& PagePoint::Create(engine::Transform& parent, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddRect(parent, "PagePoint", kCentre, {0, 0}, {kSize, kSize});
  AddPicture(rect, assets, "sprites/casebook/page_dot.svg", GamePalette::kPaper);
  RectTransform& inner = ViewBuilder::AddRect(rect.GetTransform(), "Inner", kCentre, {0, 0}, {0, 0});
  AddPicture(inner, assets, "sprites/casebook/page_dot_fill.svg", GamePalette::kGold);
  auto& lerp = inner.GetGameObject().AddComponent<Vantor::UI::SizeLerp>();
  lerp.SetRect(&inner);
  lerp.SetSizes({{0, 0}, {kFillSize, kFillSize}});
  // Starts at the empty end, which matches m_focused being false.
  lerp.SetPos(0, true);
  PagePoint& point = rect.GetGameObject().AddComponent<PagePoint>();
  point.m_innerLerp = &lerp;
  return point;
}

void PagePoint::SetFocus(bool on) {
  m_focused = on;
  // The focus flag is kept even when the handle no longer finds its lerp.
  if (Vantor::UI::SizeLerp* lerp = m_innerLerp.Get()) lerp->SetPos(on ? 1 : 0, false);
}

}  // namespace Vantor::Scene::MainScene::UI
