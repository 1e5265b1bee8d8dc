#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"

namespace Vantor {

struct ApplicationConfig;

// Coins earned while the game was away, offered on the main screen when the
// player comes back (docs/station.md). Watches for a return; opens the popup
// once the main screen is up with nothing over it.
class OfflineEarning : public engine::Component {
 public:
  static constexpr std::int64_t kSecondsPerHour = 3600;

  // Coins for `secondsAway`: nothing under the minimum or with a clock set
  // back, at most the configured number of hours.
  static std::uint64_t Amount(std::int64_t secondsAway, std::int32_t stationLevel, std::uint64_t playerLevel,
                              const ApplicationConfig& config);
  // Coins an hour away earns now.
  static std::uint64_t PerHour(std::int32_t stationLevel, std::uint64_t playerLevel,
                               const ApplicationConfig& config);

  // The amount last offered (0: none yet).
  std::uint64_t LastOffer() const { return m_lastOffer; }

 protected:
  void Update() override;

 private:
  bool MainScreenIsFree() const;

  std::uint64_t m_lastOffer = 0;
};

}  // namespace Vantor
