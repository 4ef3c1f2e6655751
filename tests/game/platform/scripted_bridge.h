#pragma once
// A native side for tests: records every command and query, answers queries from a table, and
// plays replies into the receiver when the test says so.

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "src/platform/native_bridge.h"
#include "src/platform/nimb_sdk_callback.h"

namespace gametest {

class ScriptedBridge : public fennow::NimbSDK::NativeBridge {
 public:
  std::vector<std::pair<int, std::string>> commands;
  std::vector<std::string> queries;
  std::map<std::string, int> answers;  // method -> answer (missing: 1 for bools, 0 for ints)
  bool throwOnCall = false;

  void ReciveMessageFromZandor(int command, const std::string& text) override {
    if (throwOnCall) throw std::runtime_error("bridge down");
    commands.emplace_back(command, text);
  }
  bool CallBool(const std::string& method) override {
    queries.push_back(method);
    if (throwOnCall) throw std::runtime_error("bridge down");
    auto it = answers.find(method);
    return it == answers.end() ? true : it->second != 0;
  }
  int CallInt(const std::string& method) override {
    queries.push_back(method);
    if (throwOnCall) throw std::runtime_error("bridge down");
    auto it = answers.find(method);
    return it == answers.end() ? 0 : it->second;
  }
  // A reply as the device would send it.
  static void Play(const std::string& data) {
    fennow::NimbSDK::NimbSDKCallback::InitCallback()->recieveMessageFromAndroid(data);
  }
};

}  // namespace gametest
