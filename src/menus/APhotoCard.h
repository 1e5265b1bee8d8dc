#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "ui/PushButton.h"
#include "util/Event.h"

namespace engine {
class Animator;
class AnimatorController;
class AssetManager;
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor {
struct CaseTemplate;
}

namespace Vantor::Scene::MainScene::UI {

// A culprit's polaroid pinned in the case book: the photo, the name on the
// strip, the reward, and either the play button or, once the case is solved,
// the "busted" stamp. A slot past the last case shows the empty card instead.
// Famous and VIP cards differ only in their case list, their solved records,
// their reward and the event their play button raises.
class APhotoCard : public engine::Component {
 public:
  static constexpr const char* kShowTrigger = "Show";
  static constexpr engine::Vec2 kSize{380.0f, 480.0f};
  static constexpr float kPlayButtonY = -314.0f;

  explicit APhotoCard(engine::AssetManager* assets) : m_assets(assets) {}

  void SetCardInfo(int caseId);
  // Plays the card's reveal.
  void Show();

  // ---- what the card shows, for the tab and tests ----
  int caseId() const { return m_caseId; }
  bool IsPlaceholder() const;
  bool IsBusted() const;
  bool IsPlayShown() const;
  std::string NameText() const;
  std::string RewardText() const;
  std::string PictureName() const { return m_pictureName; }
  Vantor::UI::PushButton* PlayButton() const { return m_playBtn.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

  virtual const std::vector<CaseTemplate>& Cases() const = 0;
  virtual bool IsSolved(int caseId) const = 0;
  virtual std::uint64_t Reward() const = 0;
  virtual void RaisePlay(int caseId) = 0;

 private:
  void Build();
  void BuildInner(engine::Transform& root);
  void BuildLocked(engine::Transform& root);
  static std::shared_ptr<engine::AnimatorController> Controller();

  engine::AssetManager* m_assets;
  engine::Handle<engine::Animator> m_animator;
  engine::Handle<engine::ui::Image> m_vilainPreviewImg;
  engine::Handle<engine::ui::Text> m_vilainNameTxt;
  engine::Handle<engine::ui::Text> m_rewardTxt;
  engine::GameObject* m_innerParent = nullptr;
  engine::GameObject* m_innerLockedParent = nullptr;
  engine::GameObject* m_bustedGO = nullptr;
  engine::Handle<Vantor::UI::PushButton> m_playBtn;
  int m_caseId = -1;
  std::string m_pictureName;
  Utils::Event<>::Subscription m_playClicked;
};

}  // namespace Vantor::Scene::MainScene::UI
