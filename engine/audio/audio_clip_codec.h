#pragma once
// Scene fields of clips: "clip": "audio/click" (folder and extension optional), or null.

#include "engine/audio/audio_clip.h"
#include "engine/scene/asset_path.h"
#include "engine/scene/data_writer.h"

namespace engine {

template <>
struct FieldCodec<AudioClipHandle> {
  static void Read(const DataReader& in, AudioClipHandle& out) {
    AssetPath<AudioAsset> path;
    FieldCodec<AssetPath<AudioAsset>>::Read(in, path);
    if (in.IsNull() || (in.IsString() && in.GetString().empty())) {
      out = nullptr;
      return;
    }
    if (!path.IsSet()) return;  // the path reader has said why
    AudioClipHandle clip = AudioClip::Load(path.path);
    if (!clip) return in.Error("'" + path.path + "' is not a readable WAV or OGG file");
    out = std::move(clip);
  }
  static void Write(const AudioClipHandle& clip, DataWriter& w) {
    if (clip) w.String("audio/" + clip->name());
    else w.Null();
  }
};

}  // namespace engine
