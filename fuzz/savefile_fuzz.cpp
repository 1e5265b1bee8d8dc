// The save-file reader on outside bytes: first the remoting string framing,
// then the JSON record inside it. Neither layer may crash, hang or read out of
// bounds; anything it accepts must write back to bytes it reads the same way.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/SaveFileError.h"
#include "data/SaveFileFormat.h"
#include "data/SavedDatas.h"
#include "engine/core/Log.h"

// The fuzzer runs without the engine: log lines from the reader are dropped.
namespace engine {
void Log::Info(std::string_view) {}
void Log::Warning(std::string_view) {}
void Log::Error(std::string_view) {}
}  // namespace engine

namespace {

void CheckRoundTrip(const Vantor::SavedDatas& record) {
  const std::string bytes = Vantor::SavedDatas::ToFileBytes(record);
  if (!(Vantor::SavedDatas::FromFileBytes(bytes) == record)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // Whole file: framing and JSON.
  try {
    Vantor::SavedDatas record = Vantor::SavedDatas::FromFileBytes(input);
    record.UpdateSaveDatas(4, 4, 4);
    CheckRoundTrip(record);
  } catch (const Vantor::SaveFileError&) {
  }
  // The same bytes as the inner text, so the JSON layer is reached directly.
  try {
    CheckRoundTrip(Vantor::SavedDatas::FromJson(input));
  } catch (const Vantor::SaveFileError&) {
  }
  return 0;
}
