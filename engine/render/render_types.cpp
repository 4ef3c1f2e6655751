/*
 * Turns scene-file data into drawing and UI components and back. RegisterRenderTypes binds names
 * used in the data to C++ members and methods, and the FieldCodec functions convert the values
 * with a form of their own: sprites, materials and rectangles. The readers share one rule: a value
 * of the wrong overall type is reported through the DataReader and the target keeps what it had. A
 * sprite path that leads nowhere is milder, giving a warning and a null sprite. The name strings
 * belong to the scene format, so changing one affects the files that use it.
 */
#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/letterbox.h"
#include "engine/render/light2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_fields.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/asset_path.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/virtual_joystick.h"

namespace engine {

// Null in the data clears the sprite, while a number, list or object is a type error and leaves
// out untouched. A string is first resolved to a file by FindAsset, then loaded through
// SpriteCache.
void FieldCodec<std::shared_ptr<Sprite>>::Read(const DataReader& in, std::shared_ptr<Sprite>& out) {
  if (in.IsNull()) {
    out = nullptr;
    return;
  }
  if (!in.IsString()) return in.TypeError("a sprite path");
  std::string found;
  const std::string written(in.GetString());
  // A picture that is missing or damaged never keeps a scene from loading: it draws nothing.
  // (The data linter fails on these warnings, so the shipped scenes have none.)
  if (!scene_detail::FindAsset(written, SpriteAsset::kFolder, SpriteAsset::kExtensions, &found)) {
    Log::Warning(in.Where() + ": no sprite at '" + written + "'; it draws nothing");
    out = nullptr;
    return;
  }
  auto sprite = SpriteCache::Load(found);
  if (!sprite) Log::Warning(in.Where() + ": the sprite '" + written + "' cannot be read; it draws nothing");
  // Assigned even when the load failed: out becomes null, so a sprite it held before does not stay
  // on show in place of the one named.
  out = std::move(sprite);
}

// A null sprite is written as null, which Read turns back into no sprite.
void FieldCodec<std::shared_ptr<Sprite>>::Write(const std::shared_ptr<Sprite>& sprite, DataWriter& w) {
  if (!sprite) return w.Null();
  // Written as the scene files write it: a path under the asset folder.
  const std::string root = Files::AssetRoot() + "/";
  const std::string& name = sprite->name();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  // With the root "assets/", the name "assets/sprites/a.svg" is written as "sprites/a.svg"; a name
  // outside the root is written whole.
  w.String(name.rfind(root, 0) == 0 ? name.substr(root.size()) : name);
}

// A string replaces the whole material with the named preset. An object is built up in the local
// m, so out changes in one step at the end or not at all.
void FieldCodec<Material>::Read(const DataReader& in, Material& out) {
  if (in.IsString()) {
    out = Material::Preset(std::string(in.GetString()));
    return;
  }
  if (!in.IsObject()) return in.TypeError("a material preset name or object");
  Material m;
  // The preset goes in before the member loop because it replaces all of m. Taken in file order, a
  // "preset" written after "color" would wipe out that colour.
  if (DataReader preset = in.Member("preset"); preset.IsPresent()) {
    if (!preset.IsString()) return preset.TypeError("a preset name");
    m = Material::Preset(std::string(preset.GetString()));
  }
  // Goes false when the object's structure is wrong. A bad entry inside "floats" or "keywords"
  // only loses that entry and leaves this true.
  bool ok = true;
  in.ForEachMember([&](std::string_view key, const DataReader& v) {
    // Already handled above. Without this return the key would reach the last branch and every
    // object with a preset would be rejected.
    if (key == "preset") return;
    if (key == "color") {
      FieldCodec<Color>::Read(v, m.color);
    } else if (key == "outlineColor") {
      FieldCodec<Color>::Read(v, m.outlineColor);
    } else if (key == "floats") {
      if (!v.IsObject()) {
        // The return below ends only this callback, not Read, so the flag is what carries the
        // failure to the final check.
        ok = false;
        return v.TypeError("an object of numbers");
      }
      v.ForEachMember([&](std::string_view prop, const DataReader& f) {
        float value = 0;
        // A property whose number cannot be read is not set, so m keeps whatever the preset gave
        // it.
        if (f.ReadFloat(&value)) m.SetFloat(std::string(prop), value);
      });
    } else if (key == "keywords") {
      if (!v.IsArray()) {
        ok = false;
        return v.TypeError("a list of keywords");
      }
      for (std::size_t i = 0; i < v.Size(); ++i) {
        DataReader k = v.At(i);
        if (!k.IsString()) {
          k.TypeError("a keyword");
          // Skips just this entry: ["A", 5, "B"] reports the 5 and still enables A and B.
          continue;
        }
        m.EnableKeyword(std::string(k.GetString()));
      }
    } else {
      // A misspelt key such as "colour" rejects the whole material instead of being passed over in
      // silence.
      ok = false;
      v.Error("unknown material member '" + std::string(key) + "'");
    }
  });
  if (ok) out = std::move(m);
}

// Needs exactly four entries; a shorter or longer list is a type error.
void FieldCodec<Rect>::Read(const DataReader& in, Rect& out) {
  if (!in.IsArray() || in.Size() != 4) return in.TypeError("[x, y, width, height]");
  // Collected here first, so that a bad third number cannot leave out with a new x and y but its
  // old size.
  float v[4];
  for (std::size_t i = 0; i < 4; ++i)
    if (!in.At(i).ReadFloat(&v[i])) return;
  out = {v[0], v[1], v[2], v[3]};
}

void FieldCodec<Rect>::Write(const Rect& r, DataWriter& w) {
  w.BeginArray();
  // The order must match the one Read expects, or a saved rectangle would come back with its
  // values swapped.
  for (float v : {r.x, r.y, r.width, r.height}) w.Number(v);
  w.EndArray();
}

namespace {
// Adds the fields that Button, Toggle and Slider share through Selectable. It is a template
// because each component has its own TypeBuilder<T>, while the member pointers are those of the
// base class.
template <typename T>
void SelectableFields(TypeBuilder<T>& b) {
  b.Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("normalColor", &Selectable::normalColor)
      .Field("highlightedColor", &Selectable::highlightedColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("disabledColor", &Selectable::disabledColor);
}
}  // namespace

// Registers the enums first, then the component types whose fields use them. A new serialised
// member needs a Field line here, and a new enum value needs its name in the matching table.
void RegisterRenderTypes(ComponentRegistry& reg) {
  reg.Enum<Camera::ClearMode>("CameraClearMode",
                              {{"SolidColor", Camera::ClearMode::SolidColor}, {"Nothing", Camera::ClearMode::Nothing}});
  reg.Enum<Light2D::Type>("Light2DType", {{"Global", Light2D::Type::Global}, {"Point", Light2D::Type::Point}});
  reg.Enum<Canvas::RenderMode>("CanvasRenderMode", {{"ScreenSpace", Canvas::RenderMode::ScreenSpace},
                                                    {"WorldSpace", Canvas::RenderMode::WorldSpace}});
  reg.Enum<Image::Type>("ImageType", {{"Auto", Image::Type::Auto},
                                      {"Simple", Image::Type::Simple},
                                      {"Sliced", Image::Type::Sliced},
                                      {"Filled", Image::Type::Filled}});

  // Names and members may differ: "sprite" and "material" are bound to sprite_ and material_. The
  // binding is to the member itself, not to a setter.
  reg.Type<SpriteRenderer>("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite_)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("unlit", &SpriteRenderer::unlit)
      .Field("sortingLayer", &Drawable::sortingLayer)
      .Field("sortingOrder", &Drawable::sortingOrder)
      .Field("material", &SpriteRenderer::material_);
  reg.Type<Camera>("Camera")
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("viewport", &Camera::viewport)
      .Field("depth", &Camera::depth)
      .Field("clearMode", &Camera::clearMode)
      .Field("drawsWorld", &Camera::drawsWorld);
  reg.Type<Letterbox>("Letterbox")
      .Field("targetAspect", &Letterbox::targetAspect)
      .Field("matteColor", &Letterbox::matteColor);
  reg.Type<FollowCamera>("FollowCamera")
      .Field("target", &FollowCamera::target)
      .Field("offset", &FollowCamera::offset)
      .Field("smoothTime", &FollowCamera::smoothTime)
      .Field("followX", &FollowCamera::followX)
      .Field("followY", &FollowCamera::followY)
      .Field("useBounds", &FollowCamera::useBounds)
      .Field("boundsMin", &FollowCamera::boundsMin)
      .Field("boundsMax", &FollowCamera::boundsMax)
      .Method("Snap", &FollowCamera::Snap);
  reg.Type<Light2D>("Light2D")
      .Field("type", &Light2D::type)
      .Field("color", &Light2D::color)
      .Field("intensity", &Light2D::intensity)
      .Field("radius", &Light2D::radius)
      .Field("group", &Light2D::group);
  // Only the settings are listed; the live particles, playing_, playTime_ and carry_ are running
  // state and stay out. A member pointer does not carry default arguments, so Stop is registered
  // as a method with one bool parameter.
  reg.Type<ParticleSystem>("ParticleSystem")
      .Field("sprite", &ParticleSystem::sprite)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("burst", &ParticleSystem::burst)
      .Field("rate", &ParticleSystem::rate)
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("lifetime", &ParticleSystem::lifetime)
      .Field("speedMin", &ParticleSystem::speedMin)
      .Field("speedMax", &ParticleSystem::speedMax)
      .Field("direction", &ParticleSystem::direction)
      .Field("spread", &ParticleSystem::spread)
      .Field("spawnRadius", &ParticleSystem::spawnRadius)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("endSize", &ParticleSystem::endSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("sortingLayer", &Drawable::sortingLayer)
      .Field("sortingOrder", &Drawable::sortingOrder)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Emit", &ParticleSystem::Emit);

  // "sortOrder" and "sortingOrder" are two separate fields: the first is the canvas's own, the
  // second comes from Drawable.
  reg.Type<Canvas>("Canvas")
      .Field("renderMode", &Canvas::renderMode)
      .Field("sortOrder", &Canvas::sortOrder)
      .Field("scaleWithScreenSize", &Canvas::scaleWithScreenSize)
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("scaleFactor", &Canvas::scaleFactor)
      .Field("lit", &Canvas::lit)
      .Field("sortingLayer", &Drawable::sortingLayer)
      .Field("sortingOrder", &Drawable::sortingOrder);
  reg.Type<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  reg.Type<RectTransform>("RectTransform")
      .Field("size", &RectTransform::size)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchor", &RectTransform::anchor)
      .Field("stretch", &RectTransform::stretch);
  reg.Type<Image>("Image")
      .Field("sprite", &Image::sprite)
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Field("type", &Image::type)
      .Field("fillAmount", &Image::fillAmount)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("material", &Image::material)
      .Method("SetNativeSize", &Image::SetNativeSize);
  // The texture is not a field here; it is set at run time, for example by
  // ScreenCapture::CaptureInto.
  reg.Type<RawImage>("RawImage")
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Field("uvRect", &RawImage::uvRect);
  // The builder is kept in a variable so that SelectableFields can add the shared fields before
  // the component's own are chained on. Toggle and Slider follow the same pattern.
  auto button = reg.Type<Button>("Button");
  SelectableFields(button);
  button.Field("onClick", &Button::onClick).Method("Press", &Button::Press);
  auto toggle = reg.Type<Toggle>("Toggle");
  SelectableFields(toggle);
  // "graphic" is the toggle's own member, distinct from the "targetGraphic" that SelectableFields
  // has just added.
  toggle.Field("isOn", &Toggle::isOn).Field("graphic", &Toggle::graphic);
  auto slider = reg.Type<Slider>("Slider");
  SelectableFields(slider);
  slider.Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value_)
      .Field("fill", &Slider::fill)
      .Field("handle", &Slider::handle);
  reg.Type<VirtualJoystick>("VirtualJoystick")
      .Field("handle", &VirtualJoystick::handle)
      .Field("handleRange", &VirtualJoystick::handleRange)
      .Field("deadZone", &VirtualJoystick::deadZone)
      .Method("Release", &VirtualJoystick::Release);
}

}  // namespace engine
