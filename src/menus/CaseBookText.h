#pragma once

#include <string>

namespace Vantor::Scene::MainScene::UI {

// The case book's writing rules: culprits' names and case titles read in
// capitals, accented letters included, and a title's term key.
class CaseBookText {
 public:
  // ASCII and the accented Latin letters French names and titles use.
  static std::string Upper(const std::string& text);
  // "level_" + the title in lower case, blanks and apostrophes as "_", as a
  // case being played names its title.
  static std::string TitleKey(const std::string& title);
};

}  // namespace Vantor::Scene::MainScene::UI
