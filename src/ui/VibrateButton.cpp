/*
 * Builds a square button that flips the player's vibration setting and shows its state as one of
 * two pictures. Create puts this component on a styled PushButton's object; Awake adds the icon,
 * loads both pictures and subscribes to the click. A click stores the new setting, and ShowState
 * reads it back from there to choose the picture.
 */
#include "ui/VibrateButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "root/ApplicationManager.h"
#include "root/Haptics.h"
#include "ui/PushButton.h"
#include "ui/ScenePicture.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"

namespace Vantor::UI {

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
// The icon's side as a share of the button's: centred, it leaves 14 % free at each edge.
constexpr float kIconShare = 0.72f;

}  // namespace

VibrateButton& VibrateButton::Create(engine::Transform& parent, engine::AssetManager* assets,
                                     engine::Vec2 anchor, engine::Vec2 position) {
  PushButton& button = UIStyle::CreateButton(parent, "VibrateButton", "", UIStyle::ButtonKind::Secondary,
                                             assets, {kSize, kSize});
  auto& rect = static_cast<engine::ui::RectTransform&>(button.GetTransform());
  // Both anchors on one point keep the button's size fixed whatever the parent's size; the
  // position is an offset from that point.
  rect.SetAnchors(anchor, anchor);
  rect.SetAnchoredPosition(position);
  return button.GetGameObject().AddComponent<VibrateButton>(assets);
}

void VibrateButton::Awake() {
  m_pushButton = GetGameObject().GetComponent<PushButton>();
  engine::ui::RectTransform& icon =
      ViewBuilder::AddRect(GetTransform(), "Icon", kCentre, {0, 0}, {kSize * kIconShare, kSize * kIconShare});
  m_image = &ViewBuilder::AddImage(icon, engine::Color{1, 1, 1, 1}, false);
  m_image->SetPreserveAspect(true);
  const int pixels = static_cast<int>(kSize * kIconShare);
  m_vibration = ScenePicture::TryLoad(m_assets, kVibrationPicture, pixels);
  m_noVibration = ScenePicture::TryLoad(m_assets, kNoVibrationPicture, pixels);
  if (m_pushButton != nullptr) m_click = m_pushButton->AddOnClick([this] { OnVibrateButtonClick(); });
}

void VibrateButton::Start() { ShowState(); }

void VibrateButton::OnVibrateButtonClick() {
  // Before the root exists there is no setting to flip, so the click changes nothing here.
  if (!ApplicationManager::isInitialized()) return;
  GameDatas& datas = ApplicationManager::datas();
  const bool active = !datas.isVibrationActive();
  datas.SetIsVibrationActive(active);
  // The button's own click pulse comes after this and follows the new
  // setting: turned on, it plays; turned off, it is muted, so the receipt is
  // played here instead. Either way the click is felt exactly once.
  if (!active) {
    if (const Haptics* haptics = ApplicationManager::haptics())
      haptics->PlayRegardlessOfSetting(platform::HapticImpact::Medium);
  }
  ShowState();
}

void VibrateButton::ShowState() {
  // Without a root to ask, vibration is shown as on.
  m_showsVibration = !ApplicationManager::isInitialized() || ApplicationManager::datas().isVibrationActive();
  if (m_image == nullptr) return;
  const std::optional<engine::Sprite>& picture = m_showsVibration ? m_vibration : m_noVibration;
  if (picture) m_image->SetSprite(*picture);
  // With no picture for this state the image is switched off; otherwise the other state's sprite
  // would stay up after a toggle.
  m_image->SetEnabled(picture.has_value());
}

}  // namespace Vantor::UI
