/*
 * Turns the player's progress and the game settings into offers. The functions keep no state:
 * randomness comes from the caller's generator, so the same seed and inputs repeat a draw. Every
 * random number goes through UniformInt, whose upper bound is exclusive, and both the reward and
 * the case draws rely on how it treats an empty range.
 */
#include "menus/OfferRules.h"

#include <algorithm>

#include "content/GameSettings.h"
#include "engine/core/Log.h"

namespace Vantor {

namespace {

constexpr std::uint32_t kSecondsPerDay = 86400;

}  // namespace

OfferRules::Chance OfferRules::ChanceFor(std::int32_t levelFinishedCount, bool famousCaseLeft,
                                         bool selectLevelInOrder) {
  if (selectLevelInOrder || levelFinishedCount <= 0) return Chance::None;
  // Tested before the cold case, so a count of 15, divisible by both 5 and 3, gives the famous
  // one; with no famous case left it falls through to the cold one.
  if (famousCaseLeft && levelFinishedCount % 5 == 0) return Chance::FamousCase;
  if (levelFinishedCount % 3 == 0) return Chance::ColdCase;
  return Chance::None;
}

int OfferRules::UniformInt(int low, int highExclusive, std::mt19937& random) {
  // The standard distribution requires its lower bound not to exceed its upper one, so empty and
  // single-value ranges return here without using the generator.
  if (highExclusive - 1 <= low) return low;
  return std::uniform_int_distribution<int>(low, highExclusive - 1)(random);
}

std::array<int, 3> OfferRules::DrawRewardValues(const GameSettings& settings, std::mt19937& random) {
  const int gap = settings.minimumCaseRewardGap;
  const int worst = UniformInt(gap, settings.worstCaseMaxReward, random);
  // Each draw starts from the previous result: with a gap of 10 and a worst of 25, mid starts at
  // 35. If its maximum is 35 or less, mid is 35, so the gap wins over the maximum.
  const int mid = UniformInt(worst + gap, settings.midCaseMaxReward, random);
  const int best = UniformInt(mid + gap, settings.bestCaseMaxReward, random);
  return {worst, mid, best};
}

int OfferRules::RewardRank(std::int64_t reward, const std::vector<int>& steps, int boost) {
  int rank = 0;
  for (const int step : steps) {
    // Stops at the first step not reached, so steps must ascend. With steps 100, 200, 300 and
    // boost 2, a reward of 450 passes 200 and 400, fails 600 and ranks 2. The product is taken in
    // 64 bits to avoid int overflow.
    if (reward < static_cast<std::int64_t>(step) * boost) break;
    ++rank;
  }
  return std::min(rank, kRankCount - 1);
}

bool OfferRules::PredefinedFits(const PredefinedLevels& entry, int startIndex, int caseCount) {
  if (static_cast<int>(entry.levelIDs.size()) < kCardCount) return false;
  for (int card = startIndex; card < kCardCount; ++card) {
    const int id = entry.levelIDs[static_cast<std::size_t>(card)];
    if (id < 0 || id >= caseCount) return false;
  }
  return true;
}

std::array<int, OfferRules::kCardCount> OfferRules::DrawCases(int startIndex,
                                                              const std::vector<PredefinedLevels>& table,
                                                              const std::vector<std::int32_t>& finishedCases,
                                                              int caseCount, std::mt19937& random) {
  std::array<int, kCardCount> cases;
  cases.fill(-1);
  if (caseCount <= 0) return cases;
  const std::size_t finished = finishedCases.size();
  if (finished < table.size()) {
    if (PredefinedFits(table[finished], startIndex, caseCount)) {
      for (int card = startIndex; card < kCardCount; ++card) {
        cases[static_cast<std::size_t>(card)] = table[finished].levelIDs[static_cast<std::size_t>(card)];
      }
      return cases;
    }
    // A short or wrong entry must not offer a case that does not exist.
    engine::Log::Error("OfferRules - predefined offer " + std::to_string(finished) +
                       " does not name a case for every card; drawing at random");
  }
  std::vector<int> pool;
  for (int id = 0; id < caseCount; ++id) {
    if (std::find(finishedCases.begin(), finishedCases.end(), id) == finishedCases.end()) pool.push_back(id);
  }
  // Guards the redraw loop below: with 3 cases for 4 cards, the last card could never find an
  // unused one and the loop would not end.
  const bool distinct = caseCount >= kCardCount - startIndex;
  for (int card = startIndex; card < kCardCount; ++card) {
    int id = 0;
    if (!pool.empty()) {
      const auto taken = static_cast<std::size_t>(UniformInt(0, static_cast<int>(pool.size()), random));
      id = pool[taken];
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(taken));
    } else {
      const auto given = [&](int candidate) {
        return std::find(cases.begin(), cases.begin() + card, candidate) != cases.begin() + card;
      };
      do {
        id = UniformInt(0, caseCount, random);
      } while (distinct && given(id));
    }
    cases[static_cast<std::size_t>(card)] = id;
  }
  return cases;
}

bool OfferRules::IsDailyGiftDue(std::uint32_t lastGiftTime, std::uint32_t now) {
  // Compares whole UTC day numbers, not elapsed time: 86399 and 86400 are one second apart but
  // fall on days 0 and 1, so the gift is due.
  return lastGiftTime / kSecondsPerDay != now / kSecondsPerDay;
}

}  // namespace Vantor
