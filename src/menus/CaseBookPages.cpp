#include "menus/CaseBookPages.h"

namespace Vantor::Scene::MainScene::UI {

int CaseBookPages::DotCount(int caseCount, int perPage) {
  if (perPage <= 0 || caseCount <= perPage) return 0;
  // One dot for every case that opens a page.
  return (caseCount + perPage - 1) / perPage;
}

std::vector<int> CaseBookPages::Slots(int page, int caseCount, int perPage) {
  std::vector<int> slots;
  for (int i = 0; i < perPage; ++i) {
    const int index = page * perPage + i;
    const bool past = index < 0 || index >= caseCount;
    slots.push_back(past ? -1 : index);
    // The empty slot tells the player the list ends here; one is enough.
    if (past) break;
  }
  return slots;
}

int CaseBookPages::Previous(int page, int dotCount) {
  if (dotCount <= 0) return 0;
  return page <= 0 ? dotCount - 1 : page - 1;
}

int CaseBookPages::Next(int page, int dotCount) {
  if (dotCount <= 0) return 0;
  return page >= dotCount - 1 ? 0 : page + 1;
}

}  // namespace Vantor::Scene::MainScene::UI
