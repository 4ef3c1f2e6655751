#pragma once
// The SDL_mixer device behind AudioSystem (internal to engine/audio).

#include <cstddef>
#include <string>
#include <unordered_set>

namespace engine::audio_device {

bool Open(std::string* error);
void Close();
bool IsOpen();
// Bumped on every open and close, so channels held across a reopen are known to be stale.
unsigned Generation();

// A free channel playing the file from its start, or -1 (logged) when none is free or the
// file cannot be decoded.
int Play(const std::string& file, bool loop, float volume);
void Stop(int channel);
// Starts decoding the file on a worker thread, so that its first Play does not decode it.
void Preload(const std::string& file);
// Frees every decoded file outside `keep` that no channel plays. Returns how many.
std::size_t FreeUnused(const std::unordered_set<std::string>& keep);
std::size_t DecodedCount();
void Pause(int channel);
void Resume(int channel);
bool Playing(int channel);
void SetVolume(int channel, float volume);

}  // namespace engine::audio_device
