/*
 * Changes the two balances held in GameDatas with arithmetic that cannot wrap: gains stop at the
 * largest 64-bit value and removals stop at zero. The public operations share one order: read the
 * old balance, store the new one, ask for a save, then raise the event with the old balance and
 * the one read back. Listeners therefore run after the record has changed.
 */
#include "data/Wallet.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace Vantor {

namespace {

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
  // Compares b with the room left above a, because a + b would already have wrapped: with a at max
  // - 5, b = 5 reaches max exactly and b = 6 is held there.
  return b > std::numeric_limits<std::uint64_t>::max() - a ? std::numeric_limits<std::uint64_t>::max()
                                                           : a + b;
}

std::uint64_t CheckedRemove(std::uint64_t balance, std::uint64_t value, const char* what) {
  if (value <= balance) return balance - value;
  engine::Log::Error("Wallet - removing " + std::to_string(value) + " " + what + " from a balance of " +
                     std::to_string(balance));
  return 0;
}

}  // namespace

Wallet::Wallet(GameDatas& datas, ChangeEvent& onCoinsChange, ChangeEvent& onHardChange,
               std::function<void()> requestSave)
    : m_datas(datas),
      m_onCoinsChange(onCoinsChange),
      m_onHardChange(onHardChange),
      m_requestSave(std::move(requestSave)) {}

void Wallet::AddCoins(std::uint64_t value, bool increaseDailyMission) {
  const std::uint64_t old = m_datas.coins();
  m_datas.SetCoins(SaturatingAdd(old, value));
  if (increaseDailyMission) {
    m_datas.SetDailySessionSoftCurrencyGained(SaturatingAdd(m_datas.dailySessionSoftCurrencyGained(), value));
  }
  // The save callback may be empty; calling an empty std::function would throw.
  if (m_requestSave) m_requestSave();
  m_onCoinsChange.Invoke(old, m_datas.coins());
}

void Wallet::RemoveCoins(std::uint64_t value) {
  const std::uint64_t old = m_datas.coins();
  m_datas.SetCoins(CheckedRemove(old, value, "coins"));
  if (m_requestSave) m_requestSave();
  // Raised even when nothing changed, so a listener can receive two equal balances.
  m_onCoinsChange.Invoke(old, m_datas.coins());
}

void Wallet::AddHardCurrency(std::uint64_t value, bool increaseDailyMission) {
  const std::uint64_t old = m_datas.hardCurrencies();
  m_datas.SetHardCurrencies(SaturatingAdd(old, value));
  if (increaseDailyMission) {
    m_datas.SetDailySessionHardCurrencyGained(SaturatingAdd(m_datas.dailySessionHardCurrencyGained(), value));
  }
  if (m_requestSave) m_requestSave();
  m_onHardChange.Invoke(old, m_datas.hardCurrencies());
}

void Wallet::RemoveHardCurrency(std::uint64_t value) {
  const std::uint64_t old = m_datas.hardCurrencies();
  m_datas.SetHardCurrencies(CheckedRemove(old, value, "hard currency"));
  if (m_requestSave) m_requestSave();
  m_onHardChange.Invoke(old, m_datas.hardCurrencies());
}

}  // namespace Vantor
