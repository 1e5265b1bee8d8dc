#pragma once

namespace Vantor {

// Application-wide switches of the tuning record.
struct ApplicationConfig {
  int targetFrameRate = 60;
  int splashScreenDuration = 0;  // seconds
  bool enableRemoteSettings = false;
  bool enableAds = false;
};

}  // namespace Vantor
