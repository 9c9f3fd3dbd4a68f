#pragma once
// A template (prefab) file under content/: one object with its components and children.
// In files a template field is its path ("templates/Arm.json"); the file is parsed and checked
// once, then cached, and eng::Instantiate(template, ...) builds copies of it.
#include <memory>
#include <string>

#include "engine/serialize/Codec.h"

namespace eng {

namespace detail {
struct TemplateData;
}

class Template {
 public:
  Template() = default;
  explicit Template(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  explicit operator bool() const { return !path_.empty(); }
  bool operator==(const Template& other) const { return path_ == other.path_; }

  // The parsed file, loaded on first use; null (after logging why) when it cannot be read.
  std::shared_ptr<const detail::TemplateData> data() const;

 private:
  std::string path_;
  mutable std::shared_ptr<const detail::TemplateData> data_;
};

// Loads (once) and checks a template file; an empty handle, after logging why, on error.
Template LoadTemplate(const std::string& path);
// The same with the error handed back instead of logged.
Template LoadTemplate(const std::string& path, std::string& error);
// Forgets parsed templates and data assets (tests, or after content files changed).
void ClearContentCaches();

template <>
struct Codec<Template> {
  static bool Read(const Json& j, Template& out, ReadContext& ctx);
  static void Write(Json& out, const Template& t, WriteContext& ctx);
  static void Copy(const Template& from, Template& to, CopyContext&) { to = from; }
};

}  // namespace eng
