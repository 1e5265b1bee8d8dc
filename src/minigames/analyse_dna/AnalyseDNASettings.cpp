/*
 * Reads a step without settings: no key is listed as known, and the result is a default object.
 */
#include "minigames/analyse_dna/AnalyseDNASettings.h"

#include <string>
#include <vector>

namespace Vantor {

std::shared_ptr<const AnalyseDNASettings> AnalyseDNASettings::Read(const ContentReader& settings) {
  settings.RejectUnknown(std::vector<std::string>{});
  return std::make_shared<AnalyseDNASettings>();
}

}  // namespace Vantor
