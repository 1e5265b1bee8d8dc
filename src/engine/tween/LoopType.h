#pragma once

namespace engine {

// How a looping tween starts its next loop: from its start again, or by
// playing the previous loop backward.
enum class LoopType { Restart, Yoyo };

}  // namespace engine
