/*
 * Stores event parameters as a short list searched from the front, and converts single values to
 * text or numbers. Set and Add both look for the name before appending, which keeps names unique,
 * so Find and Take can stop at the first match.
 */
#include "services/analytics/AnalyticsParameters.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Orlumi::Services::ExternalServices::Analytics {

// Going through Set lets a repeated name take its last value at its first position: a=1, b=2, a=3
// becomes a=3, b=2.
AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries) {
  for (const auto& [name, value] : entries) Set(name, value);
}

void AnalyticsParameters::Set(const std::string& name, AnalyticsValue value) {
  for (auto& entry : m_entries) {
    if (entry.first == name) {
      entry.second = std::move(value);
      return;
    }
  }
  m_entries.emplace_back(name, std::move(value));
}

bool AnalyticsParameters::Add(const std::string& name, AnalyticsValue value) {
  if (Has(name)) return false;
  m_entries.emplace_back(name, std::move(value));
  return true;
}

const AnalyticsValue* AnalyticsParameters::Find(const std::string& name) const {
  for (const auto& entry : m_entries) {
    if (entry.first == name) return &entry.second;
  }
  return nullptr;
}

std::optional<AnalyticsValue> AnalyticsParameters::Take(const std::string& name) {
  auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == name; });
  if (it == m_entries.end()) return std::nullopt;
  // The value is moved out before erase destroys the entry. Erasing keeps the order of the rest
  // but invalidates pointers got earlier from Find to this or later entries.
  AnalyticsValue value = std::move(it->second);
  m_entries.erase(it);
  return value;
}

std::string AnalyticsParameters::ToText(const AnalyticsValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  const float real = std::get<float>(value);
  char buffer[64];
  // The shortest form may be scientific: 0.5 gives "0.5", but 100000 gives "1e+05". The buffer is
  // larger than the shortest text of a float, so the error code needs no check.
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), real);
  return std::string(buffer, result.ptr);
}

std::optional<double> AnalyticsParameters::ToNumber(const AnalyticsValue& value) {
  if (const auto* number = std::get_if<int>(&value)) return *number;
  if (const auto* real = std::get_if<float>(&value)) return *real;
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1.0 : 0.0;
  const auto& text = std::get<std::string>(value);
  double parsed = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The whole text must be one finite number: "12.5" gives 12.5, while "12abc", " 12", "+12",
  // "inf" and an empty text give none.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(parsed)) {
    return std::nullopt;
  }
  return parsed;
}

}  // namespace Orlumi::Services::ExternalServices::Analytics
