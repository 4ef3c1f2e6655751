// libFuzzer target for the script loader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "fuzz/input_entry.h"

// libFuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  return 0;
}

// The bytes have no terminating null, so the view carries their size; a failed check inside the
// feed aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fennow::fuzz::FeedScript(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
