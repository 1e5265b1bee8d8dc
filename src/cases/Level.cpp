#include "cases/Level.h"

#include "engine/core/Time.h"

namespace Vantor {

Level::Level(const CaseTemplate& caseTemplate)
    : caseType(caseTemplate.caseType),
      characterSprite(caseTemplate.characterSprite),
      offerCardSprite(caseTemplate.offerCardSprite),
      characterName(caseTemplate.characterName),
      m_template(&caseTemplate) {}

void Level::Init(int levelIndex) {
  continued = false;
  m_levelIndex = levelIndex;
  minigameFinished = false;
  minigameSkipped = false;
  m_currentMinigameStartTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
}

std::string Level::caseNameKey() const {
  std::string key = "level_";
  key.reserve(key.size() + caseType.size());
  for (const char c : caseType) {
    if (c == ' ' || c == '\'') {
      key += '_';
    } else if (c >= 'A' && c <= 'Z') {
      key += static_cast<char>(c - 'A' + 'a');
    } else {
      key += c;
    }
  }
  return key;
}

}  // namespace Vantor
