#pragma once
// State of one file being read: where we are (a JSON-pointer path and the current object), the
// first error, and how references by local id resolve. Reading runs twice over a file: first
// to validate everything (nothing exists yet), then to fill the objects it created.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialize/Json.h"

namespace eng {

class Object;
class GameObject;
class Component;
struct TypeInfo;
namespace detail {
struct IdTable;
}

// What a Ref<T> field accepts.
struct RefSpec {
  bool gameObject;                          // Ref<GameObject>; otherwise a component type
  const char* typeName;                     // for messages
  bool (*catches)(void (*thrower)());       // component kinds: accepts a registered type
  Component* (*first)(const GameObject&);   // first live component of the type
};

class ReadContext {
 public:
  enum class Mode { Validate, Apply };
  ReadContext(std::string file, Mode mode, const detail::IdTable* ids = nullptr)
      : file_(std::move(file)), mode_(mode), ids_(ids) {}

  bool validating() const { return mode_ == Mode::Validate; }
  const std::string& file() const { return file_; }

  // Records the first error (with file, object and path) and returns false, so readers can
  // `return ctx.Fail("...")`.
  bool Fail(std::string_view message);
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  // The path of the value being read, as a JSON pointer ("/objects/0/components/1/speed").
  void Push(std::string_view key) { path_.push_back({key, kNoIndex}); }
  void Push(size_t index) { path_.push_back({{}, index}); }
  void Pop() { path_.pop_back(); }
  std::string Path() const;
  size_t depth() const { return path_.size(); }
  void Truncate(size_t depth) { path_.resize(depth); }

  void SetObject(std::string_view name, int id) {
    objectName_ = name;
    objectId_ = id;
    hasObject_ = true;
  }
  void ClearObject() { hasObject_ = false; }

  // {"ref": id} or {"ref": id, "component": "Type"} or null. Validation checks the target
  // exists and holds a fitting component; Apply resolves it to the live object.
  bool ReadRef(const Json& value, const RefSpec& refSpec, Object*& out);

  // Keeps assets loaded during validation alive until the objects hold them.
  void KeepAlive(std::shared_ptr<const void> asset) { kept_.push_back(std::move(asset)); }

  const detail::IdTable* ids() const { return ids_; }

  // RAII path segment.
  class Scope {
   public:
    Scope(ReadContext& ctx, std::string_view key) : ctx_(ctx) { ctx.Push(key); }
    Scope(ReadContext& ctx, size_t index) : ctx_(ctx) { ctx.Push(index); }
    ~Scope() { ctx_.Pop(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& ctx_;
  };

 private:
  static constexpr size_t kNoIndex = static_cast<size_t>(-1);
  struct Segment {
    std::string_view key;
    size_t index;
  };
  std::string file_;
  Mode mode_;
  const detail::IdTable* ids_;
  std::vector<Segment> path_;
  std::string error_;
  std::string objectName_;
  int objectId_ = 0;
  bool hasObject_ = false;
  std::vector<std::shared_ptr<const void>> kept_;
};

}  // namespace eng
