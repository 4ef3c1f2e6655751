/*
 * Copies a file to the first free name, trying a plain suffix and then numbers 2 to 100, and gives
 * up when all hundred are taken.
 */
#include "src/core/copy_aside.h"

#include "engine/core/files.h"

namespace fennow::GameManagement {

std::string CopyAside(const std::string& path) {
  using engine::Files;
  std::string target = path + ".unreadable";
  for (int n = 2; Files::Exists(target) && n <= 100; ++n) target = path + ".unreadable." + std::to_string(n);
  if (Files::Exists(target)) return {};
  if (!Files::Copy(path, target)) return {};
  return target;
}

}  // namespace fennow::GameManagement
