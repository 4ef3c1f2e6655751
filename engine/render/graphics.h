#pragma once
// Graphics: the frame renderer. It knows every enabled drawable, camera, canvas and light, and
// draws a whole frame into the SDL renderer the platform installs:
//
//   1. the screen is cleared black;
//   2. cameras in order of depth: each clears its viewport, draws the world draw list (sorting
//      layer, sorting order, creation order; world-space canvases take part as one entry), and,
//      when the scene has 2D lights, multiplies a light map over what it drew;
//   3. screen-space canvases by sort order (highest on top);
//   4. pending screen captures read the finished frame.
//
// The platform owns the SDL renderer; headless runs install a software renderer only when a
// frame must actually be drawn (a screenshot or a capture), so headless logic stays fast.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Drawable;
class Camera;
class Canvas;
class Light2D;
class Texture;

struct FrameStats {
  int drawables = 0;  // world draw-list entries considered
  int drawCalls = 0;  // quads sent to SDL
  int cameras = 0;
};

class Graphics {
 public:
  // The renderer everything draws into. Changing it invalidates GPU copies of textures.
  static void SetRenderer(SDL_Renderer* renderer);
  static SDL_Renderer* renderer();
  static bool softwareRenderer();  // SDL's software renderer (its textures are plain memory)
  static unsigned rendererGeneration();

  // The size of the drawing surface in pixels (window or screenshot size).
  static void SetScreenSize(int width, int height);
  static int screenWidth();
  static int screenHeight();

  // Draws one frame into the installed renderer (no present). No renderer: does nothing.
  static void RenderFrame();
  static const FrameStats& lastFrame();
  // Draws into a renderer whose picture stays between frames (the software window): only the
  // rectangles where world drawables changed since the last call, when that is all that changed
  // and covers less than half the screen. Returns those rectangles (screen pixels), or null when
  // it drew the whole frame (always with `whole`, or after a change to cameras, lights, screen
  // canvases or the screen). A clipped scaled copy lands differently from a whole one, so a
  // rectangle grows to hold every scaled drawable it touches: the picture is the one a whole
  // frame would draw.
  static const std::vector<Rect>* RenderChanged(bool whole = false);
  // A hash of everything the next frame would show (cameras, lights, every drawable through
  // Drawable::AddToSignature, canvases). Equal signatures mean equal pictures, so the window skips
  // drawing a frame whose signature did not change.
  static std::uint64_t FrameSignature();

  // The world draw list in draw order (enabled world drawables; world-space canvases included).
  static std::vector<Drawable*> SortedDrawList();

  // Registration (the components do it themselves).
  static void Register(Drawable* d);
  static void Unregister(Drawable* d);
  static void Register(Camera* c);
  static void Unregister(Camera* c);
  static void Register(Canvas* c);
  static void Unregister(Canvas* c);
  static void Register(Light2D* l);
  static void Unregister(Light2D* l);
  static const std::vector<Camera*>& cameras();
  static const std::vector<Canvas*>& canvases();
  static const std::vector<Light2D*>& lights();
  static std::uint64_t NextCreationIndex();

  // Screen capture: the callback receives the next drawn frame as a texture. Headless platforms
  // draw a frame when a capture is pending.
  static void RequestCapture(std::function<void(std::shared_ptr<Texture>)> done);
  static bool CapturePending();

  // Draws one frame into an offscreen software surface of the given size (the headless path) and
  // returns it; the surface belongs to Graphics and stays valid until the next call. The
  // offscreen renderer stays installed (textures keep their uploaded copies between calls).
  static SDL_Surface* RenderOffscreen(int width, int height);
  // Forgets the offscreen renderer (and uninstalls it if installed).
  static void ReleaseOffscreen();

  // Reads the current contents of the renderer into a new RGBA surface (caller frees).
  static SDL_Surface* ReadPixels();
};

}  // namespace engine
