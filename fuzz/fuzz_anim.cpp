// libFuzzer target for animator controllers and inline text markup (see anim_entry.h).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "fuzz/anim_entry.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  enginefuzz::FeedAnimatorAndMarkup(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
