/*
 * Keeps game time stopped while at least one hold is registered. The first Acquire saves the time
 * scale and sets it to zero, and the release of the last hold restores it; holds in between only
 * enter and leave the map. A Hold carries just an id into this shared state, so releasing an id
 * that is gone does nothing.
 */
#include "input/GamePause.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Vantor {

namespace {

struct PauseState {
  // By id; ids only grow, so a hold from before a Reset never matches a new one.
  std::map<std::uint64_t, std::string> holds;
  // Starts at 1 because 0 means an empty hold. Reset leaves it alone.
  std::uint64_t nextId = 1;
  float scaleBefore = 1.0f;
};

PauseState& State() {
  static PauseState state;
  return state;
}

}  // namespace

GamePause::Hold::Hold(Hold&& other) noexcept : m_id(std::exchange(other.m_id, 0)) {}

GamePause::Hold& GamePause::Hold::operator=(Hold&& other) noexcept {
  if (this != &other) {
    // Without this the hold being overwritten would stay in the map with no owner, and the game
    // would stay paused.
    Release();
    m_id = std::exchange(other.m_id, 0);
  }
  return *this;
}

GamePause::Hold::~Hold() { Release(); }

void GamePause::Hold::Release() { GamePause::Release(std::exchange(m_id, 0)); }

bool GamePause::Hold::IsHeld() const { return m_id != 0 && State().holds.contains(m_id); }

GamePause::Hold GamePause::Acquire(std::string reason) {
  PauseState& state = State();
  // Only the first hold may save the scale: a second would save 0, and the last release would
  // leave time stopped.
  if (state.holds.empty()) {
    state.scaleBefore = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0.0f);
  }
  const std::uint64_t id = state.nextId++;
  engine::Log::Info("GamePause - paused by " + reason);
  state.holds.emplace(id, std::move(reason));
  return Hold(id);
}

void GamePause::Release(std::uint64_t id) {
  if (id == 0) return;
  PauseState& state = State();
  const auto it = state.holds.find(id);
  if (it == state.holds.end()) return;
  engine::Log::Info("GamePause - released by " + it->second);
  state.holds.erase(it);
  if (state.holds.empty()) engine::Time::SetTimeScale(state.scaleBefore);
}

bool GamePause::IsPaused() { return !State().holds.empty(); }

std::size_t GamePause::HoldCount() { return State().holds.size(); }

std::vector<std::string> GamePause::Holders() {
  std::vector<std::string> reasons;
  for (const auto& [id, reason] : State().holds) reasons.push_back(reason);
  return reasons;
}

void GamePause::Reset() {
  PauseState& state = State();
  state.holds.clear();
  state.scaleBefore = 1.0f;
}

}  // namespace Vantor
