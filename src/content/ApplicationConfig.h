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
};

}  // namespace Vantor
