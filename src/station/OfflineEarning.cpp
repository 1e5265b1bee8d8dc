/*
 * Turns the time spent away from the game into a coin offer. Update waits until the main screen is
 * free, takes the recorded absence, prices it with Amount and passes the result to
 * OfflineEarningPopup, which does the paying. Amount and PerHour depend only on their arguments,
 * so the pricing can be checked without a running scene.
 */
#include "station/OfflineEarning.h"

#include <algorithm>
#include <string>

#include "cases/FXManager.h"
#include "content/ApplicationConfig.h"
#include "engine/core/Log.h"
#include "root/ApplicationManager.h"
#include "station/OfflineEarningPopup.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"
#include "ui/UIViewType.h"

namespace Vantor {

// Adds a base rate and a share for each level; a negative station level counts as 0. With a base
// of 100, 50 per station level and 10 per player level, levels 3 and 5 give 100 + 150 + 50 = 300.
std::uint64_t OfflineEarning::PerHour(std::int32_t stationLevel, std::uint64_t playerLevel,
                                      const ApplicationConfig& config) {
  const auto station = static_cast<std::uint64_t>(std::max(0, stationLevel));
  return static_cast<std::uint64_t>(config.offlineEarningBasePerHour) +
         station * static_cast<std::uint64_t>(config.offlineEarningPerStationLevel) +
         playerLevel * static_cast<std::uint64_t>(config.offlineEarningPerPlayerLevel);
}

// At 300 coins an hour, a 10 minute minimum and an 8 hour cap, 540 seconds pay 0, 5400 pay 450,
// and 36000 are cut to 28800 and pay 2400.
std::uint64_t OfflineEarning::Amount(std::int64_t secondsAway, std::int32_t stationLevel,
                                     std::uint64_t playerLevel, const ApplicationConfig& config) {
  if (!config.enableOfflineEarning) return 0;
  const std::int64_t minimum = static_cast<std::int64_t>(config.offlineEarningMinMinutes) * 60;
  // The test for zero or less stands apart from the minimum, so a clock set back pays nothing even
  // when the minimum is configured as 0.
  if (secondsAway <= 0 || secondsAway < minimum) return 0;
  const std::int64_t cap = static_cast<std::int64_t>(config.offlineEarningMaxHours) * kSecondsPerHour;
  const auto counted = static_cast<std::uint64_t>(std::min(secondsAway, cap));
  // Whole coins, rounded down: a part of an hour earns its share.
  return PerHour(stationLevel, playerLevel, config) * counted / static_cast<std::uint64_t>(kSecondsPerHour);
}

bool OfflineEarning::MainScreenIsFree() const {
  const ASceneManager* scene = ApplicationManager::currentSceneManager();
  const UI::AUIManager* ui = scene != nullptr ? scene->UI() : nullptr;
  // A missing current panel is refused here, because two null panels would compare equal below and
  // pass as the main screen.
  if (ui == nullptr || ui->CurrentPanel() == nullptr) return false;
  return ui->CurrentPanel() == ui->RootPanel() && ui->ActivePopup() == nullptr && !FXManager::IsFading();
}

// The checks ahead of TakeTimeSinceLastAppQuit only postpone the offer: the absence stays
// untouched for a later frame. Any new condition that should delay rather than drop an offer
// belongs there too.
void OfflineEarning::Update() {
  if (!ApplicationManager::isInitialized() || !ApplicationManager::utcInitialized()) return;
  const ApplicationConfig& config = ApplicationManager::config().application;
  if (!config.enableOfflineEarning || !MainScreenIsFree()) return;
  // Taken once: the same absence is never offered again, paid or not.
  const std::optional<std::int64_t> away = ApplicationManager::TakeTimeSinceLastAppQuit();
  if (!away) return;
  const GameDatas& datas = ApplicationManager::datas();
  const std::uint64_t amount = Amount(*away, datas.policeStationLevel(), datas.diamonds(), config);
  if (amount == 0) return;
  // Neither pointer is tested again because MainScreenIsFree has already required both in this
  // same call.
  ASceneManager* scene = ApplicationManager::currentSceneManager();
  UI::AUIManager* ui = scene->UI();
  if (!ui->HasPopup(UI::UIViewType::Of<Scene::MainScene::UI::OfflineEarningPopup>())) return;
  engine::Log::Info("OfflineEarning - " + std::to_string(*away) + " s away, offering " +
                    std::to_string(amount));
  m_lastOffer = amount;
  ui->OpenPopup<Scene::MainScene::UI::OfflineEarningPopup>().SetValue(amount);
}

}  // namespace Vantor
