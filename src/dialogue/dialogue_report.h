#pragma once
// What automation sees of conversations: the "dialogue" section of the state file and the
// script condition "text shows TEXT".

namespace fennow::Dialogue {

void RegisterDialogueReport();

}  // namespace fennow::Dialogue
