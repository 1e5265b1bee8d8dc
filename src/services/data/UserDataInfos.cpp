/*
 * Holds one lazily created instance whose constructor decides whether this is the first session,
 * using the presence of FIRST_VERSION_PLAYED in the data cache.
 */
#include "services/data/UserDataInfos.h"

#include <memory>

#include "services/core/Log.h"
#include "services/core/ServicesHost.h"
#include "services/data/DataCache.h"

namespace Orlumi::Services::MetaGame {

using DevTools::Cache::DataCache;

namespace {

std::unique_ptr<UserDataInfos>& Current() {
  static std::unique_ptr<UserDataInfos> instance;
  return instance;
}

}  // namespace

UserDataInfos& UserDataInfos::Instance() {
  if (!Current()) Current().reset(new UserDataInfos());
  return *Current();
}

// References obtained from Instance dangle after this; the next Instance call runs the
// constructor's check again.
void UserDataInfos::Reset() { Current().reset(); }

UserDataInfos::UserDataInfos() {
  if (DataCache::HasDataKey(FIRST_VERSION_PLAYED)) return;
  m_isFirstSession = true;
  const auto* host = Tools::ServicesHost::Get();
  const std::string version = host ? host->ApplicationVersion() : std::string();
  // Written even when there is no host and the version is empty, because the key's presence is
  // what marks later sessions as not the first.
  DataCache::CacheValue(FIRST_VERSION_PLAYED, version);
  Tools::Log::Info("UserDataInfos - First session, version " + version);
}

std::string UserDataInfos::FirstVersionPlayed() const {
  const auto value = DataCache::GetValue(FIRST_VERSION_PLAYED, "");
  return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace Orlumi::Services::MetaGame
