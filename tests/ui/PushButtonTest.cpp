/*
 * Drives a push button through simulated touches and frames and checks what a player would notice:
 * scale, clicks, sound, haptic pulse, veil and colours. A test starts the rig, makes its button,
 * then alternates pointer events with frames, because motion, hold repeats and the video poll move
 * on as frames run. The click counter, the motor's pulse list and the ad state belong to the
 * shared rig and are read after those frames. The second fixture turns ads on before starting, so
 * that video buttons can follow whether a rewarded video is ready.
 */
#include <gtest/gtest.h>

#include "ButtonRig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GamePalette.h"
#include "ui/UISounds.h"

namespace uitest {
namespace {

using platform::HapticImpact;
using Vantor::ApplicationManager;
using Vantor::UI::PushButton;
using Vantor::UI::UIStyle;

class PushButtonTest : public ButtonRig {};

TEST_F(PushButtonTest, ATapSinksThePopsTheButtonClicksAndBuzzes) {
  Start();
  // The component is in place before the tap, because its own counter is what shows that the click
  // was heard.
  engine::GameObject& sounds = engine::GameObject::Create("UISounds");
  auto& uiSounds = sounds.AddComponent<Vantor::UI::UISounds>();
  PushButton& button = Make();

  harness.PointerDown(kCentre);
  Frames(12);  // 0.2 s held: the 0.1 s press has ended
  EXPECT_NEAR(button.GetTransform().LocalScale().x, PushButton::kPressedScale, 1e-3f);
  EXPECT_EQ(clicks, 0);

  harness.PointerUp(kCentre);
  Frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(uiSounds.ClicksPlayed(), 1);
  EXPECT_EQ(motor.pulses, (std::vector<HapticImpact>{HapticImpact::Medium}));
  // Five frames after the release, about 0.08 s, the scale is caught above 1. Twenty more, a third
  // of a second, are enough for it to settle.
  Frames(4);
  EXPECT_GT(button.GetTransform().LocalScale().x, 1.0f) << "it pops past its size";
  Frames(20);
  EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.0f, 1e-4f) << "and settles back";
}

TEST_F(PushButtonTest, VibrationSwitchedOffSilencesTheClickPulseOnly) {
  Start();
  Make();
  // Changed after the button exists, so a button that copied the setting when it was made would
  // fail here.
  ApplicationManager::datas().SetIsVibrationActive(false);
  Tap();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(motor.pulses.empty());
}

TEST_F(PushButtonTest, HoldingRepeatsTheClickOnTheFrameClock) {
  Start();
  PushButton& button = Make();
  // With a delay of 0.5 s and a period of 0.2 s the repeats fall due at 0.7, 0.9 and 1.1 s. The
  // first one comes a period after the delay, not at its end.
  button.SetRepeatOnHold(true, 0.5f, 0.2f);

  // Held for the delay and two and a half repeat periods: two extra clicks.
  harness.PointerDown(kCentre);
  Frames(60);
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(button.isHolding());
  harness.PointerUp(kCentre);
  Frames(1);
  EXPECT_EQ(clicks, 3) << "letting go is the tap's own click";
  EXPECT_FALSE(button.isHolding());

  // A short press repeats nothing.
  harness.PointerDown(kCentre);
  Frames(20);
  EXPECT_EQ(clicks, 3);
  // Fifty frames in all are 0.83 s, past the repeat at 0.7 s and short of the one at 0.9 s.
  Frames(30);
  EXPECT_EQ(clicks, 4) << "past the delay and one period";
  // Disabled mid-hold: the repeats stop at once.
  button.SetIsInteractable(false);
  // Forty frames are 0.67 s, room for at least three more repeats had the hold survived.
  Frames(40);
  EXPECT_EQ(clicks, 4);
  EXPECT_FALSE(button.isHolding());
}

TEST_F(PushButtonTest, ADisabledButtonShowsItsVeilAndIgnoresTaps) {
  Start();
  PushButton& button = Make();
  ASSERT_NE(button.DisableImage(), nullptr);
  EXPECT_FALSE(button.DisableImage()->GetGameObject().ActiveSelf());

  button.SetIsInteractable(false);
  EXPECT_TRUE(button.DisableImage()->GetGameObject().ActiveSelf());
  Tap();
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.0f, 1e-4f) << "no press motion either";

  button.SetIsInteractable(true);
  Tap();
  EXPECT_EQ(clicks, 1);
}

// Every kind greys the same way, and gets its own colours back: also a colour a screen
// set while the button was disabled.
TEST_F(PushButtonTest, ADisabledButtonGreysItsLabelAndIconAndGivesThemBack) {
  using Vantor::GamePalette;
  Start();
  PushButton& video = Make(UIStyle::ButtonKind::Video);  // no video in this rig: disabled
  ASSERT_NE(video.IconImage(), nullptr);
  EXPECT_EQ(video.Label()->GetColor(), GamePalette::kDisabledLabel);
  EXPECT_EQ(video.IconImage()->GetColor(), GamePalette::kDisabledLabel);

  PushButton& button = Make(UIStyle::ButtonKind::Primary);
  // Read while the button is usable, since a disabled one would hand back the grey.
  const engine::Color own = button.Label()->GetColor();
  button.SetIsInteractable(false);
  EXPECT_EQ(button.Label()->GetColor(), GamePalette::kDisabledLabel);
  button.SetIsInteractable(true);
  EXPECT_EQ(button.Label()->GetColor(), own);

  button.SetIsInteractable(false);
  button.SetTextColor(GamePalette::kSteel);
  EXPECT_EQ(button.Label()->GetColor(), GamePalette::kDisabledLabel) << "still disabled";
  button.SetIsInteractable(true);
  EXPECT_EQ(button.Label()->GetColor(), GamePalette::kSteel);
}

TEST_F(PushButtonTest, AttentionAnimationsRunOnlyWhileUsable) {
  Start();
  PushButton& button = Make();
  button.SetBounceTiming(0.0f, 0.2f, 0.3f);
  // Asking for an animation and running it are separate states. The two requests are made once and
  // outlive both the disabling and the hiding below.
  button.SetIsBouncing(true);
  button.SetIsShining(true);
  EXPECT_TRUE(button.IsBounceRunning());
  EXPECT_TRUE(button.IsShineRunning());

  button.SetIsInteractable(false);
  EXPECT_FALSE(button.IsBounceRunning());
  EXPECT_FALSE(button.IsShineRunning());
  // No frame has run since the disabling, so stopping the bounce has to restore the scale itself.
  EXPECT_EQ(button.GetTransform().LocalScale(), button.UnitScale());

  button.SetIsInteractable(true);
  EXPECT_TRUE(button.IsBounceRunning());
  button.GetGameObject().SetActive(false);
  EXPECT_FALSE(button.IsBounceRunning());
  button.GetGameObject().SetActive(true);
  EXPECT_TRUE(button.IsBounceRunning()) << "coming back on screen restarts them";
}

// Video buttons: the root polls the ad network every second.
class VideoButtonTest : public ButtonRig {
 protected:
  // The flag is set before Start, so the root comes up with ads on.
  void StartWithAds() {
    content.config.application.enableAds = true;
    Start();
    Seconds(0.5);
  }
};

TEST_F(VideoButtonTest, FollowsVideoAvailabilityWithinASecond) {
  ads.rewardedReady = false;
  StartWithAds();
  PushButton& button = Make(UIStyle::ButtonKind::Video);
  EXPECT_TRUE(button.isAdButton());
  EXPECT_FALSE(button.Interactable());
  EXPECT_TRUE(button.DisableImage()->GetGameObject().ActiveSelf());
  Tap();
  EXPECT_EQ(clicks, 0);

  ads.rewardedReady = true;
  // A little over one poll period, so a poll falls inside it wherever in the second the change was
  // made.
  Seconds(1.1);
  EXPECT_TRUE(button.Interactable());
  Tap();
  EXPECT_EQ(clicks, 1);

  // Its screen may still switch it off; a video alone does not switch it back on.
  button.SetIsInteractable(false);
  Seconds(1.1);
  EXPECT_FALSE(button.Interactable());
  // Usable means both that the screen allows it and that a video is ready. The video still is, so
  // no poll has to pass first.
  button.SetIsInteractable(true);
  EXPECT_TRUE(button.Interactable());

  ads.rewardedReady = false;
  Seconds(1.1);
  EXPECT_FALSE(button.Interactable());
}

TEST_F(VideoButtonTest, AButtonMadeWhileAVideoIsReadyStartsUsable) {
  StartWithAds();
  // The poll has already found the video by now, so the button must take the known state when it
  // is made instead of waiting for a change.
  Seconds(1.1);
  EXPECT_TRUE(Make(UIStyle::ButtonKind::Video).Interactable());
}

TEST_F(VideoButtonTest, NoAdsKeepsEveryVideoButtonDisabled) {
  // The rig's video is ready by default, as the test above relies on, so the setting alone holds
  // the button back here.
  services.adsAllowed = false;  // --no-ads
  StartWithAds();
  Seconds(2.0);
  PushButton& video = Make(UIStyle::ButtonKind::Video);
  EXPECT_FALSE(video.Interactable());
  EXPECT_TRUE(video.DisableImage()->GetGameObject().ActiveSelf()) << "shown disabled, never dead";
  Tap();
  EXPECT_EQ(clicks, 0);
}

TEST_F(VideoButtonTest, OfflineKeepsEveryVideoButtonDisabled) {
  reachability.status = platform::IReachability::Status::NotReachable;  // --offline
  StartWithAds();
  Seconds(2.0);
  EXPECT_FALSE(Make(UIStyle::ButtonKind::Video).Interactable());
}

}  // namespace
}  // namespace uitest
