/*
 * Decides which links may open, records each request with that decision, and starts the desktop
 * opener when the settings ask for it. Install routes the engine's link requests into Open, which
 * checks, records, then refuses or launches.
 */
#include "platform/system/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "platform/core/PlatformSettings.h"

extern char** environ;

namespace plat {
namespace {

std::mutex g_mutex;
std::vector<UrlOpener::Request> g_requests;

std::string SchemeOf(const std::string& url) {
  size_t colon = url.find(':');
  if (colon == std::string::npos) return "";
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme;
}

void Launch(const std::string& url) {
  // No shell: the link is one argument, whatever it holds.
  pid_t pid = 0;
  char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    eng::Debug::LogWarning("DEVICE: no desktop opener (xdg-open) for links");
    return;
  }
  int status = 0;
  waitpid(pid, &status, WNOHANG);
}

}  // namespace

void UrlOpener::Install() {
  eng::Application::SetUrlOpener([](const std::string& url) { Open(url); });
}

bool UrlOpener::IsAllowed(const std::string& url) {
  std::string scheme = SchemeOf(url);
  // A control character anywhere refuses the link, even when its scheme is accepted.
  bool controlFree = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
  return controlFree && (scheme == "http" || scheme == "https" || scheme == "market");
}

bool UrlOpener::Open(const std::string& url) {
  bool allowed = IsAllowed(url);
  {
    // The lock covers just the append, so logging and starting a process happen outside it.
    std::lock_guard lock(g_mutex);
    g_requests.push_back({url, allowed});
  }
  if (!allowed) {
    eng::Debug::LogWarning("DEVICE: refused to open a link with the scheme '" + SchemeOf(url) +
                           "'; only http, https and market links open");
    return false;
  }
  if (PlatformSettings::Bool("device.openUrls", false)) Launch(url);
  // True means accepted: it is also returned when device.openUrls is off or the opener could not
  // start.
  return true;
}

const std::vector<UrlOpener::Request>& UrlOpener::requests() { return g_requests; }

void UrlOpener::ClearRequests() {
  std::lock_guard lock(g_mutex);
  g_requests.clear();
}

}  // namespace plat
