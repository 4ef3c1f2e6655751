/*
 * Turns SDK requests into calls on the native bridge: Send posts a number with a text, while
 * QueryBool and QueryInt call a method by name and hand back its answer. All three stop exceptions
 * at the bridge, so a failure ends as a log line and a neutral result instead of unwinding into
 * game code. Pay and UmCustomEvent prepare JSON text and then go through Send.
 */
#include "src/platform/nimb_sdk_interface_android.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace fennow::NimbSDK {

void NimbSDKInterfaceAndroid::Send(int code, const std::string& text) {
  if (!jo) {
    engine::Log::Error("[NimbSDKInterfaceAndroid] No native bridge; command " + std::to_string(code) + " not sent");
    return;
  }
  try {
    jo->ReciveMessageFromZandor(code, text);
  } catch (const std::exception& e) {
    engine::Log::Error("[NimbSDKInterfaceAndroid] Command " + std::to_string(code) + " failed: " + e.what());
  } catch (...) {
    engine::Log::Error("[NimbSDKInterfaceAndroid] Command " + std::to_string(code) + " failed");
  }
}

bool NimbSDKInterfaceAndroid::QueryBool(const char* method) {
  if (!jo) return false;
  try {
    return jo->CallBool(method);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[NimbSDKInterfaceAndroid] ") + method + " failed: " + e.what());
  } catch (...) {
    engine::Log::Error(std::string("[NimbSDKInterfaceAndroid] ") + method + " failed");
  }
  // Reached after a logged exception too, so a caller cannot tell "no" from "could not ask".
  return false;
}

int NimbSDKInterfaceAndroid::QueryInt(const char* method) {
  if (!jo) return 0;
  try {
    return jo->CallInt(method);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[NimbSDKInterfaceAndroid] ") + method + " failed: " + e.what());
  } catch (...) {
    engine::Log::Error(std::string("[NimbSDKInterfaceAndroid] ") + method + " failed");
  }
  return 0;
}

std::string NimbSDKInterfaceAndroid::Position(float x, float y) {
  nlohmann::ordered_json j;
  j["PosX"] = x;
  j["PosY"] = y;
  return j.dump();
}

void NimbSDKInterfaceAndroid::Pay(const NIMBPayParams* p) {
  if (!p) {
    engine::Log::Error("[NimbSDK] 支付失败，支付的信息 NIMBPayParams 为空");
    // Without a record there is no product or order number to report, hence the two empty strings.
    if (OnPayResult) OnPayResult(1, "", "");
    return;
  }
  if (!checkPayParams(*p)) {
    engine::Log::Error("[NimbSDK] 支付失败，请检查必传参数是否正确");
    return;  // checkPayParams already answered OnPayResult(1, productId, extension)
  }
  Send(Pay_, ToJson(*p));
}

void NimbSDKInterfaceAndroid::UmCustomEvent(const std::string& eventId, const std::string& eventData) {
  nlohmann::ordered_json j;
  j["eventId"] = eventId;
  if (!eventData.empty()) {
    // With exceptions off, bad text yields a discarded value: {"a":"b"} is nested as an object,
    // while level 3 goes out as the string "level 3".
    nlohmann::json data = nlohmann::json::parse(eventData, nullptr, false);
    if (data.is_discarded()) {
      engine::Log::Warning("[NimbSDKInterfaceAndroid] Event data of '" + eventId + "' is not JSON; sent as text");
      j["data"] = eventData;
    } else {
      j["data"] = std::move(data);
    }
  }
  // By default dump() throws on invalid UTF-8, and it runs before Send's try block; the replace
  // handler substitutes such bytes instead.
  Send(UmCustomEvent_, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace fennow::NimbSDK
