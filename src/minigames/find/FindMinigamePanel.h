#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "ui/AUIPanel.h"
#include "ui/PushButton.h"
#include "util/Event.h"

namespace engine {
class AssetManager;
class Transform;
namespace ui {
class Image;
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor::UI {
class SizeLerp;
}

namespace Vantor::Scene::MainScene::UI {

// The find step's screen: the evidence photo pinned at the top and the
// weapons under it. After kHintDelay seconds without an answer the right
// weapon starts bouncing, and keeps on.
class FindMinigamePanel : public Vantor::UI::AUIPanel {
 public:
  static constexpr int kMaxWeapons = 4;
  static constexpr float kEntranceStep = 0.1f;
  static constexpr float kHintDelay = 4.5f;
  static constexpr const char* kTitleTerm = "find_title";
  static constexpr const char* kPhotoLabelTerm = "find_photo";

  // True when the tapped weapon is the right one.
  inline static Utils::Event<bool> onWeaponFound;

  static FindMinigamePanel& Create(engine::Transform& parent, engine::AssetManager* assets);

  void Init(int trueWeaponIndex, const std::vector<std::string>& weapons, int evidenceTextureIndex);
  void OnClickWeapon(int index);

  bool OnBackAction() override { return false; }

  // ---- for the built-in player and the tests ----
  int TrueWeaponIndex() const { return m_weapon; }
  int WeaponCount() const { return m_weaponCount; }
  const std::vector<Vantor::UI::PushButton*>& WeaponButtons() const { return m_weapons; }
  engine::ui::RawImage& EvidenceRawImage() const { return *m_evidenceRawImage; }
  bool EntranceDone() const;
  int ReportedChoices() const { return m_reportedChoices; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void BuildLayout(engine::AssetManager* assets);
  Vantor::UI::SizeLerp& AddSizeLerp(engine::GameObject& object, engine::Vec2 size);
  void StartRoutines();
  engine::Routine Entrance();
  engine::Routine Hint();
  engine::Transform& EffectParent() const;

  engine::AssetManager* m_assets = nullptr;
  engine::ui::RawImage* m_evidenceRawImage = nullptr;
  engine::ui::Text* m_title = nullptr;
  engine::ui::Text* m_photoLabel = nullptr;
  std::vector<Vantor::UI::PushButton*> m_weapons;
  std::vector<Vantor::UI::SizeLerp*> m_sizeLerps;
  std::function<void(engine::Transform& canvasRoot, engine::Vec2 canvasPoint)> m_choiceFX;
  std::vector<Utils::Event<>::Subscription> m_clicks;
  engine::RoutineHandle m_hint;
  int m_weapon = 0;
  int m_weaponCount = 0;
  bool m_routinesPending = false;
  int m_reportedChoices = 0;
};

}  // namespace Vantor::Scene::MainScene::UI
