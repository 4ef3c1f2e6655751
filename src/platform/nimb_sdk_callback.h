#pragma once
// NimbSDKCallback: the receiver of the device SDK's replies, on the persistent object
// "NimbReceive". A reply is JSON text {"type": n, "msg": "..."} from outside the program:
// anything malformed, oversized or unasked for is logged and dropped.

#include <string>

#include "engine/object/component.h"

namespace fennow::NimbSDK {

class NimbSDKCallback : public engine::Component {
 public:
  enum FromAndroid : int {
    InitSDKSuccessful = 0,
    InitSDKFail = 1,
    LoginSuccess = 2,
    LoginFail = 3,
    Exit = 4,
    PayResult = 5,
    onRedeemResult = 6,
    onResult = 7,
    onResourceResult = 8,
    LogOut = 9,
    onSwitchAccount = 10,
    getGameArchive = 12,
    OnSelectResult = 13,
    onAdResult = 14,
  };
  // Replies longer than this are dropped unread.
  static constexpr std::size_t kMaxReplyBytes = 64 * 1024;

  // Makes the receiver object once; later calls return the same one.
  static NimbSDKCallback* InitCallback();
  static NimbSDKCallback* Instance() { return instance; }

  // Spelled as the device side and the scene wiring call it: the name is part of the bridge.
  void recieveMessageFromAndroid(const std::string& data);
  void Dowork(int type, const std::string& msg);

  void OnDestroy() override;

 private:
  static inline NimbSDKCallback* instance = nullptr;
};

// A short form of an account text for the log: never the whole token.
std::string MaskSecret(const std::string& text);

}  // namespace fennow::NimbSDK
