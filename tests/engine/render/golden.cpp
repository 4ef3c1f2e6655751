/*
 * Saves the drawn frame to the temp folder first, then either writes it as the new reference or
 * loads the stored one and counts the pixels that differ. Both images are converted to RGBA32
 * before PixelAt reads them, so the format of the frame or the PNG does not matter. Failures come
 * back as text in the result, which EXPECT_GOLDEN reports at the caller's line.
 */
#include "tests/engine/render/golden.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

namespace enginetest {

// Needs an RGBA32 surface and a point inside it. Rows are stepped by pitch, which is in bytes and
// can be more than w * 4.
Rgba PixelAt(SDL_Surface* s, int x, int y) {
  const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

GoldenResult CompareGolden(SDL_Surface* frame, const std::string& name, int tolerance, double maxFraction) {
  GoldenResult result;
  if (!frame) {
    result.message = "no frame was drawn";
    return result;
  }
  const std::string reference = std::string(FENNOW_TEST_DATA) + "/golden/" + name + ".png";
  auto outDir = std::filesystem::temp_directory_path() / "fennow-golden";
  std::filesystem::create_directories(outDir);
  const std::string actual = (outDir / (name + ".png")).string();
  IMG_SavePNG(frame, actual.c_str());
  const char* update = std::getenv("FENNOW_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    if (IMG_SavePNG(frame, reference.c_str()) != 0) {
      result.message = "cannot write " + reference;
      return result;
    }
    result.ok = true;
    return result;
  }
  SDL_Surface* loaded = IMG_Load(reference.c_str());
  if (!loaded) {
    result.message = "no reference " + reference + " (make it with FENNOW_UPDATE_GOLDEN=1); drawn frame: " + actual;
    return result;
  }
  SDL_Surface* ref = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  SDL_Surface* got = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGBA32, 0);
  if (ref->w != got->w || ref->h != got->h) {
    result.message = "size " + std::to_string(got->w) + "x" + std::to_string(got->h) + " but the reference is " +
                     std::to_string(ref->w) + "x" + std::to_string(ref->h);
  } else {
    long differing = 0;
    for (int y = 0; y < ref->h; ++y)
      for (int x = 0; x < ref->w; ++x) {
        Rgba a = PixelAt(ref, x, y), b = PixelAt(got, x, y);
        // Strictly greater: with the default tolerance of 24 a channel off by 24 still matches.
        if (std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance || std::abs(a.b - b.b) > tolerance)
          ++differing;
      }
    // At 320 x 180 there are 57600 pixels, so the default limit of 0.01 lets 576 of them differ.
    double fraction = static_cast<double>(differing) / (static_cast<double>(ref->w) * ref->h);
    result.ok = fraction <= maxFraction;
    if (!result.ok)
      result.message = name + ": " + std::to_string(differing) + " pixels differ (" + std::to_string(fraction * 100) +
                       "%); drawn frame: " + actual;
  }
  SDL_FreeSurface(ref);
  SDL_FreeSurface(got);
  return result;
}

}  // namespace enginetest
