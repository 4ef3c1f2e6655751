#pragma once
// The recording lines of the script format (docs/script-format.md, "Recordings"): what the
// parser reads for them. The writer's side is FormatRawInput and friends in script.h.

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/script.h"

namespace engine::recording {

// Lines whose rest is taken as it stands (JSON): "data FILE ..." and "checkpoint N ...".
// Returns false when the line is none of them; otherwise fills the step (or the info) and sets
// *why when the line is bad. *isStep says whether a step came out of it.
bool ParseTextLine(std::string_view line, ScriptStep& step, RecordingInfo& info, bool& isStep, std::string& why);

// The word lines: recording, start, frame, screen, key down|up, mouse, wheel, pad, action, focus,
// end. Returns false when the verb is none of them.
bool ParseWords(const std::vector<std::string>& w, std::size_t& i, ScriptStep& step, RecordingInfo& info, bool& isStep,
                std::string& why);

// Reads a float back exactly as FormatFloat wrote it.
bool ReadFloat(const std::string& word, float& out);

}  // namespace engine::recording
