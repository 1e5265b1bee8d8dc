#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"

namespace Vantor {

// A Scan step as authored: its sub-kind in "type" (what the scanner looks for), kept in
// subKind.
class ScanSettings : public AMinigameSettings {
 public:
  // The accepted values of "type"; each is also the step's counter key
  // suffix ("Scan_DNA").
  static const std::vector<std::string>& SubKinds();

  // Throws ContentError naming the file and field.
  static std::shared_ptr<const ScanSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
