// The JSON model on outside text: parsing never throws or crashes, and what
// it accepts prints to text that parses back to the same tree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "services/data/CachedData.h"
#include "services/data/JSON.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Orlumi::Libs::JSON::JSON;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (auto node = JSON::Parse(text)) {
    const std::string printed = JSON::ToText(*node);
    auto again = JSON::Parse(printed);
    if (!again) std::abort();
    // Invalid UTF-8 is replaced when printed, so only the printed form is stable.
    if (JSON::ToText(*again) != printed) std::abort();
    JSON::Member(*node, "data");
  }
  if (auto entry = Orlumi::Services::DevTools::Cache::CachedData::FromStored(text)) {
    if (!entry->Data() || !entry->Data()->is_array()) std::abort();
    auto back = Orlumi::Services::DevTools::Cache::CachedData::FromStored(entry->ToString());
    if (!back || back->Lifetime() != entry->Lifetime()) std::abort();
  }
  return 0;
}
