#pragma once
// Device services: the persistent data folder, quitting, opening a web page in the system
// browser, whether the network is reachable, and the screen's size.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DisplaySize {
  int width = 0;
  int height = 0;
};

class Device {
 public:
  // The persistent data folder (the platform's per-user folder, or --data-dir).
  static const std::string& DataDir();

  // Asks the engine to stop after the current frame.
  static void Quit();

  // Opens an http or https address in the system browser. The address is handed to the launcher
  // as one argument (no shell ever sees it); anything else is refused with a logged warning.
  // Headless runs only log the address unless a launcher was set. Returns whether it launched.
  static bool OpenUrl(const std::string& url);
  // Why an address cannot be opened, or nothing when it can.
  static std::optional<std::string> CheckUrl(std::string_view url);
  // The program that opens addresses (default "xdg-open", found on PATH); "" restores it.
  static void SetUrlLauncher(std::string program);

  // A cheap check: some network interface other than loopback is up with an address.
  static bool NetworkReachable();
  // Tests (and a settings switch) fix the answer; nothing returns to the real check.
  static void SetNetworkReachableOverride(std::optional<bool> reachable);

  // The game's window (or the headless frame) in pixels.
  static DisplaySize ScreenSize();
  // The display the window is on, in pixels (the window size when there is no display).
  static DisplaySize ScreenResolution();
};

}  // namespace engine
