/*
 * Appends each requested impact to the public list, oldest first.
 */
#include "fakes/RecordingHaptics.h"

namespace fakes {

void RecordingHaptics::Play(platform::HapticImpact impact) { pulses.push_back(impact); }

}  // namespace fakes
