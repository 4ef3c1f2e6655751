#pragma once
// Scene fields of clips: "clip": "audio/click" (folder and extension optional), or null.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/scene/asset_path.h"
#include "engine/scene/data_writer.h"

namespace engine {

template <>
struct FieldCodec<AudioClipHandle> {
  // A sound that is missing or damaged never keeps a scene from loading: it plays as silence.
  // (The data linter fails on these warnings, so the shipped scenes have none.)
  static void Read(const DataReader& in, AudioClipHandle& out) {
    if (in.IsNull() || (in.IsString() && in.GetString().empty())) {
      out = nullptr;
      return;
    }
    if (!in.IsString()) return in.TypeError("an audio clip path");
    const std::string written(in.GetString());
    std::string found;
    if (!scene_detail::FindAsset(written, AudioAsset::kFolder, AudioAsset::kExtensions, &found)) {
      Log::Warning(in.Where() + ": no audio clip at '" + written + "'; it plays as silence");
      out = nullptr;
      return;
    }
    out = AudioClip::Load(found);
    if (!out) Log::Warning(in.Where() + ": '" + written + "' is not a readable WAV or OGG file; it plays as silence");
  }
  static void Write(const AudioClipHandle& clip, DataWriter& w) {
    if (clip) w.String("audio/" + clip->name());
    else w.Null();
  }
};

}  // namespace engine
