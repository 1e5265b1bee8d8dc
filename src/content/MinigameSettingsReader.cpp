/*
 * Reads settings fields that must be present, and reports a bad value against the field's name so
 * that the author can find it.
 */
#include "content/MinigameSettingsReader.h"

#include <algorithm>

namespace Vantor {

std::string MinigameSettingsReader::ReadSubKind(const ContentReader& settings,
                                                const std::vector<std::string>& subKinds) {
  settings.Require(kSubKindField);
  std::string value;
  settings.Read(kSubKindField, value);
  // The match is exact, including case. An empty subKinds list accepts no value at all.
  if (std::find(subKinds.begin(), subKinds.end(), value) == subKinds.end())
    settings.Fail(kSubKindField, "unknown value \"" + value + "\"");
  return value;
}

void MinigameSettingsReader::RequirePicture(const ContentReader& settings, std::string_view field,
                                            std::string& out) {
  settings.Require(field);
  settings.ReadPicture(field, out);
}

void MinigameSettingsReader::RequirePictures(const ContentReader& settings, std::string_view field,
                                             std::size_t count, std::vector<std::string>& out) {
  settings.Require(field);
  settings.ReadPictureList(field, out);
  // Checked after the read, because the length is known only then: with count 3, two pictures give
  // "expected 3 entries, found 2".
  if (out.size() != count) {
    settings.Fail(field,
                  "expected " + std::to_string(count) + " entries, found " + std::to_string(out.size()));
  }
}

}  // namespace Vantor
