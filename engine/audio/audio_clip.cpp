/*
 * Works out the rate, channel count and length of WAV and OGG data from headers alone, and keeps
 * one process-wide cache of clips keyed by the path as it was asked for. ReadAudioInfo picks a
 * parser by the leading bytes; Load gives it the file's contents, caches the clip or a null, and
 * asks the device to decode a good file ahead of time. Find only works out a path and goes through
 * Load. FreeUnused drops clips that nothing else holds, then tells the device which files the
 * remaining ones still name.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/audio_device.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Builds a little-endian value byte by byte, so host byte order and alignment do not matter: bytes
// 44 AC 00 00 give 44100. The casts through unsigned char keep a byte above 127 from
// sign-extending over the higher ones. b[] checks no bounds, so callers make sure first that at +
// 3 is inside the view.
std::uint32_t U32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t U16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
std::uint64_t U64(std::string_view b, std::size_t at) {
  return static_cast<std::uint64_t>(U32(b, at)) | static_cast<std::uint64_t>(U32(b, at + 4)) << 32;
}

std::optional<AudioInfo> Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return std::nullopt;
}

std::optional<AudioInfo> ReadWav(std::string_view b, std::string* error) {
  if (b.size() < 12 || b.substr(8, 4) != "WAVE") return Fail(error, "not a WAVE file");
  AudioInfo info;
  int blockAlign = 0;
  bool haveFmt = false;
  std::size_t at = 12;
  // Starts behind the 12-byte RIFF/WAVE header and steps over chunks of other kinds; it ends when
  // no whole 8-byte chunk header is left.
  while (at + 8 <= b.size()) {
    std::string_view id = b.substr(at, 4);
    std::uint64_t size = U32(b, at + 4);
    std::size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > b.size()) return Fail(error, "truncated fmt chunk");
      info.channels = U16(b, body + 2);
      info.sampleRate = static_cast<int>(U32(b, body + 4));
      blockAlign = U16(b, body + 12);
      haveFmt = true;
    } else if (id == "data") {
      // Bytes become frames only through the block size from fmt, so that chunk has to come first.
      if (!haveFmt) return Fail(error, "data chunk before the fmt chunk");
      if (info.channels <= 0 || info.sampleRate <= 0 || blockAlign <= 0)
        return Fail(error, "bad format: no channels, rate or block size");
      // A size beyond the end of the file is cut to the bytes present. With 4-byte blocks, 1002
      // bytes give 250 frames; the partial block is dropped.
      std::uint64_t have = std::min<std::uint64_t>(size, b.size() - body);
      info.frames = static_cast<double>(have / static_cast<std::uint64_t>(blockAlign));
      return info;
    }
    // RIFF pads odd chunks with a byte that their size leaves out: a body at 20 of size 5 is
    // followed by a chunk at 26.
    at = body + static_cast<std::size_t>(size) + (size & 1);
  }
  return Fail(error, "no data chunk");
}

std::optional<AudioInfo> ReadOgg(std::string_view b, std::string* error) {
  // First page: the stream's identification header.
  if (b.size() < 28) return Fail(error, "truncated ogg page");
  // Byte 26 counts the one-byte entries of the segment table behind the 27-byte fixed header, so
  // with one segment the payload starts at 28.
  const std::size_t segments = static_cast<unsigned char>(b[26]);
  const std::size_t payload = 27 + segments;
  if (payload + 19 > b.size()) return Fail(error, "truncated ogg header");
  AudioInfo info;
  double preSkip = 0;
  if (b.substr(payload, 7) == "\x01vorbis") {
    info.channels = static_cast<unsigned char>(b[payload + 11]);
    info.sampleRate = static_cast<int>(U32(b, payload + 12));
  } else if (b.substr(payload, 8) == "OpusHead") {
    info.channels = static_cast<unsigned char>(b[payload + 9]);
    // Opus positions include these lead-in samples, so they are subtracted at the end: position
    // 48312 with a skip of 312 leaves 48000 frames, one second.
    preSkip = U16(b, payload + 10);
    info.sampleRate = 48000;  // opus positions always count at 48 kHz
  } else {
    return Fail(error, "ogg stream is neither vorbis nor opus");
  }
  if (info.channels <= 0 || info.sampleRate <= 0) return Fail(error, "bad ogg format header");
  // Last page: its granule position is the stream's length in samples.
  std::size_t last = b.rfind("OggS");
  if (last == std::string_view::npos || last + 14 > b.size()) return Fail(error, "truncated ogg stream");
  const std::uint64_t granule = U64(b, last + 6);
  // All bits set is Ogg's mark for a page on which no packet ends, so it carries no length.
  if (granule == ~std::uint64_t{0}) return Fail(error, "ogg stream has no final position");
  info.frames = std::max(0.0, static_cast<double>(granule) - preSkip);
  return info;
}

// A null value is a remembered failure, unlike a path that has no entry because it was not asked
// for yet.
std::unordered_map<std::string, AudioClipHandle>& Cache() {
  static std::unordered_map<std::string, AudioClipHandle> cache;
  return cache;
}

}  // namespace

// The content decides, not the file extension. Input shorter than four bytes gives a shorter
// substr, matches neither tag and fails.
std::optional<AudioInfo> ReadAudioInfo(std::string_view bytes, std::string* error) {
  if (bytes.substr(0, 4) == "RIFF") return ReadWav(bytes, error);
  if (bytes.substr(0, 4) == "OggS") return ReadOgg(bytes, error);
  return Fail(error, "not a WAV or OGG file");
}

AudioClipHandle AudioClip::Load(const std::string& path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) {
    // Decoded again if it was freed meanwhile; a file that could not be read stays silent.
    if (it->second) audio_device::Preload(it->second->file());
    return it->second;
  }
  std::string file = Files::AssetPath(path);
  if (!Files::Exists(file)) file = path;
  // A file over 64 MiB is treated as unreadable.
  auto bytes = Files::ReadText(file, 64u * 1024u * 1024u);
  if (!bytes) {
    Log::Warning("[AudioClip] cannot read '" + path + "'; it plays as silence");
    cache[path] = nullptr;  // said once
    return nullptr;
  }
  std::string why;
  auto info = ReadAudioInfo(*bytes, &why);
  if (!info) {
    Log::Warning("[AudioClip] '" + path + "': " + why + "; it plays as silence");
    cache[path] = nullptr;  // said once
    return nullptr;
  }
  // The clip keeps the resolved file path for the device, but takes its name from the requested
  // path: "audio/click.wav" gives "click".
  auto clip = std::make_shared<const AudioClip>(file, std::filesystem::path(path).stem().string(), *info);
  cache[path] = clip;
  // Clips load with the scene that names them: its music is decoded before it is first played.
  audio_device::Preload(file);
  return clip;
}

std::size_t AudioClip::FreeUnused() {
  auto& cache = Cache();
  std::unordered_set<std::string> keep;
  for (auto it = cache.begin(); it != cache.end();) {
    if (!it->second) {  // a file that could not be read: remembered, nothing decoded
      ++it;
    } else if (it->second.use_count() == 1) {
      it = cache.erase(it);
    } else {
      // The device keys its sounds by resolved file, so that is collected here and not the cache
      // key.
      keep.insert(it->second->file());
      ++it;
    }
  }
  return audio_device::FreeUnused(keep);
}

// Tries .ogg first, so it wins when both files exist. A miss is not cached: the next call looks on
// disk again.
AudioClipHandle AudioClip::Find(const std::string& name) {
  for (const char* ext : {".ogg", ".wav"}) {
    std::string rel = "audio/" + name + ext;
    if (Files::Exists(Files::AssetPath(rel))) return Load(rel);
  }
  Log::Error("[AudioClip] no clip named '" + name + "' in the audio folder");
  return nullptr;
}

// Clips held elsewhere stay valid, as ownership is shared. Remembered failures go too, so the next
// Load tries those files again.
void AudioClip::ClearCache() { Cache().clear(); }

}  // namespace engine
