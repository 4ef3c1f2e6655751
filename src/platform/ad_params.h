/*
 * Plain data for one advertisement report, with integer codes for its type and status and no logic
 * of its own.
 */
#pragma once
// One advertisement report from the device SDK.

#include <string>

namespace fennow::NimbSDK {

struct AdParams {
  static constexpr int AD_TYPE_UNKNOW = 0, AD_TYPE_SPLASH = 1, AD_TYPE_BANNER = 2, AD_TYPE_INTERSTITIAL = 3,
                       AD_TYPE_VIDEO = 4, AD_TYPE_NATIVE = 5, AD_TYPE_FLOAT_ICON = 6, AD_TYPE_NATIVE_LUCENCY = 7;
  static constexpr int AD_LOAD = 500, AD_LOAD_S = 501, AD_LOAD_F = 502, AD_SHOW = 503, AD_SHOW_S = 504, AD_SHOW_F = 505,
                       AD_CLICK = 506, AD_CLOSE = 507, AD_HIDE = 508, AD_REWARD = 509, AD_SKIP = 510;
  std::string platform;
  std::string adCode;
  int adSource = 0;
  int adType = 0;
  // The default 0 lies outside the 500 to 510 codes, so an unfilled report matches no status.
  int adStatus = 0;
  std::string msg;
};

}  // namespace fennow::NimbSDK
