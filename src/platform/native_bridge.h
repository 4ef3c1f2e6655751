#pragma once
// The path to the device SDK's native side: numbered commands with a text argument, and named
// queries answering a bool or an int. Replies come back as JSON text through the message
// receiver ("NimbReceive"). A device build installs its own bridge; desktop runs use the
// stand-in (desktop_native_bridge.h), tests a scripted one.

#include <memory>
#include <string>

namespace fennow::NimbSDK {

class NativeBridge {
 public:
  virtual ~NativeBridge() = default;
  // The command entry of the native side. May throw; callers log and go on.
  // Spelled as the device side names its command entry; the bridge must answer to this name.
  virtual void ReciveMessageFromZandor(int command, const std::string& text) = 0;
  virtual bool CallBool(const std::string& method) = 0;
  virtual int CallInt(const std::string& method) = 0;
};

// The bridge of this run (the desktop stand-in unless another was installed).
NativeBridge& CurrentBridge();
void SetBridge(std::shared_ptr<NativeBridge> bridge);  // null: back to the stand-in
std::shared_ptr<NativeBridge> CurrentBridgeShared();

}  // namespace fennow::NimbSDK
