/*
 * Turns an authored step into a checked record. Read rejects unknown fields first, then fills one
 * new record: the recipe and the three pictures are required, while absent colours leave the
 * record's default order in place. Failed checks go through Fail, and the code after a check
 * relies on not being reached when it fails, since it indexes what was just checked.
 */
#include "minigames/analyse_dna/AnalyseDNASettings.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/MinigameSettingsReader.h"

namespace Vantor {

namespace {

constexpr const char* kRecipe = "recipe";
constexpr const char* kColorsField = "colors";
constexpr const char* kSample = "sample";
constexpr const char* kDna = "dna";
constexpr const char* kFace = "face";

std::string Fraction(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

void ReadRecipe(const ContentReader& settings, AnalyseDNASettings& record) {
  settings.Require(kRecipe);
  std::vector<float> recipe;
  settings.Read(kRecipe, recipe);
  if (recipe.size() != 3)
    settings.Fail(kRecipe, "expected 3 heights, found " + std::to_string(recipe.size()));
  if (recipe[0] < AnalyseDNASettings::kMinFirstTop)
    settings.Fail(kRecipe, "the first line sits at least 0.15 up the tube, found " + Fraction(recipe[0]));
  for (std::size_t i = 1; i < 3; ++i) {
    // The small tolerance absorbs float rounding: 0.4 minus 0.3 comes out just under 0.1 in float
    // and would otherwise be refused. Heights that stay level or fall also fail here, so the
    // recipe is increasing.
    if (recipe[i] - recipe[i - 1] < AnalyseDNASettings::kMinLayer - 1e-4f)
      settings.Fail(kRecipe, "each line sits at least 0.1 above the one below, found " +
                                 Fraction(recipe[i - 1]) + " then " + Fraction(recipe[i]));
  }
  if (recipe[2] > AnalyseDNASettings::kMaxLastTop)
    settings.Fail(kRecipe, "the last line sits at most 0.85 up the tube, found " + Fraction(recipe[2]));
  std::copy(recipe.begin(), recipe.end(), record.recipe.begin());
}

void ReadColors(const ContentReader& settings, AnalyseDNASettings& record) {
  if (!settings.Has(kColorsField)) return;
  std::vector<std::string> names;
  settings.Read(kColorsField, names);
  const auto& palette = AnalyseDNASettings::kColorNames;
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  // Comparing a sorted copy accepts any order yet catches a missing, repeated or unknown name, and
  // names itself keeps the authored order for the loop below.
  if (names.size() != 3 || sorted != std::vector<std::string>{"blue", "orange", "yellow"})
    settings.Fail(kColorsField, "expected blue, orange and yellow, each once, in the layers' order");
  for (std::size_t i = 0; i < 3; ++i) {
    // The search cannot miss after the check above. Authored orange, blue, yellow gives indices 1,
    // 0, 2.
    record.colors[i] =
        static_cast<int>(std::find(palette.begin(), palette.end(), names[i]) - palette.begin());
  }
}

void RequirePictureIn(const ContentReader& settings, const char* field, const char* folder,
                      std::string& out) {
  MinigameSettingsReader::RequirePicture(settings, field, out);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  if (out.rfind(folder, 0) != 0)
    settings.Fail(field, std::string("a picture of ") + folder + ", found " + out);
}

}  // namespace

std::array<engine::Color, 3> AnalyseDNASettings::LevelColors() const {
  return {kColors[static_cast<std::size_t>(colors[0])], kColors[static_cast<std::size_t>(colors[1])],
          kColors[static_cast<std::size_t>(colors[2])]};
}

std::shared_ptr<const AnalyseDNASettings> AnalyseDNASettings::Read(const ContentReader& settings) {
  settings.RejectUnknown({kRecipe, kColorsField, kSample, kDna, kFace});
  auto record = std::make_shared<AnalyseDNASettings>();
  ReadRecipe(settings, *record);
  ReadColors(settings, *record);
  RequirePictureIn(settings, kSample, "sprites/analyse_dna/", record->sample);
  RequirePictureIn(settings, kDna, "sprites/dna/", record->dna);
  RequirePictureIn(settings, kFace, "sprites/suspects/", record->face);
  return record;
}

}  // namespace Vantor
