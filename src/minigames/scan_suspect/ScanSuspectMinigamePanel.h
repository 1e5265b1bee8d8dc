#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "ui/AUIPanel.h"
#include "ui/PushButton.h"
#include "util/Event.h"

namespace engine {
class AssetManager;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor::UI {
class SizeLerp;
}

namespace Vantor::Scene::MainScene::UI {

// The suspect scan's screen: the question and a hint at the top, the weapon
// card under them, and a tag under each suspect that the player taps for the
// one who carries the weapon. The looking glass is moved on the scene
// between them; the tags take only taps. The back key does nothing here.
class ScanSuspectMinigamePanel : public Vantor::UI::AUIPanel {
 public:
  static constexpr const char* kTitleTerm = "scansuspect_title";
  static constexpr const char* kHintTerm = "scansuspect_hint";
  static constexpr const char* kPickTerm = "scansuspect_pick";
  // The tags, reference units: at each suspect's feet, clear of the skip button.
  static constexpr float kColumnX = 269.0f;
  static constexpr engine::Vec2 kTagSize{440.0f, 150.0f};
  static constexpr float kTagY = 420.0f;  // their centre, from the bottom

  // True when the one carrying the weapon was picked.
  inline static Utils::Event<bool> onChoiceDone;

  // The panel stretched over `parent`, under its popups; `assets` (may be
  // null: plain shapes) loads its pictures and the scene's.
  static ScanSuspectMinigamePanel& Create(engine::Transform& parent, engine::AssetManager* assets);

  void Init(bool isLeftSuspect, const engine::Sprite& weaponSprite);
  void OnFirstSuspectChoosed();
  void OnSecondSuspectChoosed();
  void ValidateChoice(bool isLeft);
  bool OnBackAction() override { return false; }

  engine::AssetManager* Assets() const { return m_assets; }
  bool IsLeftSuspect() const { return m_isLeftSuspect; }
  Vantor::UI::PushButton& FirstSuspectButton() const { return *m_firstSuspectButton; }
  Vantor::UI::PushButton& SecondSuspectButton() const { return *m_secondSuspectButton; }
  Vantor::UI::SizeLerp& TitleSizeLerp() const { return *m_titleSizeLerp; }
  engine::ui::Image& WeaponImage() const { return *m_weaponImage; }
  engine::ui::Text& TitleText() const { return *m_titleText; }
  // The title box has grown in.
  bool EntranceDone() const;
  // Taps that reached onChoiceDone, and tap effects spawned, since the panel was made.
  int ReportedChoices() const { return m_reportedChoices; }
  int EffectsSpawned() const { return m_effectsSpawned; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void BuildLayout();
  Vantor::UI::PushButton& BuildSuspectButton(const char* name, float x);
  void SpawnChoiceFX(const Vantor::UI::PushButton& button);
  engine::Transform& EffectParent() const;

  engine::AssetManager* m_assets = nullptr;
  bool m_isLeftSuspect = true;
  Vantor::UI::SizeLerp* m_titleSizeLerp = nullptr;
  engine::ui::Text* m_titleText = nullptr;
  engine::ui::Text* m_hintText = nullptr;
  engine::ui::Image* m_weaponImage = nullptr;
  std::vector<engine::ui::Text*> m_pickLabels;
  Vantor::UI::PushButton* m_firstSuspectButton = nullptr;
  Vantor::UI::PushButton* m_secondSuspectButton = nullptr;
  std::vector<Utils::Event<>::Subscription> m_clicks;
  int m_reportedChoices = 0;
  int m_effectsSpawned = 0;
};

}  // namespace Vantor::Scene::MainScene::UI
