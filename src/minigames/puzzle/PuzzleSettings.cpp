/*
 * Turns the authored settings of a Puzzle step into a checked, read-only record. Read takes the
 * guide picture first and then each piece through ReadPiece, which needs the picture's position to
 * test where a piece ends up. Whatever breaks a rule is reported through the reader's Fail with
 * the name of its field.
 */
#include "minigames/puzzle/PuzzleSettings.h"

#include <cmath>
#include <string>

#include "content/MinigameSettingsReader.h"

namespace Vantor {

namespace {

// Both edges count as inside, so x = 2.5 or y = -5 is accepted.
bool InBox(engine::Vec2 point) {
  return std::fabs(point.x) <= PuzzleSettings::kHalfWidth &&
         std::fabs(point.y) <= PuzzleSettings::kHalfHeight;
}

void ReadSize(const ContentReader& reader, const char* field, engine::Vec2& out) {
  reader.Read(field, out);
  // Smaller than this, a piece is under a finger's width at 1080 x 1920.
  if (out.x < 0.5f || out.y < 0.5f || out.x > 5.0f || out.y > 8.0f)
    reader.Fail(field, "must be 0.5 to 5 wide and 0.5 to 8 high, world units");
}

PuzzleSettings::Piece ReadPiece(const ContentReader& item, const PuzzleSettings& puzzle) {
  item.RejectUnknown({"picture", "place", "start", "size", "rotation"});
  PuzzleSettings::Piece piece;
  MinigameSettingsReader::RequirePicture(item, "picture", piece.picture);
  for (const char* field : {"place", "start", "size"}) item.Require(field);
  item.Read("place", piece.place);
  item.Read("start", piece.start);
  ReadSize(item, "size", piece.size);
  item.Read("rotation", piece.rotation, -180.0f, 180.0f);
  // A piece outside the box could not be reached, or would be dragged back
  // into it and never reach its place.
  if (!InBox(piece.start)) item.Fail("start", "must lie within x 2.5 and y 5 of the step's place");
  // `place` is relative to the picture's centre, so the two are added before the test. With the
  // picture at (0, 1.2), a place of (0, 4) gives y = 5.2 and is refused.
  if (!InBox(puzzle.picturePosition + piece.place))
    item.Fail("place", "puts the piece outside x 2.5 and y 5 of the step's place");
  return piece;
}

}  // namespace

std::shared_ptr<const PuzzleSettings> PuzzleSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown({"picture", "pictureSize", "picturePosition", "pieces"});
  auto record = std::make_shared<PuzzleSettings>();
  MinigameSettingsReader::RequirePicture(settings, "picture", record->picture);
  ReadSize(settings, "pictureSize", record->pictureSize);
  settings.Read("picturePosition", record->picturePosition);
  if (!InBox(record->picturePosition))
    settings.Fail("picturePosition", "must lie within x 2.5 and y 5 of the step's place");
  settings.Require("pieces");
  // Must follow the reading of picturePosition, which ReadPiece takes from the half-filled record.
  for (const ContentReader& item : settings.ObjectList("pieces"))
    record->pieces.push_back(ReadPiece(item, *record));
  const int count = static_cast<int>(record->pieces.size());
  if (count < kMinPieces || count > kMaxPieces) {
    settings.Fail("pieces", "needs " + std::to_string(kMinPieces) + " to " + std::to_string(kMaxPieces) +
                                " pieces, found " + std::to_string(count));
  }
  return record;
}

}  // namespace Vantor
