#pragma once

#include <cstdint>
#include <functional>

#include "data/GameDatas.h"
#include "util/Event.h"

namespace Vantor {

// The two currencies. Every change raises its event with the old and new
// balance and asks for a deferred save; ApplicationManager offers these as
// its static currency operations.
class Wallet {
 public:
  using ChangeEvent = Utils::Event<std::uint64_t, std::uint64_t>;

  Wallet(GameDatas& datas, ChangeEvent& onCoinsChange, ChangeEvent& onHardChange,
         std::function<void()> requestSave);

  // Only gains with increaseDailyMission count toward the "collect" missions.
  void AddCoins(std::uint64_t value, bool increaseDailyMission);
  // Callers check the balance first; an amount above it empties the balance
  // (and is logged) rather than wrapping round to a huge one.
  void RemoveCoins(std::uint64_t value);
  void AddHardCurrency(std::uint64_t value, bool increaseDailyMission);
  void RemoveHardCurrency(std::uint64_t value);

 private:
  GameDatas& m_datas;
  ChangeEvent& m_onCoinsChange;
  ChangeEvent& m_onHardChange;
  std::function<void()> m_requestSave;
};

}  // namespace Vantor
