#include "fakes/FakeAttributionSdk.h"
