#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "services/core/SceneSingleton.h"
#include "services/data/ABTestingConfig.h"

namespace Orlumi::ZIZ::ABTesting {

// Puts the player into one group of each configured test and keeps it for
// good: drawn at random in proportion to the weights on first ask (or fixed
// for players older than the test, or for everybody once it is finished),
// stored in the data cache under "AB_GROUP_" + test name, and reported once
// as the event "ab <test> <group>".
class ABTesting : public Tools::SceneSingleton<ABTesting> {
 public:
  static std::string FullTypeName() { return "Orlumi.ZIZ.ABTesting.ABTesting"; }

  std::vector<ABTestingConfig> ABTestingConfigs;

  // Reports misconfigured tests once; they still run.
  void Start();
  std::optional<std::string> GetGroup(const std::string& abTestName);
  std::optional<ABTestingConfig::Group> SetMyGroup(const std::string& abTestName,
                                                   const std::string& groupName);
  static std::string GetABDataCacheKey(const std::string& abTestName) { return "AB_GROUP_" + abTestName; }
  // The stored group, "" when none (or when what is stored is not a name).
  std::string GetABGroupDataCache(const std::string& abTestName) const;

  void SeedRandom(std::uint32_t seed) { m_random.seed(seed); }

 private:
  const ABTestingConfig* Find(const std::string& abTestName) const;
  std::optional<std::string> Draw(const ABTestingConfig& test);
  static void Store(const std::string& abTestName, const std::optional<std::string>& group);

  std::mt19937 m_random{std::random_device{}()};
};

}  // namespace Orlumi::ZIZ::ABTesting
