#pragma once
// The vocabulary of sentence types a conversation may use, compared exactly.

namespace fennow::Dialogue {

struct SentenceType {
  static constexpr const char* Text = "text";
  static constexpr const char* Animation = "animation";
  static constexpr const char* Object = "object";
  static constexpr const char* Flag = "flag";
  static constexpr const char* GoTo = "goto";
  static constexpr const char* FennowEvent = "fennow";
  static constexpr const char* SFX = "sfx";
};

}  // namespace fennow::Dialogue
