#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/IMinigameContent.h"
#include "content/MinigameTemplate.h"

namespace engine {
class GameObject;
}

namespace Vantor {

class AMinigameManager;   // the minigame contract, in src/cases
class IAutoplayStrategy;  // minigames/common/IAutoplayStrategy.h

// One minigame kind, as its folder src/minigames/<kind>/ describes it: the
// function <Kind>Kind() in <Kind>Kind.h returns it, and the generated
// registration list (MinigameKindList) names every folder's. Nothing else in
// the game lists the kinds.
class MinigameKind final : public IMinigameContent {
 public:
  using SettingsReader = std::function<std::shared_ptr<const AMinigameSettings>(const ContentReader&)>;
  using TuningReader = std::function<std::shared_ptr<const AMinigameTuning>(const ContentReader&)>;
  // Adds the kind's manager component to the step's host object and returns it.
  using ManagerFactory =
      std::function<AMinigameManager&(engine::GameObject& host, const MinigameTemplate& step)>;
  // A fresh strategy for one step of this kind.
  using AutoplayFactory = std::function<std::unique_ptr<IAutoplayStrategy>(const MinigameTemplate& step)>;

  struct Definition {
    MiniGameType type = MiniGameType::Choice;
    // Empty: the shipped name of `type` ("Choice").
    std::string name;
    std::vector<std::string> subKinds;
    // Required: every kind reads its settings, if only to refuse unknown fields.
    SettingsReader readSettings;
    // The kind's fields in the configuration's game section, and their reader;
    // both empty for a kind without tuning.
    std::vector<std::string> tuningFields;
    TuningReader readTuning;
    // Empty until the kind's manager and built-in player strategy exist; the
    // case runner and the built-in player refuse a kind whose slot is empty.
    ManagerFactory createManager;
    AutoplayFactory createAutoplay;
  };

  // Throws std::logic_error on a definition without a name or settings reader.
  explicit MinigameKind(Definition definition);

  MiniGameType Type() const override { return m_definition.type; }
  std::string_view Name() const override { return m_definition.name; }
  const std::vector<std::string>& SubKinds() const override { return m_definition.subKinds; }
  std::shared_ptr<const AMinigameSettings> ReadSettings(const ContentReader& settings) const override;
  const std::vector<std::string>& TuningFields() const override { return m_definition.tuningFields; }
  std::shared_ptr<const AMinigameTuning> ReadTuning(const ContentReader& game) const override;

  const ManagerFactory& CreateManager() const { return m_definition.createManager; }
  const AutoplayFactory& CreateAutoplay() const { return m_definition.createAutoplay; }

 private:
  Definition m_definition;
};

}  // namespace Vantor
