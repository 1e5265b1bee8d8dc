/*
 * Steps the small motion components on a headless app and checks where they start, how they take a
 * new order midway and where they end. A test adds a component to a fresh element, sets its speed
 * or targets, then runs frames and reads the element itself. Checks midway use loose bounds, while
 * many resting values are compared exactly, since a motion has to land on its target and not just
 * near it. The last two tests cover the text resizer and the curve, which need no running time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "harness/HeadlessHarness.h"
#include "ui/motion/AutoScaleLoop.h"
#include "ui/motion/CanvasGroupFade.h"
#include "ui/motion/MotionCurve.h"
#include "ui/motion/PositionsLerp.h"
#include "ui/motion/ScaleBounce.h"
#include "ui/motion/ShakeRectTfm.h"
#include "ui/motion/SizeLerp.h"
#include "ui/motion/TextResizer.h"
#include "ui/motion/TutoTextBlink.h"

namespace {

using namespace Vantor::UI;

class MotionTest : public ::testing::Test {
 protected:
  // The objects go while the tweens they hold still have their manager.
  void TearDown() override { harness.Scenes().UnloadAll(); }

  engine::ui::RectTransform& Element(const char* name = "element") {
    engine::GameObject& object = engine::GameObject::Create(name);
    return object.AddComponent<engine::ui::RectTransform>();
  }

  harness::HeadlessHarness harness;
  // Built from the harness's app, so it is declared after the harness and destroyed before it.
  engine::TweenManager tweens{&harness.App()};
};

// A pulse is already active once its component is added, as the badge at the end shows. Turning
// the loop off straight after creation therefore has to stop a pulse, not just prevent a later
// one.
TEST_F(MotionTest, PulseTurnedOffAtCreationWaitsForItsStart) {
  auto& rect = Element();
  auto& pulse = rect.GetGameObject().AddComponent<AutoScaleLoop>();
  pulse.SetLoopWhenActive(false);
  pulse.SetScales({1, 1, 1}, {1.1f, 1.1f, 1.1f});
  harness.RunSeconds(1.0);
  EXPECT_FALSE(pulse.IsActive());
  EXPECT_FLOAT_EQ(rect.LocalScale().x, 1.0f);
  // Started by hand, it pulses; hidden and shown again, it goes on.
  pulse.StartLoop();
  harness.RunSeconds(0.3);
  EXPECT_GT(rect.LocalScale().x, 1.0f);
  rect.GetGameObject().SetActive(false);
  rect.GetGameObject().SetActive(true);
  // The same call no longer stops the pulse, because this one was started by hand.
  pulse.SetLoopWhenActive(false);
  EXPECT_TRUE(pulse.IsActive());
  // A pulse that loops whenever it is shown starts on its own.
  auto& badge = Element("badge").GetGameObject().AddComponent<AutoScaleLoop>();
  EXPECT_TRUE(badge.IsActive());
}

// Three aims follow one another: to 400, on to 800 before arriving, then back towards 0. The
// arrival callback belongs to reaching a target, so the aim given up on the way to 800 must not be
// counted.
TEST_F(MotionTest, SizeLerpChasesRedirectsAndSnaps) {
  auto& rect = Element();
  rect.SetSize({100, 0});
  auto& lerp = rect.GetGameObject().AddComponent<SizeLerp>();
  lerp.SetSizes({{100, 0}, {100, 400}, {100, 800}});
  int done = 0;
  lerp.OnLerpDoneAction = [&] { ++done; };

  lerp.SetPos(1, false);
  lerp.SetPos(1, false);  // the same target again starts nothing new
  harness.RunFrames(10);
  EXPECT_TRUE(lerp.IsInLerp());
  const float midway = rect.Size().y;
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 400.0f);

  lerp.SetPos(2, false);  // redirected mid-way, from where it is
  harness.RunFrames(1);
  // One frame after the new aim the height is already above the midway value, so the chase went on
  // from there; a restart from the first size would fall below it.
  EXPECT_GT(rect.Size().y, midway);
  harness.RunSeconds(5.0);
  EXPECT_FALSE(lerp.IsInLerp());
  EXPECT_EQ(rect.Size().y, 800.0f) << "it lands exactly";
  EXPECT_EQ(done, 1) << "one arrival, not one per aim";

  lerp.SetPos(0, false);
  harness.RunFrames(3);
  lerp.SetPos(1, true);  // instant: stop and apply
  EXPECT_FALSE(lerp.IsInLerp());
  EXPECT_EQ(rect.Size().y, 400.0f);
  // More frames show that the chase towards 0 is really over; one left running would pull the
  // height away from 400 again.
  harness.RunFrames(3);
  EXPECT_EQ(rect.Size().y, 400.0f);
}

// Hiding the object midway puts it on its target at once, so it is never shown again halfway along
// its slide.
TEST_F(MotionTest, PositionsLerpWaitsWhileHiddenAndLandsWhenHiddenMidway) {
  auto& rect = Element();
  auto& lerp = rect.GetGameObject().AddComponent<PositionsLerp>();
  lerp.SetPoses({{0, 0}, {0, -600}});
  lerp.SetPos(1, false);
  harness.RunFrames(5);
  rect.GetGameObject().SetActive(false);
  EXPECT_EQ(rect.AnchoredPosition(), engine::Vec2(0, -600));
  EXPECT_FALSE(lerp.IsInLerp());

  lerp.SetPos(0, false);
  EXPECT_FALSE(lerp.IsInLerp()) << "nothing slides while hidden";
}

// At a speed of 2 per second the alpha drops by 0.5 in 0.25 seconds, and a whole fade takes half a
// second. The callback comes with the end of a fade to hidden.
TEST_F(MotionTest, CanvasGroupFadeTellsOnceWhenHidden) {
  auto& rect = Element();
  auto& group = rect.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
  auto& fade = rect.GetGameObject().AddComponent<CanvasGroupFade>();
  fade.SetFadeSpeed(2.0f);
  int hidden = 0;
  fade.onHideAction = [&] { ++hidden; };

  fade.SetAlpha(false, false);
  harness.RunSeconds(0.25);
  EXPECT_NEAR(group.GetAlpha(), 0.5f, 0.05f);
  harness.RunSeconds(1.0);
  EXPECT_EQ(group.GetAlpha(), 0.0f);
  EXPECT_EQ(hidden, 1);

  fade.SetAlpha(true, false);
  harness.RunSeconds(1.0);
  EXPECT_EQ(group.GetAlpha(), 1.0f);
  EXPECT_EQ(hidden, 1) << "a show calls nothing";

  fade.SetAlpha(false, true);
  EXPECT_EQ(group.GetAlpha(), 0.0f);
  EXPECT_FALSE(fade.IsInLerp());
}

// With the curve flat at 1 and a force of 0.5 the scale is 1 + 1 x 0.5 = 1.5 for the whole bounce,
// on the y axis alone. A speed of 2 makes the bounce last 1 / 2 second.
TEST_F(MotionTest, ScaleBounceRestartsAndEndsAtOne) {
  auto& rect = Element();
  auto& bounce = rect.GetGameObject().AddComponent<ScaleBounce>();
  bounce.SetCurve(MotionCurve::Linear(1.0f, 1.0f));  // a plateau: the scale shows the force
  bounce.SetForce(0.5f);
  bounce.SetSpeed(2.0f);  // half a second
  bounce.SetOnlyY(true);

  rect.GetGameObject().SetActive(false);
  bounce.Bounce();
  EXPECT_FALSE(bounce.IsBouncing()) << "an inactive object does not bounce";
  rect.GetGameObject().SetActive(true);

  bounce.Bounce();
  harness.RunSeconds(0.4);
  EXPECT_EQ(rect.LocalScale(), engine::Vec3(1.0f, 1.5f, 1.0f));
  bounce.Bounce();  // restarted: another full half second
  harness.RunSeconds(0.4);
  // 0.8 seconds after the first bounce began, but 0.4 into the second: without the restart it
  // would have ended at 0.5.
  EXPECT_TRUE(bounce.IsBouncing());
  harness.RunSeconds(0.2);
  EXPECT_FALSE(bounce.IsBouncing());
  EXPECT_EQ(rect.LocalScale(), engine::Vec3(1.0f, 1.0f, 1.0f));
}

// The shake moves x and leaves y alone. The element starts away from the origin, so a shake that
// ended at zero instead of at its starting place would be noticed.
TEST_F(MotionTest, ShakeReturnsToWhereTheElementStood) {
  auto& rect = Element();
  rect.SetAnchoredPosition({120, -40});
  auto& shake = rect.GetGameObject().AddComponent<ShakeRectTfm>();
  shake.SetForce(50.0f);
  shake.SetSpeed(4.0f);
  shake.Shake();
  harness.RunSeconds(0.1);
  EXPECT_NE(rect.AnchoredPosition().x, 120.0f);
  EXPECT_EQ(rect.AnchoredPosition().y, -40.0f);
  harness.RunSeconds(0.5);
  EXPECT_FALSE(shake.IsShaking());
  EXPECT_NEAR(rect.AnchoredPosition().x, 120.0f, 1e-4f);
}

class TutoTextBlinkTest : public MotionTest {
 protected:
  // Show is not called here, so each test begins with the text switched off and the blink at rest.
  void SetUp() override {
    auto& rect = Element("hint");
    text = &rect.GetGameObject().AddComponent<engine::ui::Text>();
    text->SetColor(engine::Color::FromRgba8(255, 200, 0));
    blink = &rect.GetGameObject().AddComponent<TutoTextBlink>();
    blink->SetFadeSpeed(6.0f);
  }
  engine::ui::Text* text = nullptr;
  TutoTextBlink* blink = nullptr;
};

// Hide arrives while the fade-in is still running. The fade-in must not finish afterwards and
// start the pulse, or the hint would come back after being hidden.
TEST_F(TutoTextBlinkTest, ShowThenHideDuringTheFadeInEndsHidden) {
  EXPECT_FALSE(text->Enabled());
  blink->Show();
  EXPECT_TRUE(text->Enabled());
  harness.RunFrames(3);
  EXPECT_GT(blink->Alpha(), 0.0f);
  blink->Hide();
  harness.RunSeconds(3.0);
  EXPECT_EQ(blink->Alpha(), 0.0f);
  EXPECT_FALSE(text->Enabled());
  EXPECT_FALSE(blink->IsAnimated());
  // 255 in red is 1.0. Fading changes the alpha, and the colour given to the text has to survive
  // it.
  EXPECT_EQ(text->GetColor().r, 1.0f) << "its colour is kept";
}

// Show arrives during the fade-out, whose end would switch the text off. That ending has to be
// dropped, or the hint would vanish although it was asked for last.
TEST_F(TutoTextBlinkTest, ShowDuringTheFadeOutBringsThePulseBack) {
  blink->Show();
  harness.RunSeconds(2.0);
  EXPECT_TRUE(blink->IsAnimated());
  EXPECT_GT(blink->Alpha(), 0.3f) << "pulsing";
  blink->Hide();
  harness.RunFrames(4);
  const float fading = blink->Alpha();
  blink->Show();
  harness.RunSeconds(2.0);
  EXPECT_TRUE(blink->IsAnimated());
  EXPECT_TRUE(text->Enabled());
  EXPECT_GT(blink->Alpha(), 0.3f) << "pulsing again after fading to " << fading;
}

// Width over height decides, with the limit at 1.5 belonging to the wide side: 1500 x 1000 is
// exactly 1.5 and gets 60, 1499 x 1000 is 1.499 and gets 40.
TEST(TextResizerTest, PicksTheSizeByTheScreensShape) {
  harness::HeadlessHarness harness;
  auto& object = engine::GameObject::Create("label");
  object.AddComponent<engine::ui::RectTransform>();
  auto& text = object.AddComponent<engine::ui::Text>();
  TextResizer resizer{{&text}, 60.0f, 40.0f};
  const struct {
    engine::Vec2 screen;
    float size;
  } cases[] = {{{1080, 1920}, 40.0f}, {{1500, 1000}, 60.0f}, {{1499, 1000}, 40.0f}, {{2000, 1000}, 60.0f}};
  for (const auto& c : cases) {
    resizer.Resize(c.screen);
    EXPECT_EQ(text.FontSize(), c.size) << c.screen.x << " x " << c.screen.y;
  }
}

// Past its end a clamped curve keeps its last value and a loop keeps the fraction, so 3.25 reads
// as 0.25. Ping-pong runs back on every second pass: 1.25 reads as 2 - 1.25 = 0.75, while 2.25 is
// going forward again at 0.25.
TEST(MotionCurveTest, WrapsPastItsEnds) {
  const MotionCurve clamp = MotionCurve::Linear(0.0f, 1.0f);
  const MotionCurve loop = MotionCurve::Linear(0.0f, 1.0f, MotionCurve::Wrap::Loop);
  const MotionCurve swing = MotionCurve::Linear(0.0f, 1.0f, MotionCurve::Wrap::PingPong);
  EXPECT_FLOAT_EQ(clamp.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(clamp.Evaluate(0.25f), 0.25f);
  EXPECT_FLOAT_EQ(clamp.Evaluate(3.5f), 1.0f);
  EXPECT_FLOAT_EQ(loop.Evaluate(3.25f), 0.25f);
  EXPECT_FLOAT_EQ(swing.Evaluate(1.25f), 0.75f);
  EXPECT_FLOAT_EQ(swing.Evaluate(2.25f), 0.25f);
  // A curve without keys gives 0 instead of failing.
  EXPECT_FLOAT_EQ(MotionCurve().Evaluate(0.5f), 0.0f);
}

}  // namespace
