#pragma once
// What the game adds to headless runs: the flags, resume point and settings in --state-out, and
// the script condition "flag NAME is VALUE".

namespace fennow::GameManagement {

void RegisterCoreAutomation();

}  // namespace fennow::GameManagement
