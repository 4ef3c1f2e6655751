#pragma once
// UTF-8 to code points and back. Invalid bytes decode as U+FFFD, one per bad byte.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t c);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
