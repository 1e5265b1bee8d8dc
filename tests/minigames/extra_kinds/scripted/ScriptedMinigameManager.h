#pragma once

#include <string>

#include "cases/AMinigameManager.h"

namespace Vantor {

// The scripted step's manager: it plays nothing and finishes when told. Tests
// of the case launch also use it in place of kinds whose manager is not built.
class ScriptedMinigameManager : public AMinigameManager {
 public:
  // The step started last, or null.
  static ScriptedMinigameManager* Current() { return s_current; }

  UI::UIViewType GetSubmenuType() const override;
  std::string GetMinigameType() const override;
  void UpdateManager() override { ++m_updates; }
  void Init(int stepIndex) override;

  void FinishNow(bool win, float delay) { Finish(win, delay); }
  int updates() const { return m_updates; }
  int secondChances() const { return m_secondChances; }

 protected:
  void OnSecondChanceGranted() override { ++m_secondChances; }
  void OnDestroy() override;

 private:
  inline static ScriptedMinigameManager* s_current = nullptr;
  int m_updates = 0;
  int m_secondChances = 0;
};

}  // namespace Vantor
