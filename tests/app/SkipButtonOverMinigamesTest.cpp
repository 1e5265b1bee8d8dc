#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/RootRig.h"
#include "cases/GamePanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/AGraphic.h"
#include "engine/ui/RectTransform.h"
#include "minigames/choice/ChoiceMinigamePanel.h"
#include "minigames/find/FindMinigamePanel.h"
#include "minigames/snapface/SnapfaceMinigamePanel.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"
#include "ui/motion/PositionsLerp.h"
#include "ui/motion/SizeLerp.h"

namespace apptest {
namespace {

namespace MainUI = Vantor::Scene::MainScene::UI;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every sliding and growing part of `object` at its shown place and size.
void ShowFully(engine::GameObject& object) {
  for (auto* lerp : object.GetComponentsInChildren<Vantor::UI::PositionsLerp>(true)) lerp->SetPos(1, true);
  for (auto* lerp : object.GetComponentsInChildren<Vantor::UI::SizeLerp>(true)) lerp->SetPos(1, true);
}

// The real main scene; its panels are shown by hand, fully grown in.
class SkipButtonOverMinigamesTest : public RootRig {
 protected:
  Vantor::UI::AUIManager& MainScene() {
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    StartRoot();
    harness.Scenes().RegisterScene(
        "MainScene", [](engine::Scene& scene) { Vantor::GameScenes::BuildMainScene(scene, nullptr); });
    harness.Scenes().LoadScene("MainScene");
    Frames(2);
    return *Vantor::ApplicationManager::currentSceneManager()->UI();
  }

  std::unique_ptr<engine::TweenManager> tweens;
};

// The in-case screen's skip button must stay readable and tappable over the
// minigames' panels: whatever a panel draws on top of the in-case screen
// (a dim, a card, a hint) stays off the button.
TEST_F(SkipButtonOverMinigamesTest, NoPanelDrawsOverTheSkipButton) {
  auto& ui = MainScene();
  auto& gamePanel = ui.GetPanel<MainUI::GamePanel>();
  engine::Transform* skipTransform = gamePanel.GetTransform().Find("SkipButton");
  ASSERT_NE(skipTransform, nullptr);
  gamePanel.GetGameObject().SetActive(true);
  ShowFully(gamePanel.GetGameObject());
  Frames(1);
  const engine::Rect skip = static_cast<engine::ui::RectTransform&>(*skipTransform).CanvasRect();

  const std::vector<std::pair<std::string, Vantor::UI::AUIPanel*>> panels = {
      {"choice", &ui.GetPanel<MainUI::ChoiceMinigamePanel>()},
      {"find", &ui.GetPanel<MainUI::FindMinigamePanel>()},
      {"snapface", &ui.GetPanel<MainUI::SnapfaceMinigamePanel>()},
  };
  for (const auto& [name, panel] : panels) {
    SCOPED_TRACE(name);
    engine::GameObject& object = panel->GetGameObject();
    object.SetActive(true);
    ShowFully(object);
    Frames(1);
    // Drawn under the in-case screen, nothing of it can hide the button.
    if (object.GetTransform().GetSiblingIndex() < gamePanel.GetTransform().GetSiblingIndex()) {
      object.SetActive(false);
      continue;
    }
    for (engine::ui::AGraphic* graphic : object.GetComponentsInChildren<engine::ui::AGraphic>()) {
      const auto* rect = graphic->GetGameObject().GetComponent<engine::ui::RectTransform>();
      if (rect == nullptr) continue;
      EXPECT_FALSE(Overlap(rect->CanvasRect(), skip)) << graphic->GetGameObject().Name();
    }
    object.SetActive(false);
  }
}

// Under the in-case screen the choice cards still take the finger: they lie
// clear of its bar and button, which are all it catches.
TEST_F(SkipButtonOverMinigamesTest, TheChoiceCardsStayClearOfTheBarAndTheSkipButton) {
  auto& ui = MainScene();
  auto& gamePanel = ui.GetPanel<MainUI::GamePanel>();
  gamePanel.GetGameObject().SetActive(true);
  ShowFully(gamePanel.GetGameObject());
  auto& choice = ui.GetPanel<MainUI::ChoiceMinigamePanel>();
  choice.GetGameObject().SetActive(true);
  ShowFully(choice.GetGameObject());
  Frames(1);
  const engine::Rect skip =
      static_cast<engine::ui::RectTransform&>(*gamePanel.GetTransform().Find("SkipButton")).CanvasRect();
  const engine::Rect bar =
      static_cast<engine::ui::RectTransform&>(*gamePanel.GetTransform().Find("TopBar")).CanvasRect();
  ASSERT_EQ(choice.Choices().size(), 4u);
  for (Vantor::UI::PushButton* card : choice.Choices()) {
    const engine::Rect area = static_cast<engine::ui::RectTransform&>(card->GetTransform()).CanvasRect();
    EXPECT_FALSE(Overlap(area, skip)) << card->GetGameObject().Name();
    EXPECT_FALSE(Overlap(area, bar)) << card->GetGameObject().Name();
  }
}

}  // namespace
}  // namespace apptest
