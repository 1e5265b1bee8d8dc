/*
 * Checks that the player's vibration setting silences ordinary pulses but not the one that ignores
 * it, by reading what reached a recording motor.
 */
#include <gtest/gtest.h>

#include "app/RootRig.h"
#include "fakes/RecordingHaptics.h"
#include "root/Haptics.h"

namespace apptest {
namespace {

using platform::HapticImpact;

class HapticsTest : public RootRig {
 protected:
  void SetUp() override {
    RootRig::SetUp();
    // Put in place before the root starts, so the root's haptics work with the recorder from the
    // beginning.
    services.haptics = &motor;
    StartRoot();
  }

  fakes::RecordingHaptics motor;
};

TEST_F(HapticsTest, TheVibrationSwitchMutesEveryPulseButItsOwn) {
  const Vantor::Haptics* haptics = Vantor::ApplicationManager::haptics();
  ASSERT_NE(haptics, nullptr);
  haptics->Play(HapticImpact::Heavy);
  EXPECT_EQ(motor.pulses, (std::vector<HapticImpact>{HapticImpact::Heavy}));

  // Written to the data while the haptics object lives on: the setting has to be looked up at each
  // pulse, not remembered from the start.
  Vantor::ApplicationManager::datas().SetIsVibrationActive(false);
  haptics->Play(HapticImpact::Light);
  haptics->Play(HapticImpact::Medium);
  EXPECT_EQ(motor.pulses.size(), 1u) << "muted pulses never reach the motor";
  // Turning vibration off buzzes once, as a receipt.
  haptics->PlayRegardlessOfSetting(HapticImpact::Medium);
  EXPECT_EQ(motor.pulses.back(), HapticImpact::Medium);

  Vantor::ApplicationManager::datas().SetIsVibrationActive(true);
  haptics->Play(HapticImpact::Light);
  EXPECT_EQ(motor.pulses.back(), HapticImpact::Light);
  // Heavy, the Medium receipt and this Light; the two muted pulses were not kept for later.
  EXPECT_EQ(motor.pulses.size(), 3u);
}

}  // namespace
}  // namespace apptest
