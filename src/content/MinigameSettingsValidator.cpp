/*
 * Checks the settings object of a minigame step against a table of the fields its kind accepts.
 * Validate looks up the kind's row, refuses names outside it, then passes the row's specs one by
 * one to ValidateField. Values are read only to prove that they can be read, and are then dropped.
 * The first problem ends the check with an exception.
 */
#include "content/MinigameSettingsValidator.h"

#include <array>

namespace Vantor {

namespace {

using FieldKind = MinigameSettingsValidator::FieldKind;
using FieldSpec = MinigameSettingsValidator::FieldSpec;

// These spellings are compared exactly and also end up in type strings such as "Scan_DNA", so
// renaming one changes the key that finished steps are counted under.
const std::vector<std::string> kSnapfaceTypes = {"Face", "Weapon", "DNA", "Fingerprint"};
const std::vector<std::string> kBrushTypes = {"Fingerprint", "DNA"};
const std::vector<std::string> kScanTypes = {"Fingerprint", "DNA", "Weapon"};
// A lasting empty list, so that SubKinds can return a reference for kinds without sub-kinds.
const std::vector<std::string> kNoSubKinds;

// With the default of -1 the length of a list is not checked; passing 3 demands exactly three
// entries.
FieldSpec Required(std::string name, FieldKind kind, int exactCount = -1) {
  return FieldSpec{std::move(name), kind, true, exactCount, {}};
}

FieldSpec SubKindField(const std::vector<std::string>& choices) {
  return FieldSpec{MinigameSettingsValidator::kSubKindField, FieldKind::Choice, true, -1, choices};
}

// One entry per kind, in MiniGameType order.
const std::array<std::vector<FieldSpec>, kMiniGameTypeCount>& Table() {
  // Rows are found by position alone: Scan has the value 8 and so takes the ninth row. A row moved
  // or left out would give the later kinds each other's fields, so kinds without fields keep an
  // empty row.
  static const std::array<std::vector<FieldSpec>, kMiniGameTypeCount> table = {{
      // Choice: the matching evidence and its owner, and three decoys with theirs.
      {Required("realData", FieldKind::Picture), Required("realSuspect", FieldKind::Picture),
       Required("fakeData", FieldKind::PictureList, 3), Required("fakeSuspects", FieldKind::PictureList, 3)},
      {},                              // Collect
      {},                              // Find
      {},                              // LineUp
      {SubKindField(kSnapfaceTypes)},  // Snapface
      {},                              // Photo
      {},                              // Puzzle
      {SubKindField(kBrushTypes)},     // RevealBrush
      {SubKindField(kScanTypes)},      // Scan
      {},                              // ScanSuspect
      {},                              // Witness
      {},                              // LieDetector
      {},                              // AnalyseDNA
      {},                              // Rotate
      {},                              // DrawBody
  }};
  return table;
}

}  // namespace

const std::vector<FieldSpec>& MinigameSettingsValidator::Fields(MiniGameType kind) {
  // The value is used as an index without a range test, so kind must be a real enumerator.
  return Table()[static_cast<std::size_t>(kind)];
}

const std::vector<std::string>& MinigameSettingsValidator::SubKinds(MiniGameType kind) {
  switch (kind) {
    case MiniGameType::Snapface:
      return kSnapfaceTypes;
    case MiniGameType::RevealBrush:
      return kBrushTypes;
    case MiniGameType::Scan:
      return kScanTypes;
    // A new kind with sub-kinds needs a case here as well as a SubKindField in its table row;
    // nothing ties the two together.
    default:
      return kNoSubKinds;
  }
}

void MinigameSettingsValidator::Validate(MiniGameType kind, const ContentReader& settings) {
  const auto& fields = Fields(kind);
  std::vector<std::string> known;
  for (const auto& spec : fields) known.push_back(spec.name);
  // Runs before the field checks, so a misspelt required field is reported as unknown rather than
  // as missing. For a kind with an empty row, any field is unknown.
  settings.RejectUnknown(known);
  for (const auto& spec : fields) ValidateField(spec, settings);
}

void MinigameSettingsValidator::ValidateField(const FieldSpec& spec, const ContentReader& settings) {
  if (!settings.Has(spec.name)) {
    if (spec.required) settings.Fail(spec.name, "missing required field");
    return;
  }
  // Set only by the list cases, which break out to the length check; the other cases return or
  // throw before it.
  std::size_t count = 0;
  switch (spec.kind) {
    case FieldKind::Bool: {
      bool value = false;
      // The value is thrown away: the read is there for the error it raises on a wrong type.
      settings.Read(spec.name, value);
      return;
    }
    case FieldKind::Int: {
      int value = 0;
      settings.Read(spec.name, value);
      return;
    }
    case FieldKind::Float: {
      float value = 0;
      settings.Read(spec.name, value);
      return;
    }
    case FieldKind::String: {
      std::string value;
      settings.Read(spec.name, value);
      return;
    }
    case FieldKind::Vec2: {
      engine::Vec2 value;
      settings.Read(spec.name, value);
      return;
    }
    case FieldKind::Vec3: {
      engine::Vec3 value;
      settings.Read(spec.name, value);
      return;
    }
    case FieldKind::Picture: {
      std::string value;
      settings.ReadPicture(spec.name, value);
      return;
    }
    case FieldKind::Choice: {
      std::string value;
      settings.Read(spec.name, value);
      for (const auto& choice : spec.choices) {
        if (choice == value) return;
      }
      // Fail throws, and that is what keeps control from running on into the IntList case below.
      settings.Fail(spec.name, "unknown value \"" + value + "\"");
    }
    case FieldKind::IntList: {
      std::vector<int> value;
      settings.Read(spec.name, value);
      count = value.size();
      break;
    }
    case FieldKind::StringList: {
      std::vector<std::string> value;
      settings.Read(spec.name, value);
      count = value.size();
      break;
    }
    case FieldKind::PictureList: {
      std::vector<std::string> value;
      settings.ReadPictureList(spec.name, value);
      count = value.size();
      break;
    }
    // Presence is enough here; the value is not read.
    case FieldKind::Any:
      return;
  }
  // The sign is tested first because -1 cast to std::size_t would be a huge number that no list
  // matches.
  if (spec.exactCount >= 0 && count != static_cast<std::size_t>(spec.exactCount)) {
    settings.Fail(spec.name,
                  "expected " + std::to_string(spec.exactCount) + " entries, found " + std::to_string(count));
  }
}

}  // namespace Vantor
