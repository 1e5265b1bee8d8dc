#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/MiniGameType.h"
#include "content/SceneObjectTemplate.h"
#include "engine/core/Math.h"

namespace Vantor {

// One step of a case as authored: its kind, where its scene sits (the camera
// moves there when it starts), the kind's own values, and its scene layout.
struct MinigameTemplate {
  MiniGameType kind = MiniGameType::Choice;
  std::string kindName = "Choice";
  engine::Vec3 position{0.0f, 0.0f, 0.0f};
  // The kind's typed record, read (and so validated) when the case loaded.
  // Shared: every play of the case copies its template.
  std::shared_ptr<const AMinigameSettings> settings;
  std::vector<SceneObjectTemplate> layout;

  // "Scan_DNA": the kind's name and the step's sub-kind, the key under which
  // the finished step is counted.
  std::string TypeString() const {
    if (settings == nullptr || settings->subKind.empty()) return kindName;
    return kindName + "_" + settings->subKind;
  }

  // The settings as the kind's own record. Throws std::logic_error when asked
  // for another kind's record, a programming error.
  template <class Settings>
  const Settings& SettingsAs() const {
    const auto* typed = dynamic_cast<const Settings*>(settings.get());
    if (typed == nullptr)
      throw std::logic_error("MinigameTemplate - " + kindName + " settings asked as another kind's");
    return *typed;
  }
};

}  // namespace Vantor
