#pragma once
// Which folder of the text resources a dialogue file lives in.

namespace fennow::Dialogue {

enum class TextType : int { Interaction = 0, Dialogue = 1 };

}  // namespace fennow::Dialogue
