#pragma once
// Every sound the tool makes: a name (the file is <name>.wav) and how to build it.

#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/synth.h"

namespace soundgen {

struct Recipe {
  std::string name;
  std::function<Buffer()> build;
};

std::vector<Recipe> Catalogue();

}  // namespace soundgen
