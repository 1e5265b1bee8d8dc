#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "ui/UIViewType.h"
#include "ui/ViewButton.h"
#include "util/Event.h"

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

namespace Vantor::UI {

class AUIManager;

// A full-screen view. One panel is current; the others stay hidden unless one
// was opened on top of another. Its manager shows and hides it.
//
// With hideUICursorOverlay set, the panel's upper and lower groups of controls
// fade away while the finger slides near them, so the player sees what is
// under the finger.
class AUIPanel : public engine::Component {
 public:
  // How close (world units) the finger must come to a group to hide it, and
  // how far above the finger the hidden area is centred.
  static constexpr float kFingerReach = 2.0f;
  static constexpr float kFingerOffset = 1.2f;
  static constexpr float kFadeAwaySeconds = 0.4f;
  static constexpr float kFadeBackWhileMovingSeconds = 0.4f;
  static constexpr float kFadeBackSeconds = 0.8f;

  bool hideUICursorOverlay = false;
  // The upper and lower groups of controls; either may be null.
  engine::GameObject* topUI = nullptr;
  engine::GameObject* botUI = nullptr;

  AUIManager* UIManager() const { return m_UIManager; }
  void SetUIManager(AUIManager* manager) { m_UIManager = manager; }

  // Pressing it goes back, as the back key does. Null removes it.
  void SetBackButton(ViewButton* button);
  ViewButton* BackButton() const { return m_backButton.Get(); }

  virtual void OnBackButtonPressed();
  // The class the panel is registered under: its own.
  virtual UIViewType GetType() const { return UIViewType::OfObject(*this); }
  // False keeps the player on this panel when backing out (unless forced).
  virtual bool OnBackAction() { return true; }

  bool IsShown() const;
  void Show();
  void Hide();

  float AlphaTop() const { return m_alphaTop; }
  float AlphaBot() const { return m_alphaBot; }

 protected:
  void Update() override;
  // Panels that replace Update call this themselves.
  void HideControlsUnderFinger();

 private:
  struct FadeGroup {
    engine::Handle<engine::ui::CanvasGroup> group;
    float* value = nullptr;
    float target = 1.0f;
    float seconds = 0.0f;
    engine::TweenHandle tween;
  };

  void BuildFadeGroups();
  void FadeTo(FadeGroup& fade, float target, float seconds);
  // The group's height on screen in world units, as the finger's is read.
  static bool GroupHeight(const engine::ui::CanvasGroup& group, float& y);

  AUIManager* m_UIManager = nullptr;
  engine::Handle<ViewButton> m_backButton;
  Utils::Event<>::Subscription m_backClicked;
  float m_alphaTop = 1.0f;
  float m_alphaBot = 1.0f;
  std::array<FadeGroup, 2> m_fadeGroups;
  bool m_fadeGroupsBuilt = false;
};

}  // namespace Vantor::UI
