#pragma once

#include <string>

#include "services/data/JSON.h"

namespace Orlumi::Libs::JSON {

// A record that is stored as a JSON object.
class JSONBasedClass {
 public:
  virtual ~JSONBasedClass() = default;
  virtual JSONNode ToJSON() const = 0;
  // Loads the record; members that are missing or of the wrong type keep their defaults.
  virtual void Init(const JSONNode& object) = 0;
  // The same for a record kept in a dictionary under `id`.
  virtual void Init(const JSONNode& object, const std::string& id) {
    (void)id;
    Init(object);
  }
  std::string ToString() const { return JSON::ToText(ToJSON()); }
};

}  // namespace Orlumi::Libs::JSON
