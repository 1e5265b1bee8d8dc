/*
 * Checks how Camera converts between world units and screen pixels, for both projections and for a
 * partial viewport, and how the main camera is chosen. Screen points have their origin at the top
 * left with y going down, and their z is the distance in front of the camera. That z is what lets
 * ScreenToWorldPoint find the way back.
 */
#include "RenderSceneFixture.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

class CameraTest : public RenderSceneFixture {
 protected:
  // The size the expected numbers rest on: an orthographic size of 5 shows 10 units over 1920
  // pixels, which gives 192 per unit and a centre at (540, 960).
  IVec2 ScreenPixels() const override { return {1080, 1920}; }
};

TEST_F(CameraTest, OrthographicSizeFiveOnA1920HighScreenIs192PixelsPerUnit) {
  EXPECT_FLOAT_EQ(m_camera->PixelsPerUnit(), 192.0f);
  const Vec3 centre = m_camera->WorldToScreenPoint({0, 0, 0});
  EXPECT_FLOAT_EQ(centre.x, 540.0f);
  EXPECT_FLOAT_EQ(centre.y, 960.0f);
  EXPECT_FLOAT_EQ(centre.z, 10.0f);
  const Vec3 upRight = m_camera->WorldToScreenPoint({1, 1, 0});
  EXPECT_FLOAT_EQ(upRight.x, 540.0f + 192.0f);
  EXPECT_FLOAT_EQ(upRight.y, 960.0f - 192.0f);  // screen y grows downwards
  // Five units up is the top edge of the view: 960 - 5 * 192 = 0.
  EXPECT_FLOAT_EQ(m_camera->WorldToScreenPoint({0, 5, 0}).y, 0.0f);
}

TEST_F(CameraTest, ScreenToWorldInvertsWorldToScreen) {
  m_camera->GetTransform().SetPosition({2, -1, -10});
  m_camera->GetTransform().SetEulerAngles({0, 0, 30});
  // The last point lies at another depth, so a conversion that assumed the plane z = 0 would fail.
  // The turned and shifted camera rules out one that works only for the default pose.
  for (const Vec3 world : {Vec3{0, 0, 0}, Vec3{1.5f, -3, 0}, Vec3{-2, 4, 5}}) {
    const Vec3 screen = m_camera->WorldToScreenPoint(world);
    const Vec3 back = m_camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
    EXPECT_NEAR(back.z, world.z, 1e-3f);
  }
}

TEST_F(CameraTest, ViewportLetterBoxesAndPerspectiveShrinksWithDistance) {
  m_camera->viewport = {0, 0.25f, 1, 0.5f};  // a band across the middle
  EXPECT_EQ(m_camera->PixelRect(), (Rect{0, 480, 1080, 960}));
  // The band is 960 pixels high and still shows 10 units, hence 96 per unit. The point 5 units up
  // lands on the band's top edge, 960 - 5 * 96 = 480.
  EXPECT_FLOAT_EQ(m_camera->PixelsPerUnit(), 96.0f);
  EXPECT_FLOAT_EQ(m_camera->WorldToScreenPoint({0, 5, 0}).y, 480.0f);

  m_camera->orthographic = false;
  m_camera->fieldOfView = 90.0f;
  // At 90 degrees the half height of the view equals the distance: 10 units away it shows 20 units
  // over 960 pixels, which is 48 per unit, and half as many at 20.
  EXPECT_NEAR(m_camera->PixelsPerUnit(10.0f), 48.0f, 1e-3f);
  EXPECT_NEAR(m_camera->PixelsPerUnit(20.0f), 24.0f, 1e-3f);
  // The camera stands at z = -10, so this point is 20 away and one unit sideways makes 24 pixels.
  const Vec3 screen = m_camera->WorldToScreenPoint({1, 0, 10});
  EXPECT_NEAR(screen.x, 540.0f + 24.0f, 1e-2f);
  EXPECT_NEAR(m_camera->ScreenToWorldPoint(screen).x, 1.0f, 1e-3f);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndSkipsDisabledOnes) {
  GameObject& other = Create("Other");
  Camera& second = other.AddComponent<Camera>();
  // The low depth puts this camera first in AllCameras, so the check on Main shows that the tag
  // counts for more than the order.
  second.depth = -1;
  EXPECT_EQ(Camera::Main(), m_camera);
  EXPECT_EQ(Camera::AllCameras().front(), &second);
  m_camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &second);
  second.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine
