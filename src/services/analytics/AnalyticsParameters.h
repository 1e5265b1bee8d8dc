#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/SdkParameters.h"

namespace Orlumi::Services::ExternalServices::Analytics {

// One parameter of an analytics event.
using AnalyticsValue = platform::SdkValue;

// The named parameters of an event, in the order they were first set (the
// SDK logs show them that way). Setting an existing name replaces its value in
// place.
class AnalyticsParameters {
 public:
  using Entry = std::pair<std::string, AnalyticsValue>;

  AnalyticsParameters() = default;
  AnalyticsParameters(std::initializer_list<Entry> entries);

  void Set(const std::string& name, AnalyticsValue value);
  // Sets only when the name is not present yet; true when it was added.
  bool Add(const std::string& name, AnalyticsValue value);
  bool Has(const std::string& name) const { return Find(name) != nullptr; }
  const AnalyticsValue* Find(const std::string& name) const;
  std::optional<AnalyticsValue> Take(const std::string& name);

  // The same entries, in the form the SDKs take.
  const platform::SdkParameters& Entries() const { return m_entries; }
  std::size_t Size() const { return m_entries.size(); }
  bool Empty() const { return m_entries.empty(); }
  std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
  std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

  // The value as text: strings as they are, numbers in their shortest exact
  // form ("1", "0.5"), booleans "True" / "False".
  static std::string ToText(const AnalyticsValue& value);
  // Integers and floats as a number; text parsed as one; booleans 1 / 0.
  static std::optional<double> ToNumber(const AnalyticsValue& value);

  bool operator==(const AnalyticsParameters&) const = default;

 private:
  std::vector<Entry> m_entries;
};

}  // namespace Orlumi::Services::ExternalServices::Analytics
