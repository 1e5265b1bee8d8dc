/*
 * Checks when the ad segment reaches the mediation network: a segment set before Init is held back
 * and sent ahead of the network's start, one set later is sent at once, and Shutdown drops it. The
 * order is read from the fake SDK's call list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "services/ads/AdsCenter.h"
#include "services/ads/AdsTestFixture.h"

namespace adstest {
namespace {

using Ads::AdsCenter;
using Ads::MediationAdsProvider;

class AdsCenterSegmentTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    AdsCenter::RegisterProvider([this] { return std::make_unique<MediationAdsProvider>(sdk); });
  }

  // Position of the first call starting with `prefix`, or -1.
  int IndexOf(const std::string& prefix) const {
    // rfind with position 0 matches only at the start of the call, so the prefix can't be found
    // further inside it.
    const auto it = std::find_if(sdk.calls.begin(), sdk.calls.end(),
                                 [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
    return it == sdk.calls.end() ? -1 : static_cast<int>(it - sdk.calls.begin());
  }

  fakes::FakeAdMediationSdk sdk;
};

TEST_F(AdsCenterSegmentTest, SegmentSetBeforeInitReachesTheNetworkBeforeItStarts) {
  AdsCenter::SetSegment("abNoFirstLevelAdRef");
  EXPECT_TRUE(sdk.calls.empty());  // no provider yet: kept for Init

  AdsCenter::Init(0, 0, 0, false, "4c7e19d0", "e2f6a1b3");
  const int segment = IndexOf("segment ");
  ASSERT_GE(segment, 0);
  EXPECT_EQ(sdk.calls[segment], "segment abNoFirstLevelAdRef");
  EXPECT_LT(segment, IndexOf("init "));
}

TEST_F(AdsCenterSegmentTest, SegmentSetAfterInitReachesTheNetworkAtOnceAndShutdownForgetsIt) {
  AdsCenter::Init(0, 0, 0, false, "4c7e19d0", "e2f6a1b3");
  EXPECT_EQ(IndexOf("segment "), -1);
  AdsCenter::SetSegment("abNoFirstLevelAdNoAd");
  EXPECT_EQ(sdk.calls.back(), "segment abNoFirstLevelAdNoAd");

  AdsCenter::Shutdown();
  AdsCenter::RegisterProvider([this] { return std::make_unique<MediationAdsProvider>(sdk); });
  // Emptying the list leaves only the calls of the second start, where a segment could only come
  // from before the Shutdown.
  sdk.calls.clear();
  AdsCenter::Init(0, 0, 0, false, "4c7e19d0", "e2f6a1b3");
  EXPECT_EQ(IndexOf("segment "), -1);
}

}  // namespace
}  // namespace adstest
