// The content reader on outside bytes (a content folder given with
// --assets-dir): parsing and every typed read must refuse bad input with a
// ContentError, never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/core/ContentReader.h"
#include "engine/i18n/TermTable.h"

namespace {

// Reads every member as every kind, and walks into objects and lists of objects.
void ReadEverything(const engine::ContentReader& reader, int depth) {
  if (depth > 8) return;
  for (const std::string& name : reader.Names()) {
    const auto attempt = [](const auto& read) {
      try {
        read();
      } catch (const engine::ContentError&) {
      }
    };
    bool flag = false;
    int number = 0;
    std::uint64_t count = 0;
    float real = 0.0f;
    std::string text;
    engine::Vec2 spot;
    engine::Vec3 corner;
    std::vector<int> ids;
    std::vector<float> values;
    std::vector<std::string> texts;
    attempt([&] { reader.Read(name, flag); });
    attempt([&] { reader.Read(name, number); });
    attempt([&] { reader.Read(name, number, -5, 5); });
    attempt([&] { reader.Read(name, count); });
    attempt([&] { reader.Read(name, real); });
    attempt([&] { reader.Read(name, real, 0.0f, 1.0f); });
    attempt([&] { reader.Read(name, text); });
    attempt([&] { reader.Read(name, spot); });
    attempt([&] { reader.Read(name, corner); });
    attempt([&] { reader.Read(name, ids); });
    attempt([&] { reader.Read(name, values); });
    attempt([&] { reader.Read(name, texts); });
    attempt([&] { reader.ReadPicture(name, text); });
    attempt([&] { reader.ReadPictureList(name, texts); });
    attempt([&] { reader.ReadFile(name, text); });
    attempt([&] { ReadEverything(reader.Object(name), depth + 1); });
    attempt([&] {
      for (const auto& item : reader.ObjectList(name)) ReadEverything(item, depth + 1);
    });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  try {
    const nlohmann::json root = engine::ContentReader::ParseText(input, "fuzz.json");
    // No assets folder: picture and file reads check paths, then find nothing.
    ReadEverything(engine::ContentReader(root, "fuzz.json", "", "/nonexistent-casefile-assets"), 0);
  } catch (const engine::ContentError&) {
  }
  try {
    engine::TermTable::Parse(input, "fuzz.json");
  } catch (const engine::ContentError&) {
  }
  return 0;
}
