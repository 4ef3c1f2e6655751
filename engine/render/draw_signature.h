#pragma once
// A running hash of what a frame would show, so the window can skip drawing a frame that would
// look exactly like the last one (a still scene then costs almost nothing). Drawables add what
// they draw from; the default (Drawable::DrawSignature) changes every frame, which is always safe.

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/math.h"

namespace engine {

struct DrawSignature {
  std::uint64_t value = 1469598103934665603ull;

  void Bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
      value ^= p[i];
      value *= 1099511628211ull;
    }
  }
  template <typename T>
  void Add(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    Bytes(&v, sizeof v);
  }
  void Add(const std::string& s) {
    Bytes(s.data(), s.size());
    Add(s.size());
  }
};

}  // namespace engine
