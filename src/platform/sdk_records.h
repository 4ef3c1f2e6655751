#pragma once
// The payment and role records sent to the device SDK as JSON, and their builders, which fill
// the fields a caller left empty.

#include <cstdint>
#include <string>

namespace fennow::NimbSDK {

struct NIMBPayParams {
  std::string productId, productName, productDesc;
  int price = 0;
  std::string extension;  // order number
  int buyNum = 0;
  int coinNum = 0;
  std::string serverId, serverName, roleId, roleName;
  int roleLevel = 0;
  std::string vip;
};

struct NIMBUserExtraData {
  int dataType = 0;
  std::string roleID, roleName, roleLevel;
  int serverID = 0;
  std::string serverName;
  int moneyNum = 0;
  std::int64_t roleCreateTime = 0, roleLevelUpTime = 0;
  std::string vip;
  int roleGender = 0;
  std::string professionID, professionName, power, partyID, partyName;
};

template <typename T>
class Builder {
 public:
  virtual ~Builder() = default;
  virtual T builder() = 0;
};

class NIMBPayParamsBuilder : public Builder<NIMBPayParams>, public NIMBPayParams {
 public:
  NIMBPayParams builder() override;
};

class NIMBUserExtraDataBuilder : public Builder<NIMBUserExtraData>, public NIMBUserExtraData {
 public:
  NIMBUserExtraData builder() override;
};

// Milliseconds since 1 January 1970 of the local clock.
std::int64_t NowMillis();

std::string ToJson(const NIMBPayParams& p);
std::string ToJson(const NIMBUserExtraData& d);

}  // namespace fennow::NimbSDK
