#pragma once

namespace Core::Adapter {

// The app's ad account: every unit, app, placement and zone id the game hands to the ad SDKs,
// kept in this one place.
struct AdAccount {
  // The mobile-ads SDK: a publisher id and a unit number each. Placeholders, named as such, until
  // the game has an account of its own: no network's real or sample unit.
  static constexpr const char* kBannerId = "placeholder-publisher/banner";
  static constexpr const char* kFullId = "placeholder-publisher/interstitial";
  static constexpr const char* kVideoId = "placeholder-publisher/rewarded";
  // The placement video SDK.
  static constexpr const char* kPlacementAppId = "5c8f1a2b9d3e4f0012a7b6c1";
  static constexpr const char* kPlacementId = "LOBBY-1072530";
  // The zone video SDK.
  static constexpr const char* kZoneVersion = "1.0";
  static constexpr const char* kZoneAppId = "app7d2f4c1e9b8a4a6f93";
  static constexpr const char* kZoneId = "vz3e5b7a1c9d2f4e6a80";
};

}  // namespace Core::Adapter
