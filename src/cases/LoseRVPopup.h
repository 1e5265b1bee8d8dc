#pragma once

#include "engine/core/Handle.h"
#include "root/RewardedVideoEvent.h"
#include "ui/AClosablePopup.h"
#include "util/Event.h"

namespace engine {
class Animator;
class AssetManager;
class Transform;
}  // namespace engine

namespace Vantor::Scene::MainScene::UI {

// The continue popup: after the first lost step of a case it offers a second
// chance for a rewarded video, or accepting the defeat.
class LoseRVPopup : public Vantor::UI::AClosablePopup {
 public:
  // Every step already started in the case listens: each restores a playable state.
  inline static Utils::Event<> onSecondChanceGranted;
  // The in-case screen, then the case runner, listen (in that order).
  inline static Utils::Event<> onAcceptDefeat;

  static constexpr const char* kPlacement = "Rewarded to continue";
  static constexpr const char* kHideTrigger = "Hide";

  // Under `parent` (inside a canvas); its manager hides it when registered.
  static LoseRVPopup& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit LoseRVPopup(engine::AssetManager* assets = nullptr) : m_assets(assets) {}

  // The back key cannot dismiss it: the case waits for the player's choice.
  bool IsClosable() override { return false; }

  // Both buttons work again (called right after the popup opens).
  void Init();
  void OnClickRvBtn();
  void OnRewardedContinue(RewardedVideoEvent event);
  void OnClickLoseButton();
  void Lose();
  // The end of the hide animation.
  void OnHideFinishedAE();
  // No fade: the close callbacks run and the popup hides.
  void Close() override;

  void SetButtons(Vantor::UI::ViewButton* rvButton, Vantor::UI::ViewButton* loseButton);
  void SetAnimator(engine::Animator* animator);
  Vantor::UI::ViewButton* RvButton() const { return m_RVbtn.Get(); }
  Vantor::UI::ViewButton* LoseButton() const { return m_loseBtn.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetButtonsInteractable(bool interactable);

  engine::AssetManager* m_assets;

  engine::Handle<Vantor::UI::ViewButton> m_RVbtn;
  engine::Handle<Vantor::UI::ViewButton> m_loseBtn;
  engine::Handle<engine::Animator> m_animator;
  Utils::Event<>::Subscription m_rvClicked;
  Utils::Event<>::Subscription m_loseClicked;
};

}  // namespace Vantor::Scene::MainScene::UI
