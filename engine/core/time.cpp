#include "engine/core/time.h"

namespace engine {

Time::State Time::s_{};

}  // namespace engine
