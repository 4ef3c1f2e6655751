#pragma once
// A fresh engine per test, with a fixed 60 fps frame time and the log captured.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/object/world.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    engine::EngineConfig config;
    config.fixedFrameTime = 1.0f / 60.0f;
    config.headless = true;
    engine_ = std::make_unique<engine::Engine>(config);
  }
  // Before the derived fixture's members go: teardown still runs OnDestroy hooks.
  void TearDown() override { engine_.reset(); }

  engine::Engine& engine() { return *engine_; }
  engine::World& world() { return engine_->world(); }
  void Frame(int n = 1) { engine_->RunFrames(n); }

  engine::LogCapture log_;
  std::unique_ptr<engine::Engine> engine_;
};

// A component that writes every callback it hears into a shared trace.
class Tracer : public engine::Component {
 public:
  Tracer(std::vector<std::string>* trace, std::string label) : trace_(trace), label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    if (traceUpdates) Note("Update");
  }
  void LateUpdate() override {
    if (traceUpdates) Note("LateUpdate");
  }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const std::string& what) { trace_->push_back(label_ + "." + what); }

  bool traceUpdates = false;

 private:
  std::vector<std::string>* trace_;
  std::string label_;
};

}  // namespace enginetest
