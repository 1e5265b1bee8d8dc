#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// A parameter value as analytics SDKs take them.
using SdkValue = std::variant<std::string, int, float, bool>;
// Named parameters in the order they were given.
using SdkParameters = std::vector<std::pair<std::string, SdkValue>>;

}  // namespace platform
