#include "engine/core/WallClock.h"

#include <chrono>

namespace engine {

namespace {

// Until the Application installs the real one, the plain system clock.
class SystemUtcClock final : public platform::IClock {
 public:
  std::int64_t UtcNowMs() const override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }
};

const SystemUtcClock g_systemClock;
const platform::IClock* g_clock = &g_systemClock;

}  // namespace

const platform::IClock& WallClock::Get() { return *g_clock; }

void WallClock::Set(const platform::IClock* clock) { g_clock = clock != nullptr ? clock : &g_systemClock; }

}  // namespace engine
