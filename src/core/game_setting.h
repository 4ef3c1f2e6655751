/*
 * Holds one channel value and answers yes-or-no questions about it by comparing the public field
 * at the moment of the call, so at most one answer is true at a time.
 */
#pragma once
// The build's distribution channel, set per build in the scene.

#include "src/core/singleton_component.h"

namespace fennow::GameManagement {

class GameSetting : public SingletonComponent<GameSetting> {
 public:
  static constexpr const char* kFullTypeName = "GameSetting";

  enum class ChannelType : int {
    XiaoMi = 0,
    Oppo = 1,
    Vivo = 2,
    TikTaok = 3,
    // The underscore is needed because a C++ name cannot begin with a digit.
    _233 = 4,
    Ios = 5,
    Huawei = 6,
    HuaweiTest = 7,
    NoAd = 8,
  };

  // Reads as value 0 until something assigns another, so an unset channel looks the same as a
  // chosen first one.
  ChannelType appChannelType = ChannelType::XiaoMi;

  bool IsXiaoMi() const { return appChannelType == ChannelType::XiaoMi; }
  bool IsOppo() const { return appChannelType == ChannelType::Oppo; }
  bool IsVivo() const { return appChannelType == ChannelType::Vivo; }
  bool IsTiTaok() const { return appChannelType == ChannelType::TikTaok; }
  bool Is_233() const { return appChannelType == ChannelType::_233; }
  bool IsIos() const { return appChannelType == ChannelType::Ios; }
  bool IsHuawei() const { return appChannelType == ChannelType::Huawei; }
  // Exact match: with value 7 this is true and IsHuawei() is false, so code meant for both must
  // ask both.
  bool IsHuaweiTest() const { return appChannelType == ChannelType::HuaweiTest; }
  bool IsNoAd() const { return appChannelType == ChannelType::NoAd; }
};

}  // namespace fennow::GameManagement
