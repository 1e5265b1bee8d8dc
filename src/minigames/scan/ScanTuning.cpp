/*
 * Reads the Scan tuning into a fresh record; the field name is spelled in both Fields and Read and
 * must match.
 */
#include "minigames/scan/ScanTuning.h"

namespace Vantor {

const std::vector<std::string>& ScanTuning::Fields() {
  static const std::vector<std::string> fields = {"scanGPEScannerStartPos"};
  return fields;
}

std::shared_ptr<const ScanTuning> ScanTuning::Read(const ContentReader& game) {
  auto record = std::make_shared<ScanTuning>();
  game.Read("scanGPEScannerStartPos", record->scanGPEScannerStartPos);
  return record;
}

}  // namespace Vantor
