#pragma once

#include <vector>

namespace Vantor::Scene::MainScene::UI {

// How the case book lays a case list out on pages: one dot per page once the
// cases need more than one, the page's slots in order (a -1 slot is the
// placeholder that closes the last page), and arrows that wrap around.
class CaseBookPages {
 public:
  // No dot when every case fits on one page.
  static int DotCount(int caseCount, int perPage);
  // The case of each slot of `page`; at most one -1, and only as the last slot.
  static std::vector<int> Slots(int page, int caseCount, int perPage);
  static int Previous(int page, int dotCount);
  static int Next(int page, int dotCount);
};

}  // namespace Vantor::Scene::MainScene::UI
