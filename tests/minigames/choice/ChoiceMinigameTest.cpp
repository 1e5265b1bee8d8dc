/*
 * Plays the choice minigame through its real manager and panel, mostly with pointer taps from the
 * harness. ChoiceRig builds a canvas, an effects director and a panel, and StartStep makes each
 * step with the kind's own factory. A tap goes from the pointer to the panel and on to the
 * manager, whose result arrives through onFinishedDelay and is collected in `heard`. Tests call
 * Build before StartStep, and WithPictures before Build when they need real art. The finished flag
 * and the attached panel are static, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "cases/FXManager.h"
#include "cases/Level.h"
#include "cases/LoseRVPopup.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Localization.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "harness/LogCapture.h"
#include "minigames/choice/ChoiceKind.h"
#include "minigames/choice/ChoiceMinigameManager.h"
#include "minigames/choice/ChoiceMinigamePanel.h"
#include "minigames/choice/ChoiceSettings.h"
#include "minigames/common/IAutoplayStrategy.h"
#include "minigames/common/IAutoplayTouch.h"
#include "minigames/common/TapRingEffect.h"
#include "root/GameRandom.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"
#include "ui/ButtonRig.h"
#include "ui/GameFonts.h"
#include "ui/GamePalette.h"
#include "ui/ScenePicture.h"
#include "ui/ViewBuilder.h"

namespace choicetest {
namespace {

using Vantor::AMinigameManager;
using Vantor::ChoiceMinigameManager;
using Vantor::ChoiceSettings;
using Vantor::GameRandom;
using Vantor::Level;
using Vantor::Scene::MainScene::UI::ChoiceMinigamePanel;
using Vantor::Scene::MainScene::UI::TapRingEffect;

// The real and fake pictures are all different, so comparing a list of paths shows exactly which
// slot holds the match. Three fakes and one real make up the four slots.
const std::string kReal = "sprites/weapons/revolver.svg";
const std::string kRealSuspect = "sprites/suspects/portrait_04.svg";
const std::vector<std::string> kFakes = {"sprites/weapons/knife.svg", "sprites/weapons/hammer.svg",
                                         "sprites/weapons/rope.svg"};
const std::vector<std::string> kFakeSuspects = {"sprites/suspects/portrait_01.svg",
                                                "sprites/suspects/portrait_07.svg",
                                                "sprites/suspects/portrait_11.svg"};

// The pointer driver of the built-in player, over the harness: each gesture
// becomes pointer events at window pixels, one per frame.
class HarnessTouch : public Vantor::IAutoplayTouch {
 public:
  // Keeps references only, so the harness and the canvas must outlive this object.
  HarnessTouch(harness::HeadlessHarness& harness, engine::ui::Canvas& canvas)
      : m_harness(harness), m_canvas(canvas) {}

  // Counts the tap when it is asked for, not when it is delivered. Press and release are queued as
  // two events because Pump sends one event per call.
  void Tap(engine::Vec2 point) override {
    ++taps;
    m_queue.push_back({true, point});
    m_queue.push_back({false, point});
  }
  // Gestures that a choice has no use for fail the test as soon as the built-in player asks for
  // them.
  void Hold(engine::Vec2, float) override { ADD_FAILURE() << "a choice is tapped, not held"; }
  void Drag(engine::Vec2, engine::Vec2, float) override {
    ADD_FAILURE() << "a choice is tapped, not dragged";
  }
  void Press(engine::Vec2) override { ADD_FAILURE() << "a choice is tapped"; }
  void MoveTo(engine::Vec2) override {}
  void Release() override {}
  bool IsPressed() const override { return false; }
  // Stays true until the release has been sent, so a tap that is half delivered still counts as
  // busy.
  bool Busy() const override { return !m_queue.empty(); }
  engine::Vec2 ScreenPointOfWorld(engine::Vec3) const override { return {}; }
  // Gives the middle of the rect in window pixels, the same units that the pointer events use.
  engine::Vec2 ScreenPointOfUI(const engine::ui::RectTransform& rect) const override {
    const engine::Rect r = rect.CanvasRect();
    return m_canvas.CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2});
  }

  // Plays the next queued event (with the coming frame).
  void Pump() {
    if (m_queue.empty()) return;
    // The event is copied before it is removed from the queue; a reference would dangle after
    // pop_front.
    const auto [down, point] = m_queue.front();
    m_queue.pop_front();
    if (down) {
      m_harness.PointerDown(point);
    } else {
      m_harness.PointerUp(point);
    }
  }

  int taps = 0;

 private:
  struct Event {
    bool down;
    engine::Vec2 point;
  };
  harness::HeadlessHarness& m_harness;
  engine::ui::Canvas& m_canvas;
  std::deque<Event> m_queue;
};

// A started root, a 540 x 960 canvas with the choice panel shown on it, the
// effects director (for its fades) and Choice steps made by the kind's own
// factory from an authored step. Results are heard as the case runner hears
// them, through onFinishedDelay.
class ChoiceRig : public uitest::ButtonRig {
 protected:
  // The Level flags are static and could still be set by an earlier test. The fixed seed makes the
  // drawn slots the same on each run. The settings are filled in here because the steps are built
  // from this template and not from a content file.
  void SetUp() override {
    ButtonRig::SetUp();
    Level::minigameFinished = false;
    Level::minigameSkipped = false;
    GameRandom::Seed(2024);
    auto settings = std::make_shared<ChoiceSettings>();
    settings->realData = kReal;
    settings->realSuspect = kRealSuspect;
    settings->fakeData = kFakes;
    settings->fakeSuspects = kFakeSuspects;
    step.settings = settings;
  }

  void TearDown() override {
    // This static pointer would outlive the panel it points to, so it is cleared before the base
    // class takes the root down.
    ChoiceMinigameManager::attachedUI = nullptr;
    Level::minigameFinished = false;
    // Only WithPictures creates the renderer. It leaves the application here, and the fonts are
    // reset after the base teardown.
    if (rendering) harness.App().RemoveSystem(*rendering);
    ButtonRig::TearDown();
    if (rendering) {
      Vantor::UI::GameFonts::Reset();
      engine::ui::Text::SetDefaultFont(nullptr);
    }
  }

  // With pictures: the real software renderer, the shipped art and fonts.
  void WithPictures() {
    // Has to run before Build, which passes `assets` to the panel and adds the room only when it
    // is set. Without this call the tests run with a null asset manager and need no art.
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"));
    Vantor::UI::GameFonts::LoadDisplay(CASEFILE_ASSETS_DIR "/fonts");
    rendering = engine::RenderSystem::CreateFor(harness.App());
    harness.App().AddSystem(*rendering, 1000);
    assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, folder / "cache");
    assets->SetRenderer(&rendering->Renderer());
    // A screen 960 pixels high gives 960 / 1920 = 0.5.
    assets->SetRasterScale(static_cast<float>(rendering->Renderer().ScreenHeight()) / 1920.0f);
  }

  void Build() {
    // Start comes first because the canvas is used on the next line.
    Start();
    engine::Scene& scene = canvas->GetGameObject().GetScene();
    if (assets) {
      // The room behind, as the case's scene shows it, under the screens' canvas.
      engine::GameObject& room = engine::GameObject::Create("Room");
      room.AddComponent<engine::ui::RectTransform>();
      room.AddComponent<engine::ui::Canvas>().SetSortOrder(-1);
      auto& image = room.AddComponent<engine::ui::Image>();
      // The colour is set first and stays as the background if the office picture cannot be
      // loaded.
      image.SetColor(Vantor::GamePalette::kSteel);
      if (auto sprite = Vantor::ScenePicture::TryLoad(assets.get(), "sprites/backgrounds/office.svg", 540))
        image.SetSprite(*sprite);
    }
    fx = &Vantor::FXManager::Create(scene, nullptr, nullptr);
    panel = &ChoiceMinigamePanel::Create(canvas->GetTransform(), assets.get());
    panel->Show();
    // Set by hand, since this rig does not load the main scene and has no registered panel.
    ChoiceMinigameManager::attachedUI = panel;
    // The returned subscription is kept in a member so that results go on being heard after Build
    // has returned.
    results = AMinigameManager::onFinishedDelay.Subscribe([this](bool win) { heard.push_back(win); });
    Frames(1);
  }

  // A new Choice step, made and started as the case runner does; the step
  // before it is put away.
  ChoiceMinigameManager& StartStep() {
    // The previous step is only switched off, not destroyed. A test that destroys a step itself
    // must therefore set `manager` to null, or this line would use an object that is gone.
    if (manager != nullptr) manager->GetGameObject().SetActive(false);
    // A step that has ended leaves this flag set, and the new one must start without it.
    Level::minigameFinished = false;
    engine::GameObject& host = engine::GameObject::Create("Choice step");
    // CreateManager returns the factory, which is then called with the host and the template. The
    // cast is unchecked and relies on the choice kind making a ChoiceMinigameManager.
    manager = static_cast<ChoiceMinigameManager*>(&Vantor::ChoiceKind().CreateManager()(host, step));
    manager->Init(0);
    return *manager;
  }

  // Reads the card's rect at the moment of the call, so tests wait for the entrance to end before
  // they aim at a slot.
  engine::Vec2 ScreenPointOf(int slot) const {
    const auto& rect = static_cast<const engine::ui::RectTransform&>(panel->Choices()[slot]->GetTransform());
    const engine::Rect r = rect.CanvasRect();
    return canvas->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2});
  }
  void TapSlot(int slot) { harness.Tap(ScreenPointOf(slot)); }
  void WaitForEntrance() {
    // The limit of 240 frames turns an entrance that never ends into a failure instead of an
    // endless loop.
    for (int i = 0; i < 240 && !panel->EntranceDone(); ++i) Frames(1);
    ASSERT_TRUE(panel->EntranceDone());
  }
  // Counts only direct children of the canvas, which is where these tests expect the tap's stamp
  // to be.
  int Effects() const {
    int count = 0;
    for (engine::Transform* child : canvas->GetTransform().Children())
      if (child->GetGameObject().GetComponent<TapRingEffect>() != nullptr) ++count;
    return count;
  }
  std::string Picture(const engine::ui::Image& image) const {
    return image.GetSprite().texture ? "shown" : "";
  }

  // The template behind each step. Several tests name their manager `step` too, which hides this
  // member; there it is reached as this->step.
  Vantor::MinigameTemplate step;
  std::unique_ptr<engine::RenderSystem> rendering;
  std::unique_ptr<engine::AssetManager> assets;
  Vantor::FXManager* fx = nullptr;
  ChoiceMinigamePanel* panel = nullptr;
  ChoiceMinigameManager* manager = nullptr;
  std::vector<bool> heard;
  // Declared last, so it is destroyed first, before `heard`, which its handler writes to.
  Vantor::Utils::Event<bool>::Subscription results;
};

TEST_F(ChoiceRig, TheMatchingCardWinsAtOnceEveryOtherLoses) {
  Build();
  // The match is drawn again for each step, so the expected result is worked out each round: with
  // the match in slot 2, a tap on 2 wins and a tap on 0, 1 or 3 loses.
  for (int slot = 0; slot < ChoiceMinigamePanel::kChoiceCount; ++slot) {
    SCOPED_TRACE("tapped slot " + std::to_string(slot));
    heard.clear();
    ChoiceMinigameManager& step = StartStep();
    WaitForEntrance();
    TapSlot(slot);
    // Down, a frame, up, a frame: the result comes with the next frame, no later.
    Frames(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], slot == step.TrueIndex());
    EXPECT_EQ(Effects(), 1) << "the stamp comes up where the finger was";
  }
  EXPECT_FALSE(panel->OnBackAction()) << "the back key leaves the player on the choice";
}

TEST_F(ChoiceRig, ATapDuringAFadeChangesNothingAndTwoQuickTapsReportOnce) {
  Build();
  ChoiceMinigameManager& step = StartStep();
  WaitForEntrance();
  // Waiting for the entrance before the fade starts leaves the fade as the only reason for a tap
  // to be refused.
  fx->FadeIn();
  Frames(1);
  ASSERT_TRUE(Vantor::FXManager::IsFading());
  // The fade catches screen taps; the panel refuses them even when one gets through.
  panel->ValidateChoice(step.TrueIndex());
  TapSlot(step.TrueIndex());
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(Level::minigameFinished);
  EXPECT_EQ(Effects(), 0);
  // A refused choice is not even counted, unlike the late second tap further down, which is
  // counted but gives no result.
  EXPECT_EQ(panel->ReportedChoices(), 0);

  fx->FadeOut();
  for (int i = 0; i < 120 && Vantor::FXManager::IsFading(); ++i) Frames(1);
  ASSERT_FALSE(Vantor::FXManager::IsFading());
  // The next slot round, so never the match: from 3 it wraps to (3 + 1) % 4 = 0.
  const int wrong = (step.TrueIndex() + 1) % ChoiceMinigamePanel::kChoiceCount;
  harness.Tap(ScreenPointOf(step.TrueIndex()));
  harness.Tap(ScreenPointOf(wrong));
  // Gives a second result plenty of time to turn up before the list is checked.
  Frames(30);
  EXPECT_EQ(heard, std::vector<bool>{true}) << "the first tap decides; the second is ignored";
  EXPECT_EQ(panel->ReportedChoices(), 2) << "both taps were heard by the panel";
}

TEST_F(ChoiceRig, TheTrueSlotIsUniformAndTheDecoysKeepTheirOrderAroundIt) {
  Build();
  // Where the match lands, and what each slot then shows.
  const std::array<std::vector<std::string>, 4> expected = {{
      {kReal, kFakes[0], kFakes[1], kFakes[2]},
      {kFakes[0], kReal, kFakes[1], kFakes[2]},
      {kFakes[0], kFakes[1], kReal, kFakes[2]},
      {kFakes[0], kFakes[1], kFakes[2], kReal},
  }};
  // Has the same shape as the data table, because the suspect belonging to the match must share
  // its slot.
  const std::array<std::vector<std::string>, 4> expectedSuspects = {{
      {kRealSuspect, kFakeSuspects[0], kFakeSuspects[1], kFakeSuspects[2]},
      {kFakeSuspects[0], kRealSuspect, kFakeSuspects[1], kFakeSuspects[2]},
      {kFakeSuspects[0], kFakeSuspects[1], kRealSuspect, kFakeSuspects[2]},
      {kFakeSuspects[0], kFakeSuspects[1], kFakeSuspects[2], kRealSuspect},
  }};
  // The spread of one slot's count is the square root of 2000 x 1/4 x 3/4, about 19.4. Four times
  // that is 77.5, rounded up to the 78 allowed below.
  constexpr int kDraws = 2000;
  std::array<int, 4> counts{};
  for (int i = 0; i < kDraws; ++i) {
    ChoiceMinigameManager& step = StartStep();
    const int slot = step.TrueIndex();
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, 4);
    ++counts[slot];
    // Manager and panel are both checked, so a shuffle applied to only one of them would show.
    ASSERT_EQ(step.Data(), expected[slot]);
    ASSERT_EQ(step.Suspects(), expectedSuspects[slot]);
    ASSERT_EQ(panel->TrueChoiceIndex(), slot);
    ASSERT_EQ(panel->ShownData(), expected[slot]);
    // Destroying each step keeps 2000 of them from piling up, and clearing `manager` stops
    // StartStep from touching the destroyed one.
    step.GetGameObject().Destroy();
    manager = nullptr;
    // Runs a frame on ten of the 2000 rounds (0, 200 and so on up to 1800), which keeps the loop
    // quick.
    if (i % 200 == 0) Frames(1);
  }
  // 500 expected per slot, 19 standard deviations of one: four of them either way.
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_NEAR(counts[slot], kDraws / 4, 78) << "slot " << slot;
  }
}

TEST_F(ChoiceRig, TheTitleIsShownInCapitalsWithTheFallbackWhenItIsMissing) {
  Build();
  struct Case {
    const char* language;  // null: no term tables at all
    const char* title;     // what the panel is given; null: the step's own
    const char* shown;
  };
  // The first row has no title of its own and so goes through StartStep. It has to stay ahead of
  // the rows with a title, which read the data from `manager`.
  const std::vector<Case> cases = {
      {nullptr, nullptr, "CHOOSE THE RIGHT ONE"}, {"en", "", "CHOOSE THE RIGHT ONE"},
      {"en", nullptr, "WHICH ONE MATCHES?"},      {"fr", nullptr, "LAQUELLE CORRESPOND ?"},
      {"fr", "Preuve trouvée", "PREUVE TROUVÉE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language ? c.language : "no texts") + " / " + (c.title ? c.title : "step"));
    // Lives for one round only, so each row starts without the texts of the row before.
    std::unique_ptr<engine::Localization> texts;
    if (c.language != nullptr)
      texts = std::make_unique<engine::Localization>(CASEFILE_ASSETS_DIR "/i18n", c.language,
                                                     engine::NumberCulture::ForLanguage(c.language));
    // Starts listening before the title is set, because the log line for a missing title is
    // written at that moment.
    harness::LogCapture log;
    if (c.title == nullptr) {
      StartStep();
    } else {
      // Sets the panel up directly to try a title the step does not have. The slot of 1 plays no
      // part, since only the title is checked.
      panel->Init(1, manager->Data(), c.title, manager->Suspects());
    }
    EXPECT_EQ(panel->TitleText().GetText(), c.shown);
    const bool fallback = std::string(c.shown) == "CHOOSE THE RIGHT ONE";
    EXPECT_EQ(log.Count(ChoiceMinigamePanel::kMissingTitleLog), fallback ? 1 : 0);
  }
}

TEST_F(ChoiceRig, AfterASecondChanceTheSameCardsWaitForANewTap) {
  Build();
  ChoiceMinigameManager& step = StartStep();
  WaitForEntrance();
  const int truth = step.TrueIndex();
  const std::vector<std::string> shown = step.Data();
  // Two slots further round is never the match: with the match in 3 this taps (3 + 2) % 4 = 1.
  TapSlot((truth + 2) % 4);
  Frames(1);
  ASSERT_EQ(heard, std::vector<bool>{false});

  // The continue popup clears the finished flag, then grants the chance.
  Level::minigameFinished = false;
  Vantor::Scene::MainScene::UI::LoseRVPopup::onSecondChanceGranted.Invoke();
  Frames(2);
  EXPECT_EQ(step.TrueIndex(), truth);
  EXPECT_EQ(panel->TrueChoiceIndex(), truth);
  EXPECT_EQ(step.Data(), shown);
  TapSlot(truth);
  Frames(1);
  // The list is not cleared in between, so it holds the loss and then the win, and shows that no
  // extra result was sent.
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(ChoiceRig, TheBuiltInPlayerWinsOrLosesAsAskedWithOneTapPerAttempt) {
  Build();
  for (const bool lose : {false, true}) {
    SCOPED_TRACE(lose ? "asked to lose" : "asked to win");
    heard.clear();
    ChoiceMinigameManager& step = StartStep();
    std::unique_ptr<Vantor::IAutoplayStrategy> player = Vantor::ChoiceKind().CreateAutoplay()(this->step);
    HarnessTouch touch(harness, *canvas);
    // Each round asks the player, sends one queued event and runs a frame. A tap asked for in
    // round 5 is pressed in round 5 and released in round 6.
    auto play = [&](int frames) {
      for (int i = 0; i < frames; ++i) {
        player->Play(step, touch, lose);
        touch.Pump();
        Frames(1);
      }
    };
    // There is no WaitForEntrance here, so the 120 frames have to cover the entrance as well as
    // the tap and its result.
    play(120);
    ASSERT_EQ(heard, std::vector<bool>{!lose});
    EXPECT_EQ(touch.taps, 1) << "it waits on the result instead of tapping again";

    // A second chance: one more attempt, one more tap.
    Level::minigameFinished = false;
    Vantor::Scene::MainScene::UI::LoseRVPopup::onSecondChanceGranted.Invoke();
    play(60);
    EXPECT_EQ(touch.taps, 2);
    // The wish still holds on the second attempt: a player asked to lose gives false and false.
    EXPECT_EQ(heard, (std::vector<bool>{!lose, !lose}));
  }
}

// Uses StartRoot instead of Build, so the panel comes from the scene itself and `panel` stays
// null.
TEST_F(ChoiceRig, TheMainSceneRegistersThePanelAndEveryStepIsAttachedToIt) {
  StartRoot();
  harness.Scenes().RegisterScene(
      "MainScene", [](engine::Scene& scene) { Vantor::GameScenes::BuildMainScene(scene, nullptr); });
  harness.Scenes().LoadScene("MainScene");
  Frames(2);
  ASSERT_NE(Vantor::ApplicationManager::currentSceneManager(), nullptr);
  auto& registered = Vantor::ApplicationManager::currentSceneManager()->UI()->GetPanel<ChoiceMinigamePanel>();
  engine::GameObject& host = engine::GameObject::Create("Choice step");
  // The returned manager is not needed; making the step is enough to check which panel it is
  // attached to.
  Vantor::ChoiceKind().CreateManager()(host, step);
  EXPECT_EQ(ChoiceMinigameManager::attachedUI, &registered);
}

// The panel as a case shows it, drawn by the real renderer at 540 x 960 in
// both languages and saved next to the tests (build/tests) to be looked at:
// choice-panel-en.png, choice-panel-fr.png, and the stamp of a tap.
TEST_F(ChoiceRig, TheScreenReadsAtPhoneSizeInEnglishAndFrench) {
  // Comes before Build so that the panel and the room receive the asset manager.
  WithPictures();
  Build();
  for (const char* language : {"en", "fr"}) {
    SCOPED_TRACE(language);
    // Created before the step, whose title is looked up when it starts, and destroyed at the end
    // of the round so that the two languages do not overlap.
    engine::Localization texts(CASEFILE_ASSETS_DIR "/i18n", language,
                               engine::NumberCulture::ForLanguage(language));
    ChoiceMinigameManager& step = StartStep();
    WaitForEntrance();
    for (Vantor::UI::PushButton* button : panel->Choices()) {
      const engine::Rect area = static_cast<engine::ui::RectTransform&>(button->GetTransform()).CanvasRect();
      // Canvas units are pixels at 1080 x 1920.
      EXPECT_GE(area.width, 88.0f);
      // At 540 x 960 a canvas unit is half a pixel, so 88 units are 44 pixels on screen.
      EXPECT_GE(area.height, 88.0f);
      // Fatal, because the icon is dereferenced on the next line.
      ASSERT_NE(button->IconImage(), nullptr);
      EXPECT_EQ(Picture(*button->IconImage()), "shown");
    }
    for (engine::ui::Image* portrait : panel->Suspects()) EXPECT_EQ(Picture(*portrait), "shown");
    EXPECT_EQ(Picture(panel->Model()), "shown");
    const std::filesystem::path file =
        std::filesystem::current_path() / ("choice-panel-" + std::string(language) + ".png");
    ASSERT_TRUE(rendering->Renderer().SavePng(file.string())) << file;
    // Compared as a string, since == on two char pointers would compare addresses. One picture of
    // the stamp is enough, so French skips this part.
    if (std::string(language) == "en") {
      // Press and release are sent by hand so that the picture can be taken a chosen number of
      // frames after the release, while the stamp is still up. After 40 more frames it must be
      // gone.
      harness.PointerDown(ScreenPointOf(step.TrueIndex()));
      Frames(1);
      harness.PointerUp(ScreenPointOf(step.TrueIndex()));
      Frames(8);
      ASSERT_EQ(Effects(), 1);
      ASSERT_TRUE(
          rendering->Renderer().SavePng((std::filesystem::current_path() / "choice-panel-tap.png").string()));
      Frames(40);
      EXPECT_EQ(Effects(), 0) << "the stamp removes itself";
    }
  }
}

}  // namespace
}  // namespace choicetest
