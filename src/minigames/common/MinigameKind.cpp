/*
 * Checks a kind's definition once, on construction, so that the readers can later be called
 * through it. The settings reader must return a record, whereas a null tuning record is a normal
 * result.
 */
#include "minigames/common/MinigameKind.h"

#include <stdexcept>

namespace Vantor {

MinigameKind::MinigameKind(Definition definition) : m_definition(std::move(definition)) {
  // Done first because the messages below use the name.
  if (m_definition.name.empty()) m_definition.name = std::string(MiniGameTypeName(m_definition.type));
  if (m_definition.name.empty()) throw std::logic_error("MinigameKind - a new kind needs a name");
  if (!m_definition.readSettings)
    throw std::logic_error("MinigameKind - " + m_definition.name + " has no settings reader");
  // Tuning fields and their reader come together or not at all: either one alone throws.
  if (m_definition.tuningFields.empty() != !m_definition.readTuning)
    throw std::logic_error("MinigameKind - " + m_definition.name + " names tuning fields without a reader");
}

std::shared_ptr<const AMinigameSettings> MinigameKind::ReadSettings(const ContentReader& settings) const {
  auto record = m_definition.readSettings(settings);
  if (record == nullptr) throw std::logic_error("MinigameKind - " + m_definition.name + " read no settings");
  return record;
}

std::shared_ptr<const AMinigameTuning> MinigameKind::ReadTuning(const ContentReader& game) const {
  if (!m_definition.readTuning) return nullptr;
  return m_definition.readTuning(game);
}

}  // namespace Vantor
