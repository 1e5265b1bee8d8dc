#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "services/data/JSONBasedClass.h"

namespace Orlumi::Services::DevTools::Cache {

using Libs::JSON::JSONNode;

// One data-cache entry: an array, when it was written and how long it stays
// valid. Stored as {"data": [...], "lifetime": ms, "date": ms since 1970}.
class CachedData : public Libs::JSON::JSONBasedClass {
 public:
  CachedData() = default;
  CachedData(JSONNode data, std::int64_t lifetimeMs, double dateMs);

  // The entry's stored form, or none when it is not one (not JSON, members
  // missing or of the wrong type, data that is no array). Without "data"
  // (or with null) it is an entry that holds nothing, which is never valid.
  static std::optional<CachedData> FromStored(std::string_view text);

  JSONNode ToJSON() const override;
  void Init(const JSONNode& object) override;

  // Holds data and, unless it never expires, is younger than its lifetime.
  bool IsValid(double nowMs) const;

  const std::optional<JSONNode>& Data() const { return m_data; }
  std::int64_t Lifetime() const { return m_lifetime; }
  double Date() const { return m_date; }
  bool FromCache() const { return m_fromCache; }

 private:
  std::optional<JSONNode> m_data;
  std::int64_t m_lifetime = -1;
  double m_date = 0.0;
  bool m_fromCache = false;
};

}  // namespace Orlumi::Services::DevTools::Cache
