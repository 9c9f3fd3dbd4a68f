/*
 * Collects form fields and joins them into one url-encoded body, escaping names and values
 * separately so that their own '&' and '=' cannot be taken for separators.
 */
#include "engine/net/WebForm.h"

namespace eng {

void WebForm::AddField(std::string name, std::string value) {
  fields_.emplace_back(std::move(name), std::move(value));
}

void WebForm::AddField(std::string name, int value) {
  fields_.emplace_back(std::move(name), std::to_string(value));
}

std::string WebForm::Escape(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Unsigned, so bytes above 127 give a kHex index of 0 to 15; a space, 0x20, becomes "%20".
  for (unsigned char c : text) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.' || c == '~';
    if (unreserved) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

std::string WebForm::Encode() const {
  std::string body;
  for (const auto& [name, value] : fields_) {
    // Even an empty first field leaves "=" behind, so this test finds it.
    if (!body.empty()) body.push_back('&');
    body += Escape(name);
    body.push_back('=');
    body += Escape(value);
  }
  return body;
}

}  // namespace eng
