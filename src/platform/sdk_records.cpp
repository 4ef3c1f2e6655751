/*
 * Completes payment and role records and writes them as JSON. A builder is itself a record: the
 * caller fills its fields, builder() replaces empty or zero ones in place and returns a plain
 * copy, and ToJson turns that copy into text.
 */
#include "src/platform/sdk_records.h"

#include <chrono>
#include <nlohmann/json.hpp>

namespace fennow::NimbSDK {

std::int64_t NowMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

NIMBPayParams NIMBPayParamsBuilder::builder() {
  // The generated number is stored in the builder, so a second builder() call returns the same
  // order number unless extension is cleared.
  if (extension.empty()) extension = std::to_string(NowMillis());
  // Zero counts as "not set": buyNum 0 becomes 1 and buyNum 3 stays. price and coinNum are left as
  // given.
  if (buyNum == 0) buyNum = 1;
  for (std::string* s : {&serverId, &serverName, &roleId, &roleName})
    if (s->empty()) *s = "1";
  if (roleLevel == 0) roleLevel = 1;
  if (vip.empty()) vip = "0";
  // The cast selects the record base, so only its fields are copied into the result.
  return static_cast<const NIMBPayParams&>(*this);
}

NIMBUserExtraData NIMBUserExtraDataBuilder::builder() {
  if (roleCreateTime == 0) roleCreateTime = NowMillis();
  if (roleLevelUpTime == 0) roleLevelUpTime = NowMillis();
  if (vip.empty()) vip = "0";
  for (std::string* s : {&professionID, &professionName, &power, &partyID, &partyName})
    if (s->empty()) *s = "1";
  return static_cast<const NIMBUserExtraData&>(*this);
}

std::string ToJson(const NIMBPayParams& p) {
  nlohmann::ordered_json j;
  j["productId"] = p.productId;
  j["productName"] = p.productName;
  j["productDesc"] = p.productDesc;
  j["price"] = p.price;
  j["extension"] = p.extension;
  j["buyNum"] = p.buyNum;
  j["coinNum"] = p.coinNum;
  j["serverId"] = p.serverId;
  j["serverName"] = p.serverName;
  j["roleId"] = p.roleId;
  j["roleName"] = p.roleName;
  j["roleLevel"] = p.roleLevel;
  j["vip"] = p.vip;
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ToJson(const NIMBUserExtraData& d) {
  nlohmann::ordered_json j;
  j["dataType"] = d.dataType;
  j["roleID"] = d.roleID;
  j["roleName"] = d.roleName;
  // Text in this record, whereas the payment record writes roleLevel as a number.
  j["roleLevel"] = d.roleLevel;
  j["serverID"] = d.serverID;
  j["serverName"] = d.serverName;
  j["moneyNum"] = d.moneyNum;
  j["roleCreateTime"] = d.roleCreateTime;
  j["roleLevelUpTime"] = d.roleLevelUpTime;
  j["vip"] = d.vip;
  j["roleGender"] = d.roleGender;
  j["professionID"] = d.professionID;
  j["professionName"] = d.professionName;
  j["power"] = d.power;
  j["partyID"] = d.partyID;
  j["partyName"] = d.partyName;
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace fennow::NimbSDK
