// One libFuzzer target: FENNOW_FUZZ_HEADER names the entry header and FENNOW_FUZZ_FEED the
// function that takes the bytes (fuzz/CMakeLists.txt sets both per target).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include FENNOW_FUZZ_HEADER

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)FENNOW_FUZZ_FEED(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
