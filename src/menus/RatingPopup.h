#pragma once

#include <vector>

#include "engine/tween/SequenceHandle.h"
#include "platform/IStoreRatingPrompt.h"
#include "ui/AUIPopup.h"

namespace engine {
class AssetManager;
class GameObject;
class Transform;
}  // namespace engine

namespace Vantor::UI {
class PushButton;
class UIParticles;
}  // namespace Vantor::UI

namespace Vantor::Scene::MainScene::UI {

// The game's face of the store-rating prompt. First page: does the player
// like the game? Yes turns to the second page, an invitation to rate with a
// row of stars popping one after the other. The prompt decides when this
// shows and hears every answer: no on the first page (or backing out there)
// is a "no", not now on the second (or backing out there) a "later", rate now
// a yes. The prompt hides the popup once it has its answer.
class RatingPopup : public Vantor::UI::AUIPopup, public platform::IRatingAlert {
 public:
  static constexpr int kStarCount = 5;
  // The stars' loop: each shrinks away kStarStagger after the one before,
  // in kShrinkTime, then springs back in kGrowTime; a pause, then again.
  static constexpr float kStarStagger = 0.05f;
  static constexpr float kShrinkTime = 0.1f;
  static constexpr float kGrowTime = 1.5f;
  static constexpr float kGrowOvershoot = 1.3f;
  static constexpr float kLoopPause = 1.0f;

  static constexpr const char* kStarPicture = "sprites/ui/rating_star.svg";
  static constexpr const char* kLikePicture = "sprites/ui/rating_like.svg";

  explicit RatingPopup(engine::AssetManager* assets) : m_assets(assets) {}

  // Under `parent` (inside a canvas); its manager hides it when registered.
  static RatingPopup& Create(engine::Transform& parent, engine::AssetManager* assets);

  // The prompt this popup answers to; it is told about the popup at once
  // (null detaches).
  void AttachPrompt(platform::IStoreRatingPrompt* prompt);
  platform::IStoreRatingPrompt* Prompt() const { return m_prompt; }

  void OpenRatePanel();
  void YesRateButtonPressed();
  // The device's back: the first page's answer is "no", the second's "later".
  void OnBackAction();

  // Backing out gives the back action's answer rather than a silent close.
  bool IsClosable() override { return true; }
  void Close() override { OnBackAction(); }

  // ---- the prompt's side ----
  void ShowRatingAlert() override;
  void HideRatingAlert() override;

  // ---- state, for the screens and tests ----
  bool IsLikePageShown() const;
  bool IsRatePageShown() const;
  Vantor::UI::PushButton& YesLikeButton() const { return *m_yesLikeButton; }
  Vantor::UI::PushButton& NoLikeButton() const { return *m_noLikeButton; }
  Vantor::UI::PushButton& YesRateButton() const { return *m_yesRateButton; }
  Vantor::UI::PushButton& NoRateButton() const { return *m_noRateButton; }
  const std::vector<engine::Transform*>& Stars() const { return m_stars; }
  const engine::SequenceHandle& StarSequence() const { return seq; }
  bool AreParticlesPlaying() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BuildLikePage(engine::Transform& card);
  void BuildRatePage(engine::Transform& card);
  void StopStars();
  void AnswerNegative();
  void AnswerNeutral();

  engine::AssetManager* m_assets;
  platform::IStoreRatingPrompt* m_prompt = nullptr;

  engine::GameObject* m_likeLayout = nullptr;
  Vantor::UI::PushButton* m_yesLikeButton = nullptr;
  Vantor::UI::PushButton* m_noLikeButton = nullptr;
  Vantor::UI::UIParticles* m_likeParticles = nullptr;
  engine::GameObject* m_topLayout = nullptr;
  std::vector<engine::Transform*> m_stars;
  engine::GameObject* m_rateLayout = nullptr;
  Vantor::UI::PushButton* m_yesRateButton = nullptr;
  Vantor::UI::PushButton* m_noRateButton = nullptr;
  engine::SequenceHandle seq;
  std::vector<Utils::Event<>::Subscription> m_clicks;
};

}  // namespace Vantor::Scene::MainScene::UI
