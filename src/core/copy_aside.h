#pragma once
// Keeping a damaged player file before it is overwritten.

#include <string>

namespace fennow::GameManagement {

// Copies path to "<path>.unreadable" (or "<path>.unreadable.2" ... when earlier copies exist, so
// an older damaged file is never replaced). Returns the copy's path, or empty when the copy
// could not be made.
std::string CopyAside(const std::string& path);

}  // namespace fennow::GameManagement
