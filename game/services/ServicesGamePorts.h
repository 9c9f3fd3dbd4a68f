#pragma once
// The services' side of the game controller's ports: analytics events and the ad start-up.
class ServicesGamePorts {
 public:
  static void InstallAnalytics();
  static void InstallAds();
  static void RemoveAds();
};
