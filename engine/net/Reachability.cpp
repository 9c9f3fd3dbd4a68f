/*
 * Answers whether a network is available, from a fixed override if one is set and otherwise from
 * the kernel's routing table. The table is read anew on each such query and split into fields in
 * place, with no cached result. Table parsing yields only the local-area or not-reachable value,
 * so the carrier value can come only from an override.
 */
#include "engine/net/Reachability.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <string_view>

namespace eng {
namespace {
// -1: ask the machine; otherwise the fixed NetworkReachability value.
std::atomic<int> g_override{-1};

// The next whitespace-separated field of `rest`, which moves past it.
std::string_view NextField(std::string_view& rest) {
  const size_t from = rest.find_first_not_of(" \t");
  // A blank remainder returns an empty field and empties `rest` too.
  if (from == std::string_view::npos) return rest = {};
  const size_t to = rest.find_first_of(" \t", from);
  const std::string_view field = rest.substr(from, to == std::string_view::npos ? rest.npos : to - from);
  rest.remove_prefix(to == std::string_view::npos ? rest.size() : to);
  return field;
}
}  // namespace

const char* NetworkReachabilityName(NetworkReachability value) {
  switch (value) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
  }
  return "Unknown";
}

void Reachability::SetOverride(std::optional<NetworkReachability> value) {
  g_override = value ? static_cast<int>(*value) : -1;
}

std::optional<NetworkReachability> Reachability::override() {
  // Loads the atomic once, so the test and the cast see the same value even if another thread
  // changes it in between.
  int v = g_override;
  if (v < 0) return std::nullopt;
  return static_cast<NetworkReachability>(v);
}

// Read into a buffer on the stack: screens poll this in steady frames, which must not allocate.
NetworkReachability Reachability::FromRouteTable(const std::string& routeFile) {
  const int fd = ::open(routeFile.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return NetworkReachability::ReachableViaLocalAreaNetwork;
  char buffer[16384];
  size_t length = 0;
  // One read may return only part of the table, so reading goes on until end of file, an error or
  // a full buffer.
  for (ssize_t n = 0; length < sizeof buffer && (n = ::read(fd, buffer + length, sizeof buffer - length)) > 0;)
    length += static_cast<size_t>(n);
  ::close(fd);
  std::string_view table(buffer, length);
  // With no newline, npos + 1 wraps to 0 and nothing is removed.
  table.remove_prefix(std::min(table.size(), table.find('\n') + 1));  // the header
  while (!table.empty()) {
    const size_t end = table.find('\n');
    std::string_view line = table.substr(0, end);
    table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
    const std::string_view iface = NextField(line);
    const std::string_view destination = NextField(line);
    if (destination.empty()) continue;
    // An all-zero destination marks a default route; one on the loopback interface leads nowhere
    // outside the machine.
    if (iface != "lo" && destination == "00000000") return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  return NetworkReachability::NotReachable;
}

NetworkReachability Reachability::internetReachability() {
  if (auto fixed = override()) return *fixed;
  return FromRouteTable("/proc/net/route");
}

}  // namespace eng
