/*
 * Declares a recorder with no state besides its log, so nothing here requires Initialize to come
 * before the event calls.
 */
#pragma once

#include <filesystem>

#include "desktop/analytics/JsonLineLog.h"
#include "platform/IGameStatsSdk.h"

namespace Vantor::Desktop {

// The game-analytics SDK of the desktop build: every call becomes a line of
// <data>/analytics/game_stats.jsonl.
class SimulatedGameStatsSdk : public platform::IGameStatsSdk {
 public:
  SimulatedGameStatsSdk(const std::filesystem::path& dataDir, const platform::IClock& clock);

  void Initialize() override;
  void AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                           const std::string& progression02, int score) override;
  void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                        const std::string& itemType, const std::string& itemId) override;
  void AddDesignEvent(const std::string& eventName, float value) override;

 private:
  // Holds a reference to the constructor's clock, which must outlive this object. Its mutex and
  // deleted copy operations also make this class non-copyable.
  JsonLineLog m_log;
};

}  // namespace Vantor::Desktop
