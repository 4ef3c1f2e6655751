#pragma once
// Screen capture: the next drawn frame as a texture, for a RawImage to show (a frozen picture of
// the scene behind a menu, a photo in a minigame).
//
//   ScreenCapture::Capture([raw = Ref<RawImage>(img)](std::shared_ptr<Texture> shot) {
//     if (raw) raw->texture = shot;
//   });
//
// The callback runs at the end of this frame's drawing (frame step 12); in headless runs the
// frame is drawn offscreen just for it. The texture holds the whole screen, UI included.
// CaptureInto does the common case: fill a RawImage.

#include <functional>
#include <memory>

namespace engine {

class Texture;
class RawImage;

class ScreenCapture {
 public:
  static void Capture(std::function<void(std::shared_ptr<Texture>)> done);
  static void CaptureInto(RawImage* image);
};

}  // namespace engine
