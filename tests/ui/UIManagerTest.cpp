/*
 * Runs the main scene's view manager with small panels and popups and checks which view is shown,
 * which is current and what the history holds. Set-up starts the root, registers a scene whose
 * builder creates and registers the views, loads it and clears the recorded events. The tests then
 * open, close and go back, either by direct calls or through the Back key and taps on buttons. The
 * ad-on-screen flag is shared by the whole process, so it is reset after each test. The last test
 * needs no scene and checks how view types spell their names.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/MainSceneManager.h"
#include "app/RootRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeyCode.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "harness/LogCapture.h"
#include "services/ads/AdsCenter.h"
#include "ui/AClosablePopup.h"
#include "ui/AUITopCanvas.h"
#include "ui/LeaveGamePopup.h"
#include "ui/MainSceneUIManager.h"
#include "ui/UIViewType.h"
#include "ui/ViewBuilder.h"

// Views of the tests' own, named apart from the game's.
namespace paneltest {

class HomePanel : public Vantor::UI::AUIPanel {};
class ShopPanel : public Vantor::UI::AUIPanel {};
// Answers Back with false, so a plain Back leaves it open while a forced one still closes it.
class PlayPanel : public Vantor::UI::AUIPanel {
 public:
  bool OnBackAction() override { return allowBack; }
  bool allowBack = false;
};
// Never registered: the missing view of the error texts.
class GamePanel : public Vantor::UI::AUIPanel {};
// This popup and the canvas after it are left unregistered too, for the same error texts.
class GamePopup : public Vantor::UI::AUIPopup {};
class GameCanvas : public Vantor::UI::AUITopCanvas {};

class NoticePopup : public Vantor::UI::AClosablePopup {};
class RewardPopup : public Vantor::UI::AClosablePopup {};
namespace Deep::Inner {
// Two namespaces deep, so the reported menu name has to carry each level.
class ShelfPanel : public Vantor::UI::AUIPanel {};
}  // namespace Deep::Inner

}  // namespace paneltest

namespace uitest {
namespace {

using Vantor::MainSceneManager;
using Vantor::Scene::MainScene::UI::LeaveGamePopup;
using Vantor::Scene::MainScene::UI::MainSceneUIManager;
using Vantor::UI::UIViewType;
using namespace paneltest;
namespace Ads = Orlumi::Services::ExternalServices::Ads;

// Puts the view on a new stretched child of the parent. The manager cannot open it until it has
// also been registered.
template <typename T>
T& AddView(engine::Transform& parent, const char* name) {
  return Vantor::UI::ViewBuilder::AddStretched(parent, name).GetGameObject().AddComponent<T>();
}

// The main scene's panel manager over a started root, with a few panels and
// popups of the tests' own beside the leave-game popup it registers itself.
class UIManagerTest : public apptest::RootRig {
 protected:
  void SetUp() override {
    RootRig::SetUp();
    // The app is handed systems that are members of this fixture, so TearDown has to take them out
    // again before they are destroyed.
    harness.App().AddSystem(input, -10);
    harness.App().AddSystem(pointer, -5);
    StartRoot();
    // The builder runs on behalf of LoadScene below, not here, so the view pointers stay null
    // until then.
    harness.Scenes().RegisterScene("PanelScene", [this](engine::Scene& scene) {
      ui = &MainSceneUIManager::Create(scene);
      engine::Transform& root = ui->GetTransform();
      home = &AddView<HomePanel>(root, "Home");
      shop = &AddView<ShopPanel>(root, "Shop");
      play = &AddView<PlayPanel>(root, "Play");
      shelf = &AddView<Deep::Inner::ShelfPanel>(root, "Shelf");
      // The list ends in a null pointer, so set-up itself relies on RegisterPanel putting up with
      // one.
      for (Vantor::UI::AUIPanel* panel :
           std::vector<Vantor::UI::AUIPanel*>{home, shop, play, shelf, nullptr}) {
        ui->RegisterPanel(panel);
      }
      notice = &AddView<NoticePopup>(root, "Notice");
      reward = &AddView<RewardPopup>(root, "Reward");
      ui->RegisterPopup(notice);
      ui->RegisterPopup(reward);
      scene.CreateObject("MainSceneManager").AddComponent<MainSceneManager>().SetUIManager(ui);
    });
    harness.Scenes().LoadScene("PanelScene");
    Frames(1);
    // Drops the events of the start-up, so a test counts just the menus it opens itself.
    events->clear();
  }

  // The ad flag is static and would carry over into the next test. The systems go last, once the
  // root has been torn down.
  void TearDown() override {
    Ads::AdsCenter::SetAdOnScreen(false);
    RootRig::TearDown();
    harness.App().RemoveSystem(pointer);
    harness.App().RemoveSystem(input);
  }

  // Runs a frame before reading, so that openings reported on the frame clock are included. Names
  // come back in recorded order with repeats kept, and the events are not cleared.
  std::vector<std::string> MenusOpened() {
    Frames(1);
    std::vector<std::string> names;
    for (const auto& event : EventsNamed("open menu")) names.push_back(event.Text("name"));
    return names;
  }

  LeaveGamePopup& Leave() { return ui->GetPopup<LeaveGamePopup>(); }

  // Taps the middle of the button's rectangle: x = 100 with width = 200 gives 200. The rectangle
  // is in canvas units while the harness taps in screen points, hence the conversion. The button
  // needs a RectTransform under a canvas. The frame afterwards gives the click time to be handled.
  void TapButton(Vantor::UI::ViewButton& button) {
    auto* rect = button.GetGameObject().GetComponent<engine::ui::RectTransform>();
    const engine::Rect r = rect->CanvasRect();
    harness.Tap(rect->GetCanvas()->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2}));
    host.Frame(1.0 / 60.0);
  }

  engine::Input input;
  engine::ui::EventSystem pointer;
  MainSceneUIManager* ui = nullptr;
  HomePanel* home = nullptr;
  ShopPanel* shop = nullptr;
  PlayPanel* play = nullptr;
  Deep::Inner::ShelfPanel* shelf = nullptr;
  NoticePopup* notice = nullptr;
  RewardPopup* reward = nullptr;
};

TEST_F(UIManagerTest, RegisteredViewsStartHiddenAndTheFirstOpenedPanelIsTheRoot) {
  for (const Vantor::UI::AUIPanel* panel :
       {static_cast<Vantor::UI::AUIPanel*>(home), static_cast<Vantor::UI::AUIPanel*>(shop)}) {
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(panel->UIManager(), ui);
  }
  EXPECT_FALSE(Leave().IsShown());
  EXPECT_EQ(ui->CurrentPanel(), nullptr);

  ui->OpenPanel<HomePanel>();
  ui->OpenPanel<ShopPanel>();
  EXPECT_EQ(ui->RootPanel(), home);
  EXPECT_EQ(ui->CurrentPanel(), shop);
  EXPECT_FALSE(home->IsShown());
  // Panels are told apart by class, so a second HomePanel is refused although it is another object
  // with another name.
  EXPECT_THROW(ui->RegisterPanel(&AddView<HomePanel>(ui->GetTransform(), "SecondHome")), std::logic_error);
}

TEST_F(UIManagerTest, AdditivePanelKeepsTheOneBelowAndForcedBackReturnsToIt) {
  ui->OpenPanel<HomePanel>(true, false);
  // The first flag records the change in the history and the second keeps the panel below visible.
  // Opening without arguments, as elsewhere, records the change and hides the old panel.
  ui->OpenPanel<ShopPanel>(true, true);
  EXPECT_TRUE(home->IsShown());
  EXPECT_TRUE(shop->IsShown());
  EXPECT_EQ(ui->CurrentPanel(), shop);
  ASSERT_EQ(ui->PreviousPanels().Count(), 1u);
  // The history holds view types rather than panel pointers.
  EXPECT_EQ(ui->PreviousPanels().Peek(), UIViewType::Of<HomePanel>());

  ui->Back(true);
  EXPECT_FALSE(shop->IsShown());
  EXPECT_TRUE(home->IsShown());
  EXPECT_EQ(ui->CurrentPanel(), home);
  EXPECT_TRUE(ui->PreviousPanels().Empty());
}

TEST_F(UIManagerTest, OpeningWithoutHistoryLeavesTheCurrentPanelAndHistoryAlone) {
  ui->OpenPanel<HomePanel>();
  // Without history the old panel stays visible even though the second flag is false. The current
  // panel does move on to the shop, as the last check shows.
  ui->OpenPanel<ShopPanel>(false, false);
  EXPECT_TRUE(home->IsShown());
  EXPECT_TRUE(ui->PreviousPanels().Empty());
  // Shows the panel without making it the current one, so Back would not start from it.
  ui->OpenPanelAllTime(UIViewType::Of<PlayPanel>());
  EXPECT_TRUE(play->IsShown());
  EXPECT_EQ(ui->CurrentPanel(), shop);
}

TEST_F(UIManagerTest, PanelRefusingBackStaysUnlessForcedButPopupsCloseFirst) {
  ui->OpenPanel<HomePanel>();
  ui->OpenPanel<PlayPanel>();
  ui->OpenPopup<NoticePopup>();

  // Three plain Backs follow, and each deals with one layer: first the notice, then the processing
  // popup, and last the panel, which refuses. A popup therefore shields the panel below it from
  // Back.
  ui->Back(false);
  EXPECT_FALSE(notice->IsShown());
  EXPECT_EQ(ui->ActivePopup(), nullptr);
  ui->OpenProcessingPopup("Loading ad");
  ui->Back(false);
  EXPECT_FALSE(ui->GetProcessingPopup()->IsShown());
  EXPECT_EQ(ui->CurrentPanel(), play);

  ui->Back(false);
  EXPECT_EQ(ui->CurrentPanel(), play);
  EXPECT_TRUE(play->IsShown());

  ui->Back(true);
  EXPECT_EQ(ui->CurrentPanel(), home);
  EXPECT_FALSE(play->IsShown());
}

TEST_F(UIManagerTest, OpeningAPopupClosesTheActiveOneAndItsOneShotCallbacksRunOnce) {
  int noticeClosed = 0;
  notice->onClosed.push_back([&] { ++noticeClosed; });
  ui->OpenPopup<NoticePopup>();
  EXPECT_EQ(ui->ActivePopup(), notice);

  ui->OpenPopup<RewardPopup>();
  EXPECT_FALSE(notice->IsShown());
  EXPECT_TRUE(reward->IsShown());
  EXPECT_EQ(ui->ActivePopup(), reward);
  EXPECT_EQ(noticeClosed, 1);

  ui->ClosePopup<RewardPopup>();
  EXPECT_EQ(ui->ActivePopup(), nullptr);
  // The callbacks were used up by the first close, so this second round of opening and closing
  // leaves the count at 1. A caller that wants to hear of each close has to add its callback
  // again.
  ui->OpenPopup<NoticePopup>();
  ui->CloseActivePopup(false);
  EXPECT_EQ(noticeClosed, 1);
}

TEST_F(UIManagerTest, UnregisteredClassesRaiseTheManagersErrorText) {
  // Pairs an error text with the call that must raise it. The call is wrapped in a function so
  // that it throws inside the try below, not while the table is being built.
  struct Case {
    const char* expected;
    std::function<void()> call;
  };
  const std::vector<Case> cases = {
      {"MainSceneUIManager - Do not have panel [GamePanel].", [this] { ui->OpenPanel<GamePanel>(); }},
      {"MainSceneUIManager - Do not have panel [GamePanel].", [this] { ui->ClosePanel<GamePanel>(); }},
      {"MainSceneUIManager - Do not have popup [GamePopup].", [this] { ui->OpenPopup<GamePopup>(); }},
      {"MainSceneUIManager - Do not have topCanvas [GameCanvas].",
       [this] { ui->ShowTopCanvas<GameCanvas>(); }},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      // Notes the failure and carries on, so one silent case does not hide those after it.
      ADD_FAILURE() << "no error for " << c.expected;
    } catch (const std::logic_error& error) {
      EXPECT_EQ(std::string(error.what()), c.expected);
    }
  }
  // A refused open must leave no trace in the manager's state.
  EXPECT_EQ(ui->CurrentPanel(), nullptr);
}

TEST_F(UIManagerTest, ClosingTheRootPanelByHandOnlyWarns) {
  ui->OpenPanel<HomePanel>();
  // Capture starts once the panel is open, so just the closing is counted.
  harness::LogCapture log;
  ui->ClosePanel<HomePanel>();
  EXPECT_EQ(log.Count("MainSceneUIManager - You attempting to close manually the root panel"), 1);
  EXPECT_TRUE(home->IsShown());
  EXPECT_EQ(ui->CurrentPanel(), home);
}

TEST_F(UIManagerTest, BackKeyOnTheRootPanelAsksToLeaveAndNoKeepsTheGame) {
  ui->OpenPanel<HomePanel>();
  // Goes through the input system and the manager's own key handling, where most tests call Back
  // directly.
  harness.PressKey(engine::KeyCode::Back);
  ASSERT_TRUE(Leave().IsShown());
  EXPECT_EQ(ui->ActivePopup(), &Leave());

  ASSERT_NE(Leave().CloseButton(), nullptr);
  TapButton(*Leave().CloseButton());
  EXPECT_FALSE(Leave().IsShown());
  EXPECT_EQ(ui->ActivePopup(), nullptr);
  EXPECT_TRUE(home->IsShown());
  // RunFrames answers true while the app keeps running. After a Yes, the next test expects false.
  EXPECT_TRUE(harness.RunFrames(2));
}

TEST_F(UIManagerTest, YesOnTheLeavePopupQuitsTheGame) {
  ui->OpenPanel<HomePanel>();
  // The root panel has nothing beneath it to return to, so Back opens the leave popup instead.
  ui->Back(false);
  ASSERT_NE(Leave().AcceptButton(), nullptr);
  bool confirmed = false;
  Leave().onConfirm.push_back([&] { confirmed = true; });
  TapButton(*Leave().AcceptButton());
  EXPECT_TRUE(confirmed);
  EXPECT_FALSE(harness.RunFrames(2));
}

TEST_F(UIManagerTest, BackKeyIsLeftToAnAdOnScreenEvenOnTheFrameItCloses) {
  ui->OpenPanel<HomePanel>();
  Ads::AdsCenter::SetAdOnScreen(true);
  harness.PressKey(engine::KeyCode::Back);
  EXPECT_FALSE(Leave().IsShown());

  // The ad takes the key and goes before this manager hears it.
  Ads::AdsCenter::SetAdOnScreen(false);
  // The flag is already down, yet this press is still ignored. Otherwise the one key press that
  // dismissed the ad would also bring up the leave popup. The next press comes after the ad has
  // been gone for a while and counts.
  harness.PressKey(engine::KeyCode::Back);
  EXPECT_FALSE(Leave().IsShown());

  harness.PressKey(engine::KeyCode::Back);
  EXPECT_TRUE(Leave().IsShown());
}

TEST_F(UIManagerTest, MenuReportsNameTheFullClassOncePerOpening) {
  ui->OpenPanel<HomePanel>();
  ui->OpenPanel<Deep::Inner::ShelfPanel>();
  // Returning to the home panel counts as an opening, so its name is reported a second time.
  ui->ReOpenPreviousPanel();
  ui->OpenPopup<LeaveGamePopup>();
  // The popup is already open, so this call reports nothing: five openings are asked for and four
  // names arrive.
  ui->OpenPopup<LeaveGamePopup>();
  EXPECT_EQ(MenusOpened(),
            (std::vector<std::string>{"panel_paneltest.HomePanel", "panel_paneltest.Deep.Inner.ShelfPanel",
                                      "panel_paneltest.HomePanel",
                                      "popup_Vantor.Scene.MainScene.UI.LeaveGamePopup"}));
}

TEST(UIViewTypeTest, FullNamesJoinNamespacesWithDots) {
  EXPECT_EQ(UIViewType::DottedName("Vantor::Scene::MainScene::UI::GamePanel"),
            "Vantor.Scene.MainScene.UI.GamePanel");
  // A name without a namespace comes through unchanged.
  EXPECT_EQ(UIViewType::DottedName("GamePanel"), "GamePanel");
  EXPECT_EQ(UIViewType::Of<LeaveGamePopup>().FullName(), "Vantor.Scene.MainScene.UI.LeaveGamePopup");
  EXPECT_EQ(UIViewType::Of<LeaveGamePopup>().Name(), "LeaveGamePopup");
}

}  // namespace
}  // namespace uitest
