#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "content/PredefinedLevels.h"

namespace Vantor {

struct GameSettings;

// The rules that decide what the main screen offers and what it pays: the
// special card's chance, the cases on the cards, the three rewards and their
// grades, and when the daily gift is due. Kept apart from the screen so the
// money rules can be read (and tested) on their own.
class OfferRules {
 public:
  static constexpr int kCardCount = 4;
  static constexpr int kRankCount = 4;

  enum class Chance { None, ColdCase, FamousCase };

  // Famous after every fifth finished case while one is left, cold after
  // every third; none before the first case or while cases are shown in order.
  static Chance ChanceFor(std::int32_t levelFinishedCount, bool famousCaseLeft, bool selectLevelInOrder);

  // The three offer values, lowest first, each at least the gap above the one
  // below; an empty range (a misset configuration) gives its lower end.
  static std::array<int, 3> DrawRewardValues(const GameSettings& settings, std::mt19937& random);

  // The grade of a reward (0 to 3): how many of the steps, each times the
  // boost, it reaches.
  static int RewardRank(std::int64_t reward, const std::vector<int>& steps, int boost);

  // The classic case index of each card from `startIndex` to 3 (earlier cards
  // keep -1). The predefined entry for `finishedCases.size()` decides while
  // there is one and it names a real case for every card; otherwise cases not
  // finished yet are taken at random, then any case, distinct while there are
  // enough of them.
  static std::array<int, kCardCount> DrawCases(int startIndex, const std::vector<PredefinedLevels>& table,
                                               const std::vector<std::int32_t>& finishedCases, int caseCount,
                                               std::mt19937& random);

  // Whether the gift of the last one (UTC seconds) was given on an earlier
  // calendar day than `now`.
  static bool IsDailyGiftDue(std::uint32_t lastGiftTime, std::uint32_t now);

 private:
  static bool PredefinedFits(const PredefinedLevels& entry, int startIndex, int caseCount);
  static int UniformInt(int low, int highExclusive, std::mt19937& random);
};

}  // namespace Vantor
