#include "app/OpeningSequence.h"

#include "app/ApplicationManager.h"

namespace Vantor {

void OpeningSequence::Start() {
  if (ApplicationManager::utcInitialized()) {
    m_sceneManager.ContinueLoading();
    return;
  }
  m_subscription = ApplicationManager::onUTCTimeUpdated.Subscribe([this] {
    m_subscription.Reset();
    m_sceneManager.ContinueLoading();
  });
}

}  // namespace Vantor
