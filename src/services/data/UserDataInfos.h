#pragma once

#include <string>

namespace Orlumi::Services::MetaGame {

// Remembers the application version of the very first run on this device,
// and so tells whether the current run is that first run.
class UserDataInfos {
 public:
  static constexpr const char* FIRST_VERSION_PLAYED = "FIRST_VERSION_PLAYED_BY_USER";

  // Created on first use; the version comes from the services host.
  static UserDataInfos& Instance();
  // Drops the instance: the next use decides again (a new run).
  static void Reset();

  bool IsFirstSession() const { return m_isFirstSession; }
  // The version of the first run ("" when the record is unreadable).
  std::string FirstVersionPlayed() const;

 private:
  UserDataInfos();
  bool m_isFirstSession = false;
};

}  // namespace Orlumi::Services::MetaGame
