#pragma once
// The platform's URL opener: records every request and opens only http, https and market links
// (anything else is refused and logged). With the setting device.openUrls the desktop's own
// opener (xdg-open) is started for accepted links; otherwise they are only recorded.
#include <string>
#include <vector>

namespace plat {

class UrlOpener {
 public:
  struct Request {
    std::string url;
    bool opened;  // false when the scheme was refused
  };

  // Routes eng::Application::OpenURL here.
  static void Install();
  // True when the link was accepted.
  static bool Open(const std::string& url);
  static bool IsAllowed(const std::string& url);

  static const std::vector<Request>& requests();
  static void ClearRequests();
};

}  // namespace plat
