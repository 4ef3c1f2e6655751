#pragma once
// Runs every live tween once per frame (frame step 8), in creation order. A tween made while the
// tweens are being updated (in a callback) gets its first update in the next frame. Game code
// makes tweens with the Tweens:: functions (tweens.h) and holds TweenHandles (tween.h).

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

struct TweenData;
enum class TweenKind : unsigned char;

// Which tweens a group operation touches.
struct TweenFilter {
  enum class By : unsigned char { All, IntId, StringId, Tag, Target };
  By by = By::All;
  int intId = 0;
  std::string_view text;
  const void* target = nullptr;
  const void* alsoTarget = nullptr;  // a GameObject's transform matches the object too
};

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager& Get();
  static TweenManager* TryGet() { return current_; }

  void Update();

  // Group operations; each returns how many tweens it touched.
  int Kill(const TweenFilter& filter, bool complete = false);
  int Pause(const TweenFilter& filter);
  int Play(const TweenFilter& filter);
  int Count(const TweenFilter& filter, bool playingOnly = false) const;
  std::size_t ActiveCount() const { return live_; }

  // Used by the handle and the Tweens:: builders.
  TweenHandle Create(TweenKind kind, float duration, TweenData*& out);
  TweenData* Data(TweenHandle h) const;
  TweenHandle HandleOf(std::uint32_t index) const;
  void Kill(TweenData& t, bool complete);
  void Start(TweenData& t);
  void Rewind(TweenData& t);
  void SetStart(TweenData& t, const float* values, int count, bool colour);
  // Sequences take their children over from the manager.
  bool Adopt(TweenData& sequence, TweenHandle child);

 private:
  void Advance(TweenData& t, float dt);
  void AdvanceSequence(TweenData& seq, float to);
  void Apply(TweenData& t, float fraction);
  void Finish(TweenData& t);
  void Remove(TweenData& t, bool runKill);
  void RewindChildren(TweenData& seq);
  bool Matches(const TweenData& t, const TweenFilter& f) const;
  void Compact();
  void Release(std::uint32_t index);

  static inline TweenManager* current_ = nullptr;
  std::vector<std::unique_ptr<TweenData>> slots_;  // slot 0 stays empty
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> order_;     // top-level tweens in creation order
  std::vector<std::uint32_t> released_;  // ended, freed at the next compaction
  std::size_t live_ = 0;
  bool updating_ = false;
};

}  // namespace engine
