#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "services/data/ABTestingConfig.h"

namespace Vantor {

// The A/B tests the game runs (assets/config/ab_tests.json), handed to the
// services' A/B testing before the first scene opens.
class ABTestsContent {
 public:
  static constexpr const char* kFile = "config/ab_tests.json";

  std::vector<Orlumi::ZIZ::ABTesting::ABTestingConfig> tests;

  // Throws ContentError naming the file and field at fault. A group index
  // past a test's list is logged, not refused: the tests still run.
  static ABTestsContent LoadFromFile(const std::filesystem::path& assetsRoot);
  // Gives the tests to the A/B testing singleton, which reports misconfigured ones.
  void Install() const;
};

}  // namespace Vantor
