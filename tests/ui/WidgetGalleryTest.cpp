/*
 * Builds one screen of titles, texts and buttons in their various states, renders it in software
 * and saves it as a picture for people to look at. Set-up loads the real fonts and adds a renderer
 * and an asset manager to the button rig. The test lays out the column, holds one button down,
 * runs frames so that the press is drawn, and then reads pixels from that same frame. Those pixels
 * prove that the primary face is gold and the disabled faces are grey.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "ButtonRig.h"
#include "engine/assets/AssetManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GameFonts.h"
#include "ui/GamePalette.h"
#include "ui/MathHelper.h"

namespace uitest {
namespace {

using Vantor::GamePalette;
using Vantor::UI::PushButton;
using Vantor::UI::UIStyle;

// One screen with every state of the look, drawn by the real software
// renderer at 540 x 960 and saved as widget-gallery.png in the folder the
// tests run in (build/tests), to be looked at whenever the look changes.
class WidgetGalleryTest : public ButtonRig {
 protected:
  void SetUp() override {
    ButtonRig::SetUp();
    // The fonts are in place before the test makes its first text.
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"));
    Vantor::UI::GameFonts::LoadDisplay(CASEFILE_ASSETS_DIR "/fonts");
    rendering = engine::RenderSystem::CreateFor(harness.App());
    // The app gets a reference to a system this fixture owns, so TearDown must remove it while it
    // is still alive.
    harness.App().AddSystem(*rendering, 1000);
    assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, folder);
    assets->SetRenderer(&rendering->Renderer());
    // Screen height over a layout height of 1920 units: 960 pixels give a scale of 0.5.
    assets->SetRasterScale(static_cast<float>(rendering->Renderer().ScreenHeight()) / 1920.0f);
  }

  // The renderer leaves the app before the rig is taken down. The fonts are shared by the whole
  // process, so they are reset, or later tests would inherit them.
  void TearDown() override {
    harness.App().RemoveSystem(*rendering);
    ButtonRig::TearDown();
    Vantor::UI::GameFonts::Reset();
    engine::ui::Text::SetDefaultFont(nullptr);
  }

  // Position and size are in canvas units, not pixels of the saved picture. The object is parented
  // on creation, so it goes with its parent.
  engine::ui::RectTransform& Child(engine::Transform& parent, const char* name, engine::Vec2 at,
                                   engine::Vec2 size) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return rect;
  }

  engine::ui::Text& Label(engine::Transform& parent, const char* name, engine::Vec2 at, engine::Vec2 size,
                          std::string text) {
    auto& label = Child(parent, name, at, size).GetGameObject().AddComponent<engine::ui::Text>();
    label.SetText(std::move(text));
    label.SetAlignment(engine::ui::Alignment::MiddleCenter);
    return label;
  }

  // The label serves both as the object's name and as the caption. The cast relies on CreateButton
  // giving the button a RectTransform.
  PushButton& Button(engine::Transform& parent, const char* label, UIStyle::ButtonKind kind, float y) {
    PushButton& button = UIStyle::CreateButton(parent, label, label, kind, assets.get());
    static_cast<engine::ui::RectTransform&>(button.GetTransform()).SetAnchoredPosition({0.0f, y});
    return button;
  }

  // The middle of the button in screen coordinates, used both to press it and to find its pixels.
  // It is worked out anew on each call, so it follows the layout at that moment.
  engine::Vec2 ScreenPoint(const PushButton& button) const {
    const engine::Rect r = static_cast<engine::ui::RectTransform&>(button.GetTransform()).CanvasRect();
    return canvas->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2});
  }

  std::unique_ptr<engine::RenderSystem> rendering;
  std::unique_ptr<engine::AssetManager> assets;
};

TEST_F(WidgetGalleryTest, EveryButtonStateAndBothFacesReadAtPhoneSize) {
  Start();
  engine::Transform& root = canvas->GetTransform();
  auto& backdrop = Child(root, "Backdrop", {0, 0}, {0, 0});
  // Fits the backdrop to the root, so the zero size passed above is not the size drawn.
  backdrop.Stretch();
  backdrop.GetGameObject().AddComponent<engine::ui::Image>().SetColor(GamePalette::kInk);

  auto& panel = Child(root, "Panel", {0, 0}, {980, 1780});
  UIStyle::StyleRoundedPanel(panel.GetGameObject().AddComponent<engine::ui::Image>(), assets.get(),
                             GamePalette::kPanel);

  UIStyle::StyleTitle(Label(panel, "Title", {0, 760}, {900, 140}, "Case File"), GamePalette::kInk);
  UIStyle::StyleHeadline(Label(panel, "Headline", {0, 630}, {900, 100}, "Daily missions"),
                         GamePalette::kSteel);
  auto& body = Label(panel, "Body", {0, 480}, {860, 180},
                     "The butler says he was in the garden when the lights went out.");
  UIStyle::StyleBody(body, GamePalette::kInk);
  UIStyle::StyleCaption(
      Label(panel, "Coins", {0, 350}, {860, 60},
            "Reward: " + Vantor::UI::MathHelper::ConvertToEngineeringNotation(1234567, 3, 3) + " coins"),
      GamePalette::kSlate);

  PushButton& normal = Button(panel, "Solve case", UIStyle::ButtonKind::Primary, 190);
  PushButton& pressed = Button(panel, "Pressed", UIStyle::ButtonKind::Secondary, -10);
  PushButton& disabled = Button(panel, "Disabled", UIStyle::ButtonKind::Primary, -210);
  disabled.SetIsInteractable(false);
  PushButton& available = Button(panel, "Double reward", UIStyle::ButtonKind::Video, -410);
  // The place of this call matters. The button above already exists, hears the news and becomes
  // usable. The one below is made afterwards, has to ask for itself, and stays disabled.
  Vantor::ApplicationManager::onRewardedVideoAvailabilityChange.Invoke(true);
  PushButton& gated = Button(panel, "No video yet", UIStyle::ButtonKind::Video, -610);

  EXPECT_TRUE(available.Interactable());
  EXPECT_FALSE(gated.Interactable()) << "ads are off in this rig: no video can be watched";

  // The finger stays down until the end of the test, so the saved picture shows the pressed look.
  // Twelve frames are 0.2 s, enough for the press motion to finish.
  harness.PointerDown(ScreenPoint(pressed));
  Frames(12);
  ASSERT_NEAR(pressed.GetTransform().LocalScale().x, PushButton::kPressedScale, 1e-3f);
  EXPECT_NEAR(normal.GetTransform().LocalScale().x, 1.0f, 1e-4f);

  // Written to the working directory, replacing the picture of the previous run. The full path is
  // printed if saving fails.
  const std::filesystem::path file = std::filesystem::current_path() / "widget-gallery.png";
  ASSERT_TRUE(rendering->Renderer().SavePng(file.string())) << file;

  // The frame tells the states apart: a disabled face is grey, whatever its kind.
  const engine::Image frame = rendering->Renderer().ReadPixels();
  // Samples 120 pixels to the side and 25 rows off the middle, to hit the plain face rather than
  // the label drawn around the centre.
  auto faceAt = [&](const PushButton& button) {
    const engine::Vec2 p = ScreenPoint(button);
    return frame.PixelAt(static_cast<int>(p.x) - 120, static_cast<int>(p.y) - 25);
  };
  const engine::Color lit = faceAt(normal);
  EXPECT_GT(lit.r, 0.8f) << "the primary face is gold";
  // Channels run from 0 to 1. Strong red with blue at least 0.5 lower is gold; a white face would
  // pass the check on red but fail this one.
  EXPECT_GT(lit.r - lit.b, 0.5f);
  for (const PushButton* greyed : {&disabled, &gated}) {
    const engine::Color face = faceAt(*greyed);
    // Grey means the channels lie close together, however light the face is. A face of 0.50, 0.52,
    // 0.55 has a spread of 0.05 and passes, while the gold above, with a spread over 0.5, would
    // not.
    EXPECT_LT(std::max({face.r, face.g, face.b}) - std::min({face.r, face.g, face.b}), 0.08f)
        << face.r << ", " << face.g << ", " << face.b;
  }
  // Ends the press and gives the release a frame to be handled before the rig comes down.
  harness.PointerUp(ScreenPoint(pressed));
  Frames(1);
}

}  // namespace
}  // namespace uitest
