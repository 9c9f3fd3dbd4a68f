#pragma once
// Fields of a form post, kept in the order they were added and sent url-encoded
// (application/x-www-form-urlencoded), so a server sees them as the caller wrote them.
#include <string>
#include <utility>
#include <vector>

namespace eng {

class WebForm {
 public:
  void AddField(std::string name, std::string value);
  void AddField(std::string name, int value);

  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
  bool empty() const { return fields_.empty(); }
  // "a=1&b=two%20words": every name and value percent-encoded (RFC 3986 unreserved kept).
  std::string Encode() const;

  static std::string Escape(const std::string& text);

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace eng
