/*
 * Hands capture requests on to Graphics.
 */
#include "engine/render/screen_capture.h"

#include "engine/object/handle.h"
#include "engine/render/graphics.h"
#include "engine/ui/raw_image.h"

namespace engine {

void ScreenCapture::Capture(std::function<void(std::shared_ptr<Texture>)> done) {
  Graphics::RequestCapture(std::move(done));
}

void ScreenCapture::CaptureInto(RawImage* image) {
  // The image may be gone before the frame is drawn, so the callback holds a Ref and drops the
  // picture when Get returns null.
  Ref<RawImage> target(image);
  Graphics::RequestCapture([target](std::shared_ptr<Texture> shot) {
    if (RawImage* raw = target.Get()) raw->texture = std::move(shot);
  });
}

}  // namespace engine
