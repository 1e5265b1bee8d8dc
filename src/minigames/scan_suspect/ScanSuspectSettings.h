#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"

namespace Vantor {

// A ScanSuspect step as authored: the two suspects, which of them carries
// the weapon the panel shows, what the other one has in their pocket, the
// place they stand in and the coats they wear.
class ScanSuspectSettings : public AMinigameSettings {
 public:
  static constexpr const char* kDefaultRoom = "sprites/scan_suspect/room_checkpoint.svg";

  bool isLeftSuspect = true;  // the left suspect carries the weapon
  std::string leftSuspect;    // whole faces, sprites/faces/face_NN.svg
  std::string rightSuspect;
  std::string weapon;  // sprites/weapons/NAME.svg, shown on the panel
  std::string decoy;   // what the other one carries: another weapon, sprites/photo/phone.svg...
  std::string room = kDefaultRoom;
  // "trench" or "hoodie", left then right.
  std::array<std::string, 2> coats{"trench", "hoodie"};

  // The accepted coats.
  static const std::vector<std::string>& Coats();
  // The X-ray form of what a pocket hides: sprites/scan_suspect/xray_<its name>.
  static std::string XrayPicture(const std::string& picture);
  // The looking glass's form of a room: the same name with "_scan".
  static std::string LensPicture(const std::string& room);
  static std::string CoatPicture(const std::string& coat, bool xray);
  // A face of the kit as it stands on a coat, without its tile: sprites/scan_suspect/head_NN.svg.
  static std::string HeadPicture(const std::string& face);

  // Throws ContentError naming the file and field.
  static std::shared_ptr<const ScanSuspectSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
