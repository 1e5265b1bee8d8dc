/*
 * Maps a minigame kind to the fixed name that mission keys fall back on when the content gave no
 * name of its own.
 */
#include "content/MiniGameType.h"

namespace Vantor {

// A switch rather than a table: a value without a name fails to compile.
std::string_view MiniGameTypeName(MiniGameType type) {
  switch (type) {
    case MiniGameType::Choice:
      return "Choice";
    case MiniGameType::Collect:
      return "Collect";
    case MiniGameType::Find:
      return "Find";
    case MiniGameType::LineUp:
      return "LineUp";
    case MiniGameType::Snapface:
      return "Snapface";
    case MiniGameType::Photo:
      return "Photo";
    case MiniGameType::Puzzle:
      return "Puzzle";
    case MiniGameType::RevealBrush:
      return "RevealBrush";
    case MiniGameType::Scan:
      return "Scan";
    case MiniGameType::ScanSuspect:
      return "ScanSuspect";
    case MiniGameType::Witness:
      return "Witness";
    case MiniGameType::LieDetector:
      return "LieDetector";
    case MiniGameType::AnalyseDNA:
      return "AnalyseDNA";
    case MiniGameType::Rotate:
      return "Rotate";
    case MiniGameType::DrawBody:
      return "DrawBody";
  }
  // Reached only by a value that is no enumerator, such as 15 cast to the type; the empty view
  // lets a caller tell that apart from a name.
  return {};
}

}  // namespace Vantor
