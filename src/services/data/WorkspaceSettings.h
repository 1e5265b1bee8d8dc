#pragma once

#include <string>

namespace Orlumi::Services::GamingCloud {

class WorkspaceSettings {
 public:
  // Server environments the cache keeps apart. None counts as PRODUCTION.
  enum class ENVIRONMENT { STAGE = 0, PRODUCTION = 1, LOCAL = 2 };

  static std::string Name(ENVIRONMENT environment) {
    switch (environment) {
      case ENVIRONMENT::STAGE:
        return "STAGE";
      case ENVIRONMENT::PRODUCTION:
        return "PRODUCTION";
      case ENVIRONMENT::LOCAL:
        return "LOCAL";
    }
    return "PRODUCTION";
  }
};

}  // namespace Orlumi::Services::GamingCloud
