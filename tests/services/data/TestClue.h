#pragma once

#include <string>

#include "services/data/JSON.h"
#include "services/data/JSONBasedClass.h"

namespace servicestest {

// A small record as game code writes them: members read with defaults, so a
// string where a number belongs makes the JSON model throw, and an id for
// records kept in dictionaries. A fractional weight keeps the default: turning
// a stored 1e300 into an int would be undefined.
class TestClue : public Orlumi::Libs::JSON::JSONBasedClass {
 public:
  using JSONNode = Orlumi::Libs::JSON::JSONNode;

  TestClue() = default;
  TestClue(std::string name, int weight, std::string id = "")
      : Id(std::move(id)), Name(std::move(name)), Weight(weight) {}

  std::string Id;
  std::string Name;
  int Weight = 0;

  JSONNode ToJSON() const override { return JSONNode{{"name", Name}, {"weight", Weight}}; }
  void Init(const JSONNode& object) override {
    Name = object.value("name", std::string());
    if (!Orlumi::Libs::JSON::JSON::Member(object, "weight").is_number_float())
      Weight = object.value("weight", 0);
  }
  void Init(const JSONNode& object, const std::string& id) override {
    Init(object);
    Id = id;
  }

  bool operator==(const TestClue& other) const {
    return Id == other.Id && Name == other.Name && Weight == other.Weight;
  }
};

}  // namespace servicestest
