/*
 * Refuses a payment record with an empty product id, name or description, and logs the first gap
 * found in that order.
 */
#include "src/platform/nimb_sdk_interface.h"

#include "engine/core/log.h"

namespace fennow::NimbSDK {

bool NimbSDKInterface::checkPayParams(const NIMBPayParams& p) {
  const char* why = nullptr;
  if (p.productId.empty()) why = "支付失败，产品id为空";
  else if (p.productName.empty()) why = "支付失败，产品名称为空";
  else if (p.productDesc.empty()) why = "支付失败，产品描述为空";
  if (!why) return true;
  engine::Log::Error(std::string("[NimbSDK] ") + why);
  // Runs the handler before this function returns, with the extension in the order id's place.
  if (OnPayResult) OnPayResult(1, p.productId, p.extension);
  return false;
}

}  // namespace fennow::NimbSDK
