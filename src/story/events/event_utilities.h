#pragma once
// Flag checks shared by the story events.

#include <string>

namespace fennow::Events {

class EventUtilities {
 public:
  // True if the flag exists and equals value; a missing flag is false (SaveManager logs it).
  static bool FlagExistsAndIsValue(const std::string& flag, int value);
};

}  // namespace fennow::Events
