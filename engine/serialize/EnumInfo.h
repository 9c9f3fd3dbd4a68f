#pragma once
// Names and values of an enumeration registered with ENG_ENUM, so files can name values.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct EnumInfo {
  struct Entry {
    const char* name;
    long long value;
  };
  const char* typeName;
  std::vector<Entry> entries;

  const Entry* FindName(std::string_view name) const {
    for (const Entry& e : entries)
      if (name == e.name) return &e;
    return nullptr;
  }
  const Entry* FindValue(long long value) const {
    for (const Entry& e : entries)
      if (e.value == value) return &e;
    return nullptr;
  }
  std::string NameList() const {
    std::string out;
    for (const Entry& e : entries) out += (out.empty() ? "" : ", ") + std::string(e.name);
    return out;
  }
};

}  // namespace eng
