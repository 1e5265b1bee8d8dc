#pragma once

#include <string>

namespace Vantor {

// Application-wide switches of the tuning record.
struct ApplicationConfig {
  int targetFrameRate = 60;
  int splashScreenDuration = 0;  // seconds
  bool enableRemoteSettings = false;
  bool enableAds = false;
  // The ad mediation's application keys, one per store platform.
  std::string iosAppKey = "4c7e19d0";
  std::string androidAppKey = "e2f6a1b3";
  // Coins earned while away, paid on return (see docs/station.md).
  bool enableOfflineEarning = true;
  // Shorter absences pay nothing.
  int offlineEarningMinMinutes = 5;
  // Longer absences pay as much as this many hours.
  int offlineEarningMaxHours = 8;
  // Coins per hour away: a base, plus so much per station part and per player level.
  int offlineEarningBasePerHour = 60;
  int offlineEarningPerStationLevel = 40;
  int offlineEarningPerPlayerLevel = 20;
};

}  // namespace Vantor
