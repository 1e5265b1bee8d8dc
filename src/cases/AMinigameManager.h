#pragma once

#include <string>

#include "content/MiniGameType.h"
#include "content/MinigameTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "ui/UIViewType.h"
#include "util/Event.h"

namespace Vantor {

// What every minigame of a case is: the case runner starts it with Init, ticks
// it through UpdateManager while it is the current step, and hears its end
// through onFinishedDelay. Each kind's manager lives in src/minigames/<kind>/
// and is created for a step by its kind's factory.
class AMinigameManager : public engine::Component {
 public:
  // The panel the step needs and its 0-based step index; the in-case screen
  // opens that panel over itself.
  inline static Utils::Event<UI::UIViewType, int> onInit;
  // A finished step's end delay has elapsed: true when it was won.
  inline static Utils::Event<bool> onFinishedDelay;

  // Where the step's camera stands; the camera keeps its own depth.
  static constexpr float kCameraDepth = -3.0f;

  // The class of the panel this minigame shows.
  virtual UI::UIViewType GetSubmenuType() const = 0;
  // "Choice", "Scan_DNA"...: the daily-mission counter key and analytics name.
  virtual std::string GetMinigameType() const = 0;
  // The step's per-frame work, called only while it is the current step.
  virtual void UpdateManager() = 0;
  // The clue this step revealed / the suspect it produced, for the next step's
  // transition; empty pictures when it has none.
  virtual engine::Sprite GetClueSprite() const { return {}; }
  virtual engine::Sprite GetSuspectSprite() const { return {}; }

  // Starts the step: camera to the step's place, onInit, second-chance hook.
  // Overrides call this first.
  virtual void Init(int stepIndex);

  // Reports the end. Ignored while the step is being skipped or once it has
  // finished (until a second chance clears that).
  void Finish(bool win, float delay);

  // The authored step this manager was made from (set by the factory).
  void SetStep(const MinigameTemplate& step) { m_step = &step; }
  const MinigameTemplate* Step() const { return m_step; }
  int StepIndex() const { return m_stepIndex; }

 protected:
  // The player bought a second chance after a loss: a kind whose loss spent
  // something (a tube overflowed) restores a playable state here.
  virtual void OnSecondChanceGranted() {}
  // Overrides call this too.
  void OnDestroy() override;

 private:
  engine::Routine FinishAfter(bool win, float delay);

  const MinigameTemplate* m_step = nullptr;
  int m_stepIndex = 0;
  Utils::Event<>::Subscription m_secondChance;
};

}  // namespace Vantor
