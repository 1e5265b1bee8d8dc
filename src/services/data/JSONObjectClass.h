#pragma once

#include "services/data/JSONBasedClass.h"

namespace Orlumi::Libs::JSON {

// The plain record: one JSON object, kept as it is.
class JSONObjectClass : public JSONBasedClass {
 public:
  JSONNode Data = JSONNode::object();

  JSONNode ToJSON() const override { return Data; }
  void Init(const JSONNode& object) override { Data = object.is_object() ? object : JSONNode::object(); }
};

}  // namespace Orlumi::Libs::JSON
