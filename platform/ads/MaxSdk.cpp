/*
 * Simulates an ad SDK whose units are loaded, shown and reported through events, with outcomes
 * drawn from settings and a simulated network. Each pair of kind and unit id has its own state
 * record, which requests change and scheduled callbacks look up again later. Full-screen ads go
 * from Load to ready to Show, which gives AdCanvas the callbacks that turn a click, reward or
 * close into events. Ad views load at creation and then reload on a timer. No load succeeds until
 * InitializeSdk has completed, and the banner on screen is matched to the records at each frame's
 * end.
 */
#include "platform/ads/MaxSdk.h"

#include <regex>

#include "engine/net/Reachability.h"
#include "engine/runtime/World.h"
#include "platform/ads/AdBannerView.h"
#include "platform/ads/AdCanvas.h"
#include "platform/core/PlatformScheduler.h"
#include "platform/core/PlatformSettings.h"

namespace plat {
namespace {

// regex_match tests the whole string, so an id must be exactly 16 lowercase hex digits; a longer
// id that merely contains such a run fails.
bool IsUnitId(const std::string& unit) {
  static const std::regex kForm("[0-9a-f]{16}");
  return std::regex_match(unit, kForm);
}

}  // namespace

const char* MaxErrorCodeName(MaxErrorCode code) {
  switch (code) {
    case MaxErrorCode::Unspecified: return "Unspecified";
    case MaxErrorCode::NoFill: return "NoFill";
    case MaxErrorCode::AdLoadFailed: return "AdLoadFailed";
    case MaxErrorCode::NetworkError: return "NetworkError";
    case MaxErrorCode::NoNetwork: return "NoNetwork";
    case MaxErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
    case MaxErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
    case MaxErrorCode::InvalidAdUnitId: return "InvalidAdUnitId";
    case MaxErrorCode::SdkNotInitialized: return "SdkNotInitialized";
    case MaxErrorCode::DisplayFailed: return "DisplayFailed";
  }
  return "Unspecified";
}

MaxSdk& MaxSdk::Get() { return eng::World::Get().GetSystem<MaxSdk>(); }

MaxSdk::MaxSdk() = default;

// ============================================================ start-up

void MaxSdk::InitializeSdk() {
  // Calls made during start-up or after it do nothing, so the initialised event fires once.
  if (initialized_ || initializing_) return;
  initializing_ = true;
  PlatformScheduler::Get().After(PlatformSettings::Number("ads.initSeconds", 0.2), [this] {
    // Both flags change before the event, so a listener already reads an initialised
    // configuration.
    initializing_ = false;
    initialized_ = true;
    OnSdkInitializedEvent.Invoke(GetSdkConfiguration());
  });
}

MaxSdkConfiguration MaxSdk::GetSdkConfiguration() const {
  return {PlatformSettings::String("ads.countryCode", "US"), initialized_};
}

// ============================================================ formats

const char* MaxSdk::SettingsPath(Kind kind) {
  switch (kind) {
    case Kind::Interstitial: return "ads.interstitial";
    case Kind::Rewarded: return "ads.rewarded";
    case Kind::RewardedInterstitial: return "ads.rewardedInterstitial";
    case Kind::Banner: return "ads.banner";
    case Kind::MRec: return "ads.mrec";
  }
  return "ads.interstitial";
}

const char* MaxSdk::FormatLabel(Kind kind) {
  switch (kind) {
    case Kind::Interstitial: return "INTER";
    case Kind::Rewarded: return "REWARDED";
    case Kind::RewardedInterstitial: return "REWARDED_INTER";
    case Kind::Banner: return "BANNER";
    case Kind::MRec: return "MREC";
  }
  return "INTER";
}

// Fallback values for each kind, passed to AdFormatSettings::Read together with the settings path.
// Fields not assigned here keep the struct's own defaults; the two ad views get no run length
// because they never open an AdCanvas.
AdFormatSettings MaxSdk::Defaults(Kind kind) {
  AdFormatSettings d;
  switch (kind) {
    case Kind::Interstitial: d.runSeconds = 3.0; d.revenue = 0.004; break;
    case Kind::Rewarded: d.runSeconds = 5.0; d.revenue = 0.012; break;
    case Kind::RewardedInterstitial: d.runSeconds = 5.0; d.revenue = 0.008; break;
    case Kind::Banner: d.revenue = 0.0004; break;
    case Kind::MRec: d.revenue = 0.001; break;
  }
  return d;
}

MaxFullscreenCallbacks& MaxSdk::Fullscreen(Kind kind) {
  if (kind == Kind::Rewarded) return Rewarded;
  if (kind == Kind::RewardedInterstitial) return RewardedInterstitial;
  return Interstitial;
}

MaxAdViewCallbacks& MaxSdk::AdView(Kind kind) { return kind == Kind::MRec ? MRec : Banner; }

MaxAdInfo MaxSdk::Info(Kind kind, const std::string& unit, const std::string& placement,
                       const AdFormatSettings& s) const {
  MaxAdInfo info;
  info.AdUnitIdentifier = unit;
  info.AdFormat = FormatLabel(kind);
  info.NetworkName = s.networkName;
  info.NetworkPlacement = "sim-" + std::string(FormatLabel(kind));
  info.Placement = placement;
  info.CreativeIdentifier = "sim-creative";
  info.Revenue = s.revenue;
  return info;
}

// Creates the record on first use, while FindUnit returns null and leaves units_ unchanged, as the
// const queries need. The kind is part of the key, so the same id used for two kinds has two
// independent states.
MaxSdk::Unit& MaxSdk::UnitFor(Kind kind, const std::string& unit) { return units_[{static_cast<int>(kind), unit}]; }

const MaxSdk::Unit* MaxSdk::FindUnit(Kind kind, const std::string& unit) const {
  auto it = units_.find({static_cast<int>(kind), unit});
  return it == units_.end() ? nullptr : &it->second;
}

// ============================================================ full-screen ads

void MaxSdk::Load(Kind kind, const std::string& unit) {
  Unit& u = UnitFor(kind, unit);
  // Counts requests rather than loads started: a call made while an ad is loading or ready still
  // adds one, although it returns without starting a load or raising an event of its own.
  ++u.loads;
  if (u.loading || u.ready) return;  // one ad per unit at a time
  u.loading = true;
  // Read when the load starts and captured by value, so a settings change during the wait first
  // affects the next load.
  AdFormatSettings s = AdFormatSettings::Read(SettingsPath(kind), Defaults(kind));
  PlatformScheduler::Get().After(s.loadSeconds, [this, kind, unit, s] {
    Unit& unitState = UnitFor(kind, unit);
    // Cleared before any event goes out, so a listener can request the next load from inside the
    // failure event instead of being turned away by the guard above.
    unitState.loading = false;
    MaxErrorInfo error;
    // These checks run when the delay is over, not when Load is called, so a load requested before
    // start-up completes can still succeed if the SDK is ready by then. The first check that fails
    // decides the error, and a fill is drawn only for a load that passed all the others.
    if (!initialized_)
      error = {MaxErrorCode::SdkNotInitialized, "the SDK is not initialised"};
    else if (!IsUnitId(unit))
      error = {MaxErrorCode::InvalidAdUnitId, "invalid ad unit id"};
    else if (!eng::Reachability::IsReachable())
      error = {MaxErrorCode::NoNetwork, "no network"};
    else if (!network_.DrawFill(SettingsPath(kind), s.fillRate))
      error = {static_cast<MaxErrorCode>(s.failureCode), "no fill"};
    else {
      // Set before the event so that a listener can call Show straight from it.
      unitState.ready = true;
      Fullscreen(kind).OnAdLoadedEvent.Invoke(unit, Info(kind, unit, "", s));
      return;
    }
    Fullscreen(kind).OnAdLoadFailedEvent.Invoke(unit, error);
  });
}

bool MaxSdk::IsReady(Kind kind, const std::string& unit) const {
  const Unit* u = FindUnit(kind, unit);
  return u && u->ready;
}

void MaxSdk::FailDisplay(Kind kind, const std::string& unit, MaxErrorCode code, const std::string& message,
                         const std::string& placement) {
  AdFormatSettings s = AdFormatSettings::Read(SettingsPath(kind), Defaults(kind));
  MaxAdInfo info = Info(kind, unit, placement, s);
  // The failure goes through the scheduler with no delay, the same route as the displayed event,
  // instead of being raised directly inside Show.
  PlatformScheduler::Get().After(0.0, [this, kind, unit, code, message, info] {
    Fullscreen(kind).OnAdDisplayFailedEvent.Invoke(unit, MaxErrorInfo{code, message}, info);
  });
}

void MaxSdk::Show(Kind kind, const std::string& unit, const std::string& placement, const std::string&) {
  // This refusal and the next leave ready as it was, so an ad blocked by another one can still be
  // shown later. A drawn display failure comes after ready is cleared, so it uses the ad up and a
  // new Load is needed.
  if (!IsReady(kind, unit)) return FailDisplay(kind, unit, MaxErrorCode::FullscreenAdNotReady, "ad not ready", placement);
  if (AdCanvas::IsShowing())
    return FailDisplay(kind, unit, MaxErrorCode::FullscreenAdAlreadyShowing, "another ad is showing", placement);
  AdFormatSettings s = AdFormatSettings::Read(SettingsPath(kind), Defaults(kind));
  Unit& u = UnitFor(kind, unit);
  u.ready = false;  // an ad is shown once
  if (network_.DrawDisplayFailure(s.displayFailRate))
    return FailDisplay(kind, unit, MaxErrorCode::DisplayFailed, "the ad could not be displayed", placement);

  // Captured by the callbacks below, so every event of this showing carries the same placement and
  // revenue even if the settings change meanwhile.
  MaxAdInfo info = Info(kind, unit, placement, s);
  bool rewarded = kind != Kind::Interstitial;
  FullScreenAdRequest request;
  request.formatLabel = kind == Kind::Interstitial ? "Interstitial" : kind == Kind::Rewarded ? "Rewarded video" : "Rewarded interstitial";
  request.networkName = s.networkName;
  request.placement = placement;
  request.rewarded = rewarded;
  request.runSeconds = static_cast<float>(s.runSeconds);
  request.closeDelaySeconds = static_cast<float>(s.closeDelaySeconds);
  request.onClicked = [this, kind, unit, info] { Fullscreen(kind).OnAdClickedEvent.Invoke(unit, info); };
  request.onRewarded = [this, kind, unit, info] {
    Fullscreen(kind).OnAdReceivedRewardEvent.Invoke(unit, MaxReward{"coins", 1}, info);
  };
  // The flag is ignored because the reward has its own event, which AdCanvas triggers before it
  // closes; listeners therefore hear of the reward before the hidden event.
  request.onClosed = [this, kind, unit, info](bool) {
    UnitFor(kind, unit).showing = false;
    Fullscreen(kind).OnAdHiddenEvent.Invoke(unit, info);
  };
  if (!AdCanvas::Open(std::move(request)))
    return FailDisplay(kind, unit, MaxErrorCode::FullscreenAdAlreadyShowing, "another ad is showing", placement);
  u.showing = true;
  // The SDK reports the impression and its revenue once the ad is on screen.
  PlatformScheduler::Get().After(0.0, [this, kind, unit, info] {
    Fullscreen(kind).OnAdDisplayedEvent.Invoke(unit, info);
    Fullscreen(kind).OnAdRevenuePaidEvent.Invoke(unit, info);
  });
}

// ============================================================ ad views

void MaxSdk::CreateBanner(const std::string& unit, MaxBannerPosition position) {
  // Creating a banner does not show it. ShowBanner sets visible separately and may be called
  // first, since the record is made on first use.
  Unit& u = UnitFor(Kind::Banner, unit);
  u.created = true;
  u.position = position;
  LoadAdView(Kind::Banner, unit);
}

void MaxSdk::SetBannerBackgroundColor(const std::string& unit, eng::Color color) {
  UnitFor(Kind::Banner, unit).background = color;
}

void MaxSdk::ShowBanner(const std::string& unit) {
  Unit& u = UnitFor(Kind::Banner, unit);
  // Pays only when this call brings a loaded banner into view. A repeated call pays nothing, and
  // for a banner that is not loaded yet the impression is paid by LoadAdView once its load
  // succeeds.
  bool wasShown = u.visible && u.ready;
  u.visible = true;
  if (!wasShown && u.ready) {
    AdFormatSettings s = AdFormatSettings::Read(SettingsPath(Kind::Banner), Defaults(Kind::Banner));
    Banner.OnAdRevenuePaidEvent.Invoke(unit, Info(Kind::Banner, unit, "", s));
  }
}

// Changes only the flag: the unit stays loaded and keeps refreshing, and the strip itself
// disappears at the next SyncBannerView.
void MaxSdk::HideBanner(const std::string& unit) { UnitFor(Kind::Banner, unit).visible = false; }

void MaxSdk::CreateMRec(const std::string& unit, MaxBannerPosition position) {
  Unit& u = UnitFor(Kind::MRec, unit);
  u.created = true;
  u.position = position;
  LoadAdView(Kind::MRec, unit);
}

void MaxSdk::ShowMRec(const std::string& unit) { UnitFor(Kind::MRec, unit).visible = true; }
void MaxSdk::HideMRec(const std::string& unit) { UnitFor(Kind::MRec, unit).visible = false; }

// An ad view loads at creation and refreshes itself on its interval, loaded or not; every load
// of a visible view is a paid impression.
void MaxSdk::LoadAdView(Kind kind, const std::string& unit) {
  Unit& u = UnitFor(kind, unit);
  ++u.loads;
  // Unlike Load, this does not stop for a view that is already ready, because replacing the
  // current ad is what a refresh does.
  if (u.loading) return;
  u.loading = true;
  AdFormatSettings s = AdFormatSettings::Read(SettingsPath(kind), Defaults(kind));
  PlatformScheduler::Get().After(s.loadSeconds, [this, kind, unit, s] {
    Unit& v = UnitFor(kind, unit);
    v.loading = false;
    bool ok = initialized_ && IsUnitId(unit) && eng::Reachability::IsReachable() &&
              network_.DrawFill(SettingsPath(kind), s.fillRate);
    if (ok) {
      v.ready = true;
      AdView(kind).OnAdLoadedEvent.Invoke(unit, Info(kind, unit, "", s));
      if (v.visible) AdView(kind).OnAdRevenuePaidEvent.Invoke(unit, Info(kind, unit, "", s));
    } else {
      // Repeats the tests in the order used above to find the one that failed. What remains is a
      // request that was not filled, which gets the configured failure code.
      MaxErrorCode code = !initialized_ ? MaxErrorCode::SdkNotInitialized
                          : !IsUnitId(unit) ? MaxErrorCode::InvalidAdUnitId
                          : !eng::Reachability::IsReachable() ? MaxErrorCode::NoNetwork
                                                              : static_cast<MaxErrorCode>(s.failureCode);
      AdView(kind).OnAdLoadFailedEvent.Invoke(unit, MaxErrorInfo{code, "ad view failed to load"});
    }
    // Scheduled after success and failure alike, so a view that failed while offline recovers by
    // itself. A malformed id can never load and is not retried. A failed refresh leaves ready
    // untouched, so an ad loaded earlier stays up.
    if (s.refreshSeconds > 0 && IsUnitId(unit))
      PlatformScheduler::Get().After(s.refreshSeconds, [this, kind, unit] { LoadAdView(kind, unit); });
  });
}

// ============================================================ inspection and drawing

int MaxSdk::loadRequests(const std::string& unit) const {
  // The same id may exist under several kinds, so their counts are added: 2 requests as
  // interstitial and 1 as rewarded give 3.
  int n = 0;
  for (const auto& [key, u] : units_)
    if (key.second == unit) n += u.loads;
  return n;
}

bool MaxSdk::bannerVisible(const std::string& unit) const {
  const Unit* u = FindUnit(Kind::Banner, unit);
  // All three flags are needed: a banner shown before its first load completes is not yet visible.
  return u && u->created && u->visible && u->ready;
}

bool MaxSdk::bannerLoaded(const std::string& unit) const {
  const Unit* u = FindUnit(Kind::Banner, unit);
  return u && u->ready;
}

eng::Color MaxSdk::bannerBackground(const std::string& unit) const {
  const Unit* u = FindUnit(Kind::Banner, unit);
  return u ? u->background : eng::Color(0, 0, 0, 1);
}

// Syncing once per frame means that a hide and a show within the same frame reach the view as one
// final state.
void MaxSdk::OnFrameEnd() { SyncBannerView(); }

void MaxSdk::SyncBannerView() {
  // A single view serves all banner units, so when several qualify the last one in the iteration
  // order is drawn.
  const Unit* shown = nullptr;
  std::string shownId;
  for (const auto& [key, u] : units_)
    if (key.first == static_cast<int>(Kind::Banner) && u.created && u.visible && u.ready) {
      shown = &u;
      shownId = key.second;
    }
  // No view is created until a banner has to be shown. Once there is one, the code goes on even
  // with nothing to show, because Set is what hides the strip.
  if (!shown && !bannerView_) return;
  if (!bannerView_) bannerView_ = AdBannerView::Create();
  if (!bannerView_) return;
  bool top = shown && (shown->position == MaxBannerPosition::TopCenter || shown->position == MaxBannerPosition::TopLeft ||
                       shown->position == MaxBannerPosition::TopRight);
  bannerView_->Set(shown != nullptr, top, shown ? shown->background : eng::Color(0, 0, 0, 0),
                   shown ? AdBannerView::SimulatedCreative(shownId) : "");
}

}  // namespace plat
