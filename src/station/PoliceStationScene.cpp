/*
 * Builds the whole station under one root object and returns its manager, to which every layer,
 * construction marker and room is handed as it is made. Each room stacks its part pictures in one
 * place and keeps them inactive, with an inactive marker beside each part, so a fresh layout shows
 * neither until other code activates them. The bubbles are world sprites, but their numbers live
 * on a separate label canvas, so each bar has to place and hide its own number. A picture that
 * fails to load leaves its object in the layout without a sprite.
 */
#include "station/PoliceStationScene.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "station/PoliceStationManager.h"
#include "station/PoliceStationRoom.h"
#include "station/SpriteCircleProgressBar.h"
#include "ui/GameFonts.h"
#include "ui/GamePalette.h"
#include "ui/ViewBuilder.h"

namespace Vantor {

namespace {

// Part pictures are looked up as room_ plus the room's name and the part's index, so a name
// changed here needs its files renamed too: the second lab part loads
// sprites/station/room_lab_1.svg.
constexpr const char* kFolder = "sprites/station/";
// Build order: what a small station needs first, then what a big one adds.
constexpr const char* kRooms[PoliceStationScene::kRoomCount] = {"desk", "cells",  "evidence",
                                                                "lab",  "garage", "chief"};
constexpr float kStationViewSize = PoliceStationManager::kStationViewSize;
// Pictures are drawn at 100 of their units per world unit.
constexpr float kSvgUnitsPerWorld = 100.0f;

// The view size is half the visible height in world units, hence the doubling: a 2000 pixel screen
// with a half height of 10 would give 100 pixels per unit.
float ScreenPixelsPerUnit() {
  if (engine::RenderSystem* rendering = engine::RenderSystem::Current()) {
    return static_cast<float>(rendering->Renderer().ScreenHeight()) / (2.0f * kStationViewSize);
  }
  // With no render system a 1920 pixel high screen is assumed, so the sizes stay usable.
  return 1920.0f / (2.0f * kStationViewSize);
}

// The renderer is returned even when there are no assets or the load throws, so callers can set it
// up without checking. unitsWide only picks the raster width and sets no scale: at 100 screen
// pixels per unit a 1.3 unit ring is rasterised 130 pixels wide, and tiny pictures get at least 4.
engine::SpriteRenderer& AddSprite(engine::GameObject& object, engine::AssetManager* assets,
                                  const std::string& name, float unitsWide, int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sortingOrder = order;
  if (assets == nullptr) return renderer;
  try {
    engine::SpriteSettings settings;
    // Rasterised at the size it is shown, so it stays sharp on any screen.
    settings.width = std::max(4, static_cast<int>(unitsWide * ScreenPixelsPerUnit() + 0.5f));
    settings.pixelsPerUnit = kSvgUnitsPerWorld;
    renderer.sprite = assets->LoadSprite(kFolder + name + ".svg", settings);
  } catch (const std::exception& error) {
    engine::Log::Warning("PoliceStationScene - " + name + " is not shown: " + error.what());
  }
  return renderer;
}

// The position is local to the parent, so everything below the root moves along with it.
engine::GameObject& AddChild(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                             engine::Vec3 position) {
  engine::GameObject& object = scene.CreateObject(name, &parent);
  object.GetTransform().SetLocalPosition(position);
  return object;
}

// Two objects per layer: the manager gets the outer one with its speed, while the inner one holds
// the picture at its offset. Moving the layer therefore never overwrites the offset.
void AddLayer(PoliceStationManager& station, engine::Scene& scene, engine::AssetManager* assets,
              const std::string& name, float speed, engine::Vec3 offset, float unitsWide, int order) {
  engine::GameObject& layer = AddChild(scene, station.GetTransform(), name, {0, 0, 0});
  engine::GameObject& picture = AddChild(scene, layer.GetTransform(), name + "Picture", offset);
  AddSprite(picture, assets, name, unitsWide, order);
  station.AddParallaxLayer({&layer, speed});
}

// The text starts hidden because it is not a child of its bubble and would not follow the bubble's
// active state; the bar shows and hides it. The position given here is a placeholder that the bar
// replaces in LateUpdate.
engine::ui::Text& AddBubbleText(engine::Transform& labels, const std::string& name) {
  engine::ui::RectTransform& rect =
      UI::ViewBuilder::AddRect(labels, name, {0.0f, 0.0f}, {0.0f, 0.0f}, {150.0f, 90.0f});
  auto& text = UI::ViewBuilder::AddText(rect, "0", 64.0f, GamePalette::kInk, true);
  text.SetFont(UI::GameFonts::Display());
  text.SetWrap(false);
  rect.GetGameObject().SetActive(false);
  return text;
}

// Sorting orders 20, 21 and 23 put the bubble over the room's parts and markers, the ring over the
// bubble and the gem over both. The height is measured from the room's centre: 2.5 + 0.75 = 3.25,
// which is 0.75 above the room's top edge.
SpriteCircleProgressBar& AddBubble(engine::Scene& scene, engine::Transform& room, engine::Transform& labels,
                                   engine::AssetManager* assets, int index) {
  const std::string name = "Bubble" + std::to_string(index);
  engine::GameObject& bubble =
      AddChild(scene, room, name, {0.0f, PoliceStationScene::kRoomHeight / 2 + 0.75f, 0.0f});
  AddSprite(bubble, assets, "bubble", 1.5f, 20);
  engine::GameObject& ringObject = AddChild(scene, bubble.GetTransform(), "Ring", {0, 0.06f, 0});
  auto& ring = AddSprite(ringObject, assets, "bubble_ring", 1.3f, 21);
  // A radial fill lets the bar show the hour's share by changing fillAmount alone.
  ring.fillMethod = engine::FillMethod::Radial360;
  ring.fillOrigin = 2;
  ring.fillClockwise = true;
  ring.fillAmount = 0.0f;
  engine::GameObject& gem = AddChild(scene, bubble.GetTransform(), "Gem", {0.42f, -0.36f, 0});
  AddSprite(gem, assets, "bubble_gem", 0.5f, 23);
  auto& bar = bubble.AddComponent<SpriteCircleProgressBar>();
  bar.SetRing(&ring);
  bar.SetAmountText(&AddBubbleText(labels, name + "Amount"));
  return bar;
}

}  // namespace

PoliceStationManager& PoliceStationScene::Create(engine::Scene& scene, engine::AssetManager* assets) {
  engine::GameObject& root = scene.CreateObject("PoliceStation");
  root.GetTransform().SetPosition({0.0f, kGroundY, 0.0f});
  auto& station = root.AddComponent<PoliceStationManager>();
  const float streetLength = kRoomWidth * kRoomCount;
  // Rooms are centred at x = 0, 6, up to 30, so the camera's range runs from the middle of the
  // first room to the middle of the last: 36 - 6 = 30.
  station.SetCameraLimits(0.0f, streetLength - kRoomWidth);

  // The bubbles' numbers, on a canvas of their own just over the office picture.
  engine::GameObject& labelObject = AddChild(scene, root.GetTransform(), "StationLabels", {0, 0, 0});
  labelObject.AddComponent<engine::ui::RectTransform>();
  labelObject.AddComponent<engine::ui::Canvas>().SetSortOrder(kLabelSortOrder);

  // Far layers follow the camera most of the way, so they seem far.
  AddLayer(station, scene, assets, "sky", -0.9f, {12.0f, 5.25f, 0.0f}, 44.0f, -30);
  AddLayer(station, scene, assets, "city", -0.5f, {15.0f, 2.6f, 0.0f}, 48.0f, -20);
  // The row of rooms spans x = -3 to 33, so its middle is 18 - 3 = 15. The street is 52 wide
  // around that point, from -11 to 41, which leaves 8 units beyond the rooms on either side.
  AddLayer(station, scene, assets, "street", 0.0f, {streetLength / 2 - kRoomWidth / 2, -4.125f, 0.0f},
           streetLength + 16.0f, -10);

  // Counts on across rooms, so each marker carries the level at which its part is next: room i,
  // part j gets i * 4 + j. The third lab part, with i = 3 and j = 2, gets 14.
  int level = 0;
  for (int i = 0; i < kRoomCount; ++i) {
    const std::string name = kRooms[i];
    // Raised by half its height, so the room's bottom edge lies on the root's ground line.
    engine::GameObject& roomObject =
        AddChild(scene, root.GetTransform(), "Room_" + name, {kRoomWidth * i, kRoomHeight / 2, 0.0f});
    auto& room = roomObject.AddComponent<PoliceStationRoom>();
    for (int j = 0; j < kPartsPerRoom; ++j) {
      const std::string part = name + "_" + std::to_string(j);
      engine::GameObject& partObject = AddChild(scene, roomObject.GetTransform(), part, {0, 0, 0});
      // All parts share the room's centre and are layered by j, so later parts draw over earlier
      // ones. The markers use 8 to stay above all four.
      AddSprite(partObject, assets, "room_" + part, kRoomWidth, j);
      partObject.SetActive(false);
      // The push order is the build order that the room promises its users.
      room.upgradeParts().push_back(&partObject);
      // Where the next part goes: a fenced lot for a new room, a sign inside a built one.
      const bool lot = j == 0;
      // The lot covers the room from its centre, while the sign stands at -2.5 + 0.9 = -1.6, near
      // the floor.
      engine::GameObject& marker = AddChild(scene, roomObject.GetTransform(), "Construction_" + part,
                                            {0.0f, lot ? 0.0f : -kRoomHeight / 2 + 0.9f, 0.0f});
      AddSprite(marker, assets, lot ? "construction_lot" : "construction_sign", lot ? kRoomWidth : 1.6f, 8);
      marker.SetActive(false);
      station.AddConstructionPart({&marker, level++});
    }
    SpriteCircleProgressBar& bubble =
        AddBubble(scene, roomObject.GetTransform(), labelObject.GetTransform(), assets, i);
    room.SetProgressBar(&bubble);
    // Added last, once the room has its parts and its bubble.
    station.AddRoom(room);
  }
  return station;
}

}  // namespace Vantor
