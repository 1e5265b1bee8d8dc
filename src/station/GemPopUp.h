#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "root/RewardedVideoEvent.h"
#include "ui/AClosablePopup.h"
#include "ui/PushButton.h"

namespace engine {
class AssetManager;
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace Vantor::UI {
class AutoScaleLoop;
class PushButton;
class UIParticles;
}  // namespace Vantor::UI

namespace Vantor::Scene::MainScene::UI {

// The station's hour is paid here: its gems, or twice as many after a video.
// The plain button comes after three seconds unless the video was chosen.
// Paying counts the gems down on the button, then the popup hides and closes.
class GemPopUp : public Vantor::UI::AClosablePopup {
 public:
  static constexpr const char* kDoublePlacement = "GemPopUp get gem x2";
  static constexpr const char* kHideTrigger = "Hide";
  static constexpr float kCountUpSeconds = 0.75f;
  static constexpr float kPlainButtonDelay = 3.0f;
  static constexpr float kHideSeconds = 0.3f;

  static GemPopUp& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit GemPopUp(engine::AssetManager* assets = nullptr) : m_assets(assets) {}

  // The gems are only paid by a button: backing out does not skip the hour.
  bool IsClosable() override { return false; }

  void Init(int gemToEarn);
  void OnClickRVGemBtn();
  void OnClickNormalGemBtn();
  void OnRewardedGemsDouble(RewardedVideoEvent event);
  // The end of the hide animation.
  void OnHideFinishedAE();

  // ---- state, for tests ----
  int GemToEarn() const { return static_cast<int>(m_gemToEarn); }
  std::string CenterText() const;
  std::string RVGemText() const;
  std::string NormalGemText() const;
  Vantor::UI::PushButton* RVGemButton() const { return m_RVGemBtn.Get(); }
  Vantor::UI::PushButton* NormalGemButton() const { return m_normalGemBtn.Get(); }
  bool IsHiding() const { return m_hiding; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Build();
  void SetButtonsInteractable(bool interactable);
  void ShowNormalButton();
  void Pay(int amount, engine::ui::Text* text, float seconds, Vantor::UI::UIParticles* particles,
           const std::vector<engine::Handle<Vantor::UI::AutoScaleLoop>>& pulses);
  engine::Routine CountUp();
  engine::Routine NormalButtonAfterDelay();
  engine::Routine CountDown(engine::Handle<engine::ui::Text> text, int amount, float seconds,
                            engine::Handle<Vantor::UI::UIParticles> particles,
                            std::vector<engine::Handle<Vantor::UI::AutoScaleLoop>> pulses);
  engine::Routine Hide();

  engine::AssetManager* m_assets;
  engine::Handle<engine::GameObject> m_card;
  engine::Handle<Vantor::UI::UIParticles> m_confettiPS;
  engine::Handle<engine::ui::Text> m_centerRewardTxt;
  engine::Handle<Vantor::UI::PushButton> m_RVGemBtn;
  engine::Handle<engine::ui::Text> m_RVGemRewardTxt;
  engine::Handle<Vantor::UI::UIParticles> m_RVGemPS;
  std::vector<engine::Handle<Vantor::UI::AutoScaleLoop>> m_RVGemAutoScales;
  engine::Handle<Vantor::UI::PushButton> m_normalGemBtn;
  engine::Handle<engine::ui::Text> m_normalGemTxt;
  engine::Handle<Vantor::UI::UIParticles> m_normalGemPS;
  std::vector<engine::Handle<Vantor::UI::AutoScaleLoop>> m_normalGemAutoScales;
  float m_decreaseRVGoldTime = 1.0f;
  float m_decreaseNormalGoldTime = 0.7f;
  bool m_stopNoThxBtnAppearance = false;
  float m_gemToEarn = 0.0f;
  // Paid once: a second press, or a late video answer, pays nothing more.
  bool m_paid = false;
  bool m_hiding = false;
  Utils::Event<>::Subscription m_rvClicked;
  Utils::Event<>::Subscription m_normalClicked;
};

}  // namespace Vantor::Scene::MainScene::UI
