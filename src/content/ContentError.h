#pragma once

#include "engine/core/ContentError.h"

namespace Vantor {

// A content file the game cannot run with: the engine's content error, which
// names the file and the field so a designer can fix the data without reading
// code; the game refuses to start.
using ContentError = engine::ContentError;

}  // namespace Vantor
