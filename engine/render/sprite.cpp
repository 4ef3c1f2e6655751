#include "engine/render/sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/files.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/render/raster_queue.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kMaxRasterSide = Sprite::kMaxTextureSide;
constexpr int kMaxTiledSide = 16384;  // a layer four screens wide at twice the design size
constexpr int kBucketsPerOctave = 4;
constexpr float kBucketHysteresis = 0.75f;  // in buckets: stay until the zoom moves this far
constexpr std::size_t kMaxBuckets = 3;

bool EndsWith(const std::string& s, const std::string& suffix) {
  if (s.size() < suffix.size()) return false;
  return std::equal(suffix.rbegin(), suffix.rend(), s.rbegin(),
                    [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

std::string MetaPathFor(const std::string& path) {
  auto dot = path.find_last_of('.');
  auto slash = path.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ".meta.json";
  return path.substr(0, dot) + ".meta.json";
}

// The width and height written on the <svg> element ("200", "200px"); false when either is
// missing or in other units, and the size must come from rasterising.
bool SvgDeclaredSize(const std::string& svg, Vec2* size) {
  auto open = svg.find("<svg");
  if (open == std::string::npos) return false;
  auto close = svg.find('>', open);
  if (close == std::string::npos) return false;
  const std::string tag = svg.substr(open, close - open);
  auto attribute = [&](const char* name, float* out) {
    const std::string key = std::string(" ") + name + "=\"";
    auto at = tag.find(key);
    if (at == std::string::npos) return false;
    const char* p = tag.c_str() + at + key.size();
    char* end = nullptr;
    float v = std::strtof(p, &end);
    if (end == p || v <= 0 || v > 100000) return false;
    if (*end != '"' && std::strncmp(end, "px\"", 3) != 0) return false;
    *out = v;
    return true;
  };
  return attribute("width", &size->x) && attribute("height", &size->y);
}

}  // namespace

SpriteMeta Sprite::ParseMeta(const std::string& text, const std::string& where) {
  SpriteMeta meta;
  JsonReader in(where);
  const JsonValue root = in.Parse(text, JsonLimits{kMaxMetaBytes, 8}) ? in.RootObject() : JsonValue();
  // Reads n numbers of an array; a number beyond float range is an error (from the reader).
  auto numbers = [](const JsonValue& v, std::size_t n, float* out) {
    if (!v.IsArray() || v.Size() != n) return false;
    for (std::size_t i = 0; i < n; ++i)
      if (!v.At(i).IsNumber()) return false;
    for (std::size_t i = 0; i < n; ++i)
      if (!v.At(i).ReadFloat(&out[i])) return false;
    return true;
  };
  // A wrong shape is a warning, unless the reader already gave an error for that member.
  auto warn = [&in](const JsonValue& v, const char* message) {
    if (in.Errors().empty() || in.Errors().back().rfind(v.Where(), 0) != 0)
      Log::Warning("[Sprite] " + v.Describe(message));
  };
  if (const JsonValue v = root.Member("pivot"); v.IsPresent()) {
    float p[2];
    if (numbers(v, 2, p)) meta.pivot = {p[0], p[1]};
    else warn(v, "pivot must be [x, y]");
  }
  if (const JsonValue v = root.Member("pixelsPerUnit"); v.IsPresent()) {
    float ppu = 0;
    if (v.IsNumber() && v.ReadFloat(&ppu) && ppu > 0) meta.pixelsPerUnit = ppu;
    else warn(v, "pixelsPerUnit must be a positive number");
  }
  if (const JsonValue v = root.Member("border"); v.IsPresent()) {
    float b[4];
    if (numbers(v, 4, b) && b[0] >= 0 && b[1] >= 0 && b[2] >= 0 && b[3] >= 0)
      for (std::size_t i = 0; i < 4; ++i) meta.border[i] = b[i];
    else warn(v, "border must be [left, bottom, right, top], not negative");
  }
  if (in.HasErrors()) Log::Error("[Sprite] " + in.Summary() + "; using the default metadata for it");
  return meta;
}

std::shared_ptr<Sprite> Sprite::LoadFile(const std::string& path) {
  auto bytes = Files::ReadText(path);
  if (!bytes || bytes->empty()) {
    Log::Warning("[Sprite] cannot read " + path + "; it draws nothing");
    return nullptr;
  }
  std::shared_ptr<Sprite> s(new Sprite());
  s->name_ = path;
  const std::string metaPath = MetaPathFor(path);
  if (Files::Exists(metaPath)) {
    if (auto metaText = Files::ReadText(metaPath, kMaxMetaBytes)) s->meta_ = ParseMeta(*metaText, metaPath);
    else
      Log::Error("[Sprite] " + metaPath + ": cannot be read or is larger than " + JsonReader::SizeText(kMaxMetaBytes));
  }

  if (EndsWith(path, ".svg") && SvgDeclaredSize(*bytes, &s->imageSize_)) {
    // Rasterised when first shown, at the size it is shown: loading a scene's sprites never
    // holds their full-size images all at once.
    s->svg_ = std::move(*bytes);
    return s;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  SDL_Surface* natural = IMG_Load_RW(rw, 1);
  if (!natural) {
    Log::Warning("[Sprite] cannot decode " + path + " (" + IMG_GetError() + "); it draws nothing");
    return nullptr;
  }
  s->imageSize_ = {static_cast<float>(natural->w), static_cast<float>(natural->h)};
  if (EndsWith(path, ".svg")) {
    s->svg_ = std::move(*bytes);
    // The natural size is bucket 0 (one image unit per pixel): keep it.
    s->buckets_[0] = Texture::FromSurface(natural, path);
    s->rasterCount_ = 1;
  } else {
    s->raster_ = Texture::FromSurface(natural, path);
  }
  return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, SpriteMeta meta, std::string name) {
  if (!texture) return nullptr;
  std::shared_ptr<Sprite> s(new Sprite());
  s->name_ = name.empty() ? texture->name() : std::move(name);
  s->meta_ = meta;
  s->imageSize_ = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  s->raster_ = std::move(texture);
  return s;
}

Sprite::~Sprite() {
  // Rasterising still under way finishes first; what it made and nobody took is freed.
  for (Prepared& p : prepared_)
    if (p.job.valid())
      if (SDL_Surface* surface = p.job.get()) SDL_FreeSurface(surface);
}

SDL_Surface* Sprite::RasteriseSvg(const std::string& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return surface;
}

void Sprite::RasterSize(int bucket, int maxSide, int* w, int* h) const {
  const float scale = std::exp2(static_cast<float>(bucket) / kBucketsPerOctave);
  *w = std::clamp(static_cast<int>(std::lround(imageSize_.x * scale)), 1, maxSide);
  *h = std::clamp(static_cast<int>(std::lround(imageSize_.y * scale)), 1, maxSide);
}

SDL_Surface* Sprite::RasteriseNow(int bucket, int maxSide) {
  int w = 0, h = 0;
  RasterSize(bucket, maxSide, &w, &h);
  SDL_Surface* surface = nullptr;
  auto it = std::find_if(prepared_.begin(), prepared_.end(),
                         [&](const Prepared& p) { return p.w == w && p.h == h && p.job.valid(); });
  if (it != prepared_.end()) {
    surface = it->job.get();  // made on a worker (waits for it if it is not done yet)
    prepared_.erase(it);
  } else {
    surface = RasteriseSvg(svg_, w, h);
  }
  if (!surface) {
    // Once is enough: a damaged picture is not tried again every frame.
    Log::Warning("[Sprite] cannot rasterise " + name_ + " (" + IMG_GetError() + "); it draws nothing");
    unreadable_ = true;
    return nullptr;
  }
  ++rasterCount_;
  return surface;
}

std::shared_ptr<Texture> Sprite::Rasterise(int bucket) {
  SDL_Surface* surface = RasteriseNow(bucket, kMaxRasterSide);
  return surface ? Texture::FromSurface(surface, name_) : nullptr;
}

int Sprite::BucketFor(float screenPixelsPerUnit, int maxSide) const {
  // Image pixels wanted per image unit.
  float imagePixelsPerUnit = std::fabs(screenPixelsPerUnit) / meta_.pixelsPerUnit;
  float exact = imagePixelsPerUnit > 1e-6f ? std::log2(imagePixelsPerUnit) * kBucketsPerOctave : 0.0f;
  // Never rasterise beyond the size limit, which would only cost memory.
  float maxExact =
      std::log2(static_cast<float>(maxSide) / std::max(1.0f, std::max(imageSize_.x, imageSize_.y))) * kBucketsPerOctave;
  return static_cast<int>(std::lround(std::clamp(exact, -4.0f * kBucketsPerOctave, std::max(0.0f, maxExact))));
}

void Sprite::Prepare(float screenPixelsPerUnit) {
  if (svg_.empty()) return;
  int bucket = BucketFor(screenPixelsPerUnit, kMaxTiledSide);
  int w = 0, h = 0;
  RasterSize(bucket, kMaxTiledSide, &w, &h);
  if (std::max(w, h) <= kMaxRasterSide) {
    bucket = BucketFor(screenPixelsPerUnit, kMaxRasterSide);
    if (buckets_.count(bucket)) return;  // already shown at that size (a sprite both scenes use)
    RasterSize(bucket, kMaxRasterSide, &w, &h);
  } else if (haveTiles_ && tilesBucket_ == bucket) {
    return;
  }
  for (const Prepared& p : prepared_)
    if (p.w == w && p.h == h) return;
  // The SVG text never changes after loading, and the job holds what it reads.
  auto svg = std::make_shared<const std::string>(svg_);
  prepared_.push_back({w, h, RasterQueue::Submit([svg, w, h] { return RasteriseSvg(*svg, w, h); })});
}

bool Sprite::Prepared::Ready() const {
  return !job.valid() || job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

namespace {
std::size_t Bytes(const std::shared_ptr<Texture>& t) {
  return t ? static_cast<std::size_t>(t->width()) * static_cast<std::size_t>(t->height()) * 4 : 0;
}
}  // namespace

std::size_t Sprite::heldBytes() const {
  std::size_t n = Bytes(raster_);
  for (const auto& [bucket, tex] : buckets_) n += Bytes(tex);
  for (const SpriteTile& t : tiles_) n += Bytes(t.texture);
  return n;
}

std::size_t Sprite::DropSpareSizes() {
  std::size_t freed = 0;
  for (auto it = buckets_.begin(); it != buckets_.end();) {
    if (haveBucket_ && it->first == currentBucket_) {
      ++it;
      continue;
    }
    freed += Bytes(it->second);
    it = buckets_.erase(it);
  }
  return freed;
}

void Sprite::WaitPrepared() const {
  for (const Prepared& p : prepared_)
    if (p.job.valid()) p.job.wait();
}

bool Sprite::PreparedReady() const {
  return std::all_of(prepared_.begin(), prepared_.end(), [](const Prepared& p) { return p.Ready(); });
}

int Sprite::PickBucket(float screenPixelsPerUnit, int maxSide, int* current, bool* have) const {
  // Image pixels wanted per image unit.
  float imagePixelsPerUnit = std::fabs(screenPixelsPerUnit) / meta_.pixelsPerUnit;
  float exact = imagePixelsPerUnit > 1e-6f ? std::log2(imagePixelsPerUnit) * kBucketsPerOctave : 0.0f;
  float maxExact =
      std::log2(static_cast<float>(maxSide) / std::max(1.0f, std::max(imageSize_.x, imageSize_.y))) * kBucketsPerOctave;
  exact = std::clamp(exact, -4.0f * kBucketsPerOctave, std::max(0.0f, maxExact));
  if (!*have || std::fabs(exact - static_cast<float>(*current)) >= kBucketHysteresis) {
    *current = static_cast<int>(std::lround(exact));
    *have = true;
  }
  return *current;
}

const std::vector<SpriteTile>& Sprite::TilesFor(float screenPixelsPerUnit, int* fullWidth, int* fullHeight) {
  const int bucket = raster_ ? 0 : PickBucket(screenPixelsPerUnit, kMaxTiledSide, &tileBucket_, &haveTileBucket_);
  const float scale = std::exp2(static_cast<float>(bucket) / kBucketsPerOctave);
  const bool fits =
      raster_ || std::max(imageSize_.x, imageSize_.y) * scale <= static_cast<float>(kMaxRasterSide) + 0.5f;
  if (fits) {
    // One texture: the ordinary buckets.
    tiles_.clear();
    haveTiles_ = false;
    auto tex = TextureFor(screenPixelsPerUnit);
    if (tex) tiles_.push_back({tex, 0, 0, tex->width(), tex->height()});
    *fullWidth = tex ? tex->width() : 0;
    *fullHeight = tex ? tex->height() : 0;
    return tiles_;
  }
  if (unreadable_) {
    tiles_.clear();
    *fullWidth = *fullHeight = 0;
    return tiles_;
  }
  if (!haveTiles_ || tilesBucket_ != bucket) RasteriseTiles(bucket);
  *fullWidth = tilesWidth_;
  *fullHeight = tilesHeight_;
  return tiles_;
}

void Sprite::RasteriseTiles(int bucket) {
  tiles_.clear();
  // The single-texture sizes are not drawn while tiles are.
  buckets_.clear();
  haveBucket_ = false;
  tilesBucket_ = bucket;
  haveTiles_ = true;
  SDL_Surface* whole = RasteriseNow(bucket, kMaxTiledSide);
  if (!whole) {
    tilesWidth_ = tilesHeight_ = 0;
    return;
  }
  tilesWidth_ = whole->w;
  tilesHeight_ = whole->h;
  SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
  // Even tiles: a 4640-wide layer is two of 2320, not one of 4096 and a sliver.
  const int columns = (whole->w + kMaxRasterSide - 1) / kMaxRasterSide;
  const int rows = (whole->h + kMaxRasterSide - 1) / kMaxRasterSide;
  for (int r = 0; r < rows; ++r) {
    const int y0 = whole->h * r / rows, y1 = whole->h * (r + 1) / rows;
    for (int c = 0; c < columns; ++c) {
      const int x0 = whole->w * c / columns, x1 = whole->w * (c + 1) / columns;
      auto tile = Texture::Create(x1 - x0, y1 - y0, name_ + "#tile");
      if (!tile) continue;
      SDL_Rect from{x0, y0, x1 - x0, y1 - y0};
      SDL_BlitSurface(whole, &from, tile->surface(), nullptr);
      tile->MarkDirty();
      tiles_.push_back({tile, x0, y0, x1 - x0, y1 - y0});
    }
  }
  SDL_FreeSurface(whole);
}

std::shared_ptr<Texture> Sprite::TextureFor(float screenPixelsPerUnit) {
  if (raster_) return raster_;
  if (unreadable_) return buckets_.empty() ? nullptr : buckets_.begin()->second;
  PickBucket(screenPixelsPerUnit, kMaxRasterSide, &currentBucket_, &haveBucket_);
  auto it = buckets_.find(currentBucket_);
  if (it != buckets_.end() && it->second) return it->second;
  auto tex = Rasterise(currentBucket_);
  if (!tex) {
    // Fall back to any size we have.
    return buckets_.empty() ? nullptr : buckets_.begin()->second;
  }
  buckets_[currentBucket_] = tex;
  // Sizes far above the one shown now (a whole octave or more) cost the most memory for the
  // least use: drop them; zooming back in rasterises again.
  std::erase_if(buckets_, [&](const auto& kv) { return kv.first >= currentBucket_ + kBucketsPerOctave; });
  while (buckets_.size() > kMaxBuckets) {
    // Drop the bucket farthest from the current one.
    auto far = std::max_element(buckets_.begin(), buckets_.end(), [&](const auto& a, const auto& b) {
      return std::abs(a.first - currentBucket_) < std::abs(b.first - currentBucket_);
    });
    buckets_.erase(far);
  }
  return tex;
}

}  // namespace engine
