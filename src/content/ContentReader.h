#pragma once

#include "engine/core/ContentReader.h"

namespace Vantor {

// The game reads its content with the engine's reader, so case files, tuning,
// term tables and animations all follow one set of rules.
using ContentReader = engine::ContentReader;

}  // namespace Vantor
