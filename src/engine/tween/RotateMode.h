#pragma once

namespace engine {

// Fast turns the shortest way to the end rotation; FastBeyond360 turns through
// the Euler angles as given, so 0 -> 720 on z spins twice.
enum class RotateMode { Fast, FastBeyond360 };

}  // namespace engine
