#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/RectTransform.h"
#include "menus/OfferCardSkinChanger.h"
#include "ui/PushButton.h"
#include "ui/motion/PositionsLerp.h"
#include "util/Event.h"

namespace engine {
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

// One case offer on the main screen's strip: the case's title, its culprit's
// silhouette, the reward with its grade and, on the special card, a price.
// The card knows nothing of the screen: its buttons raise the static events
// below with the card's index, and the screen decides.
class OfferCard : public engine::Component {
 public:
  static constexpr float kCloseButtonDelay = 3.0f;
  static constexpr engine::Vec2 kSize{880.0f, 1240.0f};
  // How far beside its place a hidden card waits.
  static constexpr float kHiddenOffset = 1300.0f;
  static constexpr int kSlideHiddenRight = 0;
  static constexpr int kSlideCentre = 1;
  static constexpr int kSlideLeft = 2;

  inline static Utils::Event<int> clickAcceptAction;
  inline static Utils::Event<int> clickNextAction;
  inline static Utils::Event<int> clickBestOfferAction;
  inline static Utils::Event<> clickGetFreeHard;
  inline static Utils::Event<> clickUnlockRV;
  inline static Utils::Event<> clickFamousUnlockRV;

  // The card's view under `strip`, its place in the strip at `slot`.
  static OfferCard& Create(engine::Transform& strip, engine::AssetManager* assets, engine::Vec2 slot);

  explicit OfferCard(engine::AssetManager* assets) : m_assets(assets) {}

  int levelIndex = 0;
  int cardIndex = 0;
  bool isBestOffer = false;
  // What this card pays. Two cards may offer the same case, so the reward is
  // the card's; the case gets it when the player takes it.
  std::int64_t reward = 0;

  // The case offered: classic, or famous once the card is in famous mode.
  const CaseTemplate* OfferedCase() const;
  bool IsFamous() const { return m_isFamous; }

  // Slides of the card itself.
  void SetToHiddenRight();
  void SetToHiddenLeft();
  void MoveToCenter();
  void MoveToLeft();
  int SlideIndex() const;

  // A regular card's title, picture, reward and grade, and its buttons.
  void SetUpCardInfos();
  // The special card as a famous case (free) or a cold case (its price).
  void InitSpecialMode(bool isFamous);
  void SetAcceptBtnOnly();
  // After the cold-case video: free, only the accept button left.
  void UnlockRVCase();
  // Whether the get-gems button may show: it leads to the police station.
  void SetGetGemsAvailable(bool available) { m_getGemsAvailable = available; }

  // What the card shows now.
  int ActiveRankTag() const;
  std::string TitleText() const;
  std::string RewardText() const;
  std::string CostText() const;
  bool IsCostShown() const;
  bool IsUnlockEffectPlaying() const;
  Vantor::UI::PushButton* AcceptButton() const { return m_acceptBtn.Get(); }
  Vantor::UI::PushButton* NextButton() const { return m_nextBtn.Get(); }
  Vantor::UI::PushButton* BestOfferButton() const { return m_bestOffer.Get(); }
  Vantor::UI::PushButton* GetFreeHardButton() const { return m_getFreeHardBtn.Get(); }
  Vantor::UI::PushButton* RVUnlockButton() const { return m_RVUnlockBtn.Get(); }
  Vantor::UI::PushButton* CloseButton() const { return m_closeBtn.Get(); }
  Vantor::UI::PushButton* FamousRVUnlockButton() const { return m_famousRVUnlockBtn.Get(); }
  OfferCardSkinChanger* SkinChanger() const { return m_skinChanger.Get(); }
  static bool IsShown(const Vantor::UI::PushButton* button);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Build();
  void BuildHeaders(engine::Transform& root);
  void BuildPicture(engine::Transform& root);
  void BuildRewardRow(engine::Transform& root);
  void BuildPriceRow(engine::Transform& root);
  void BuildButtons(engine::Transform& root);
  void Wire();
  void ShowButton(Vantor::UI::PushButton* button, bool shown) const;
  void PlaceButtons();
  void ShowCase(const CaseTemplate& offered, const std::string& title);
  void SetRankTag(int rank);
  void ApplyTextColors(bool onDark);
  void StartCloseButtonDelay();
  engine::Routine CloseButtonAppearance();
  void PlayUnlockEffect();

  engine::AssetManager* m_assets;
  engine::Vec2 m_slot{0, 0};
  engine::Handle<Vantor::UI::PositionsLerp> m_rectPosLerp;
  engine::Handle<engine::ui::Text> m_headerTxt;
  engine::Handle<engine::ui::Text> m_caseTypeTxt;
  engine::Handle<engine::ui::Image> m_silhouetteImg;
  engine::Handle<engine::ui::Text> m_rewardCaptionTxt;
  engine::Handle<engine::ui::Text> m_rewardTxt;
  engine::Handle<engine::ui::Text> m_costTxt;
  engine::GameObject* m_costRow = nullptr;
  engine::GameObject* m_costGem = nullptr;
  engine::GameObject* m_unlockPS = nullptr;
  std::array<engine::GameObject*, 4> m_commentOnRewards{};
  engine::Handle<Vantor::UI::PushButton> m_acceptBtn;
  engine::Handle<Vantor::UI::PushButton> m_nextBtn;
  engine::Handle<Vantor::UI::PushButton> m_bestOffer;
  engine::Handle<Vantor::UI::PushButton> m_getFreeHardBtn;
  engine::Handle<Vantor::UI::PushButton> m_RVUnlockBtn;
  engine::Handle<Vantor::UI::PushButton> m_closeBtn;
  engine::Handle<Vantor::UI::PushButton> m_famousRVUnlockBtn;
  engine::Handle<OfferCardSkinChanger> m_skinChanger;
  engine::Handle<engine::ui::Image> m_outlineBack;
  engine::Handle<engine::ui::Image> m_back;
  engine::Handle<engine::ui::Image> m_backGradient;
  engine::RoutineHandle m_closeRoutine;
  std::vector<Utils::Event<>::Subscription> m_buttonSubscriptions;
  bool m_stopNoThxBtnAppearance = false;
  bool m_isFamous = false;
  bool m_getGemsAvailable = true;
  bool m_built = false;
};

}  // namespace Vantor::Scene::MainScene::UI
