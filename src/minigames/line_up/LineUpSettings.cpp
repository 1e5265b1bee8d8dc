/*
 * Turns the authored settings of a line-up step into a shared read-only record, checking each
 * field as it is read. The suspects come first because their number sets the range allowed for the
 * culprit.
 */
#include "minigames/line_up/LineUpSettings.h"

#include <algorithm>

namespace Vantor {

namespace {

void RequireCount(const ContentReader& settings, const char* field, std::size_t found, std::size_t min,
                  std::size_t max) {
  if (found >= min && found <= max) return;
  settings.Fail(field, "expected " + std::to_string(min) + " to " + std::to_string(max) + " entries, found " +
                           std::to_string(found));
}

}  // namespace

std::shared_ptr<const LineUpSettings> LineUpSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown({"suspects", "culprit", "clues"});
  auto record = std::make_shared<LineUpSettings>();
  settings.Require("suspects");
  settings.ReadPictureList("suspects", record->suspects);
  RequireCount(settings, "suspects", record->suspects.size(), kMinSuspects, kMaxSuspects);
  // Each picture is searched for among those before it, so the later of two equal entries is
  // reported: with a, b, a, index 2 finds its match at 0 and the error names suspects[2].
  for (std::size_t i = 1; i < record->suspects.size(); ++i) {
    const auto begin = record->suspects.begin();
    if (std::find(begin, begin + static_cast<std::ptrdiff_t>(i), record->suspects[i]) !=
        begin + static_cast<std::ptrdiff_t>(i))
      settings.Fail("suspects[" + std::to_string(i) + "]",
                    "\"" + record->suspects[i] + "\" stands in the line-up twice");
  }
  settings.Require("culprit");
  // With 4 suspects the accepted range is 0 to 3.
  settings.Read("culprit", record->culprit, 0, static_cast<int>(record->suspects.size()) - 1);
  settings.Require("clues");
  settings.ReadPictureList("clues", record->clues);
  RequireCount(settings, "clues", record->clues.size(), kMinClues, kMaxClues);
  return record;
}

}  // namespace Vantor
