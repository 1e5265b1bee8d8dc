/*
 * Converts a cache entry to and from its stored JSON form and tells whether it is still usable.
 * FromStored checks the members before it builds anything, so the caller gets a complete entry or
 * none, and Init applies the same checks by going through text.
 */
#include "services/data/CachedData.h"

#include <cmath>
#include <utility>

namespace Orlumi::Services::DevTools::Cache {

using Libs::JSON::JSON;

CachedData::CachedData(JSONNode data, std::int64_t lifetimeMs, double dateMs)
    : m_data(std::move(data)), m_lifetime(lifetimeMs), m_date(dateMs) {}

std::optional<CachedData> CachedData::FromStored(std::string_view text) {
  auto parsed = JSON::Parse(text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const JSONNode& lifetime = JSON::Member(*parsed, "lifetime");
  const JSONNode& date = JSON::Member(*parsed, "date");
  // The lifetime must be a whole number; the date may have a fraction.
  if (!lifetime.is_number_integer() || !date.is_number()) return std::nullopt;
  // A lifetime past the signed range would wrap into "never expires".
  if (lifetime.is_number_unsigned() && lifetime.get<std::uint64_t>() > INT64_MAX) return std::nullopt;
  const double dateMs = date.get<double>();
  if (!std::isfinite(dateMs)) return std::nullopt;

  JSONNode data = JSON::Member(*parsed, "data");
  if (data.is_null()) {
    // An entry that holds no data is no broken one: it reads as none and stays.
    CachedData empty;
    empty.m_lifetime = lifetime.get<std::int64_t>();
    empty.m_date = dateMs;
    empty.m_fromCache = true;
    return empty;
  }
  // The data may also be a string that itself contains JSON text.
  if (data.is_string()) {
    auto inner = JSON::Parse(data.get_ref<const std::string&>());
    if (!inner) return std::nullopt;
    data = std::move(*inner);
  }
  // A single object becomes an array of one, the shape readers expect.
  if (data.is_object()) data = JSONNode::array({std::move(data)});
  if (!data.is_array()) return std::nullopt;

  CachedData entry(std::move(data), lifetime.get<std::int64_t>(), dateMs);
  entry.m_fromCache = true;
  return entry;
}

JSONNode CachedData::ToJSON() const {
  JSONNode object = JSONNode::object();
  object["data"] = m_data ? *m_data : JSONNode();
  object["lifetime"] = m_lifetime;
  object["date"] = m_date;
  return object;
}

void CachedData::Init(const JSONNode& object) {
  // If the object is no valid entry, this one stays unchanged.
  if (auto loaded = FromStored(JSON::ToText(object))) *this = std::move(*loaded);
}

bool CachedData::IsValid(double nowMs) const {
  if (!m_data) return false;
  if (m_lifetime < 0) return true;
  // With date 5000 and lifetime 1000 the entry is valid at 5999 and expired at 6000. A lifetime of
  // 0 is already over at the moment of writing.
  return nowMs - m_date < static_cast<double>(m_lifetime);
}

}  // namespace Orlumi::Services::DevTools::Cache
