#pragma once
// One conversation: an id unique within its file and the sentences it runs, in order.

#include <string>
#include <vector>

#include "src/dialogue/sentence.h"

namespace fennow::Dialogue {

class Dialogue {
 public:
  std::string id;
  std::vector<Sentence> sentences;
};

}  // namespace fennow::Dialogue
