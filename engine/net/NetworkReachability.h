#pragma once
// How the device can reach the internet, as mobile platforms report it.
namespace eng {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

const char* NetworkReachabilityName(NetworkReachability value);

}  // namespace eng
