#pragma once

#include <memory>
#include <string>

#include "app/RootRig.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "fakes/RecordingHaptics.h"
#include "ui/PushButton.h"
#include "ui/UIStyle.h"

namespace uitest {

// The game's root on the headless app with pointer routing, tweens, a
// 540 x 960 canvas and a recording vibration motor. Buttons are made the way
// screens make them and tapped through real pointer events.
class ButtonRig : public apptest::RootRig {
 protected:
  static constexpr engine::Vec2 kScreen{540.0f, 960.0f};
  // The centre of the screen, where Make() puts a button.
  static constexpr engine::Vec2 kCentre{270.0f, 480.0f};

  void SetUp() override {
    RootRig::SetUp();
    services.haptics = &motor;
    harness.App().AddSystem(events);
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
  }

  void TearDown() override {
    RootRig::TearDown();
    harness.App().RemoveSystem(events);
  }

  // The root first (it is what video buttons and haptics ask), then a canvas.
  void Start() {
    StartRoot();
    engine::GameObject& root = engine::GameObject::Create("Canvas");
    root.AddComponent<engine::ui::RectTransform>();
    canvas = &root.AddComponent<engine::ui::Canvas>();
    canvas->SetScreenSize(kScreen);
  }

  Vantor::UI::PushButton& Make(
      Vantor::UI::UIStyle::ButtonKind kind = Vantor::UI::UIStyle::ButtonKind::Primary) {
    auto& button = Vantor::UI::UIStyle::CreateButton(canvas->GetTransform(), "Button", "Go", kind, nullptr);
    subscriptions.push_back(button.AddOnClick([this] { ++clicks; }));
    return button;
  }

  void Tap() {
    harness.PointerDown(kCentre);
    Frames(1);
    harness.PointerUp(kCentre);
    Frames(1);
  }

  fakes::RecordingHaptics motor;
  engine::ui::EventSystem events;
  std::unique_ptr<engine::TweenManager> tweens;
  engine::ui::Canvas* canvas = nullptr;
  std::vector<Vantor::Utils::Event<>::Subscription> subscriptions;
  int clicks = 0;
};

}  // namespace uitest
