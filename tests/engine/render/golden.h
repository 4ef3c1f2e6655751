#pragma once
// Golden images: a frame drawn headless with the software renderer, compared with a reference
// PNG under tests/data/golden/. Run with FENNOW_UPDATE_GOLDEN=1 to write the references instead
// (see tests/data/golden/README.md). Every comparison also leaves the drawn frame at
// $TMPDIR/fennow-golden/<name>.png for a look.

#include <gtest/gtest.h>

#include <string>

struct SDL_Surface;

namespace enginetest {

struct GoldenResult {
  bool ok = false;
  std::string message;
};

// Compares the surface with tests/data/golden/<name>.png: a pixel differs when any channel is
// off by more than channelTolerance; the image passes when at most maxDifferentFraction of the
// pixels differ.
GoldenResult CompareGolden(SDL_Surface* frame, const std::string& name, int channelTolerance = 24,
                           double maxDifferentFraction = 0.01);

// Reads one pixel (RGBA) of an RGBA32 surface.
struct Rgba {
  int r, g, b, a;
};
Rgba PixelAt(SDL_Surface* s, int x, int y);

}  // namespace enginetest

#define EXPECT_GOLDEN(surface, name)                                      \
  do {                                                                    \
    auto golden_result_ = ::enginetest::CompareGolden((surface), (name)); \
    EXPECT_TRUE(golden_result_.ok) << golden_result_.message;             \
  } while (0)
