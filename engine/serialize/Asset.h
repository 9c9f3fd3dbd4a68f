#pragma once
// A data asset: a JSON file under content/ (usually content/data/) holding the fields of a
// reflected struct or class T. Loaded once and shared: every Asset<T> naming the same path sees
// the same object. In files an asset field is its path: "config": "data/Level3.json".
// The file is an object of T's fields; a "type" key, if present, must name T.
#include <memory>
#include <string>
#include <typeindex>

#include "engine/runtime/Ref.h"
#include "engine/serialize/Codec.h"

namespace eng {

namespace detail {
// Loads (or finds in the cache) the asset at `path`; null with `error` set on failure.
std::shared_ptr<void> LoadDataAsset(const std::string& path, const TypeInfo& type,
                                    FunctionRef<std::shared_ptr<void>()> make,
                                    FunctionRef<bool(const Json&, void*, ReadContext&)> read, std::string& error);
}  // namespace detail

template <typename T>
class Asset {
 public:
  Asset() = default;
  Asset(std::string path, std::shared_ptr<T> data) : path_(std::move(path)), data_(std::move(data)) {}

  // Loads or finds the asset; an empty handle, after logging why, when it cannot be read.
  static Asset Load(const std::string& path) {
    std::string error;
    Asset a = Load(path, error);
    if (!a) LogLoadError(error);
    return a;
  }
  static Asset Load(const std::string& path, std::string& error) {
    auto data = detail::LoadDataAsset(
        path, TypeOf<T>(), [] { return std::static_pointer_cast<void>(std::make_shared<T>()); },
        [](const Json& j, void* object, ReadContext& ctx) { return Codec<T>::Read(j, *static_cast<T*>(object), ctx); },
        error);
    return data ? Asset(path, std::static_pointer_cast<T>(data)) : Asset();
  }

  const std::string& path() const { return path_; }
  T* get() const { return data_.get(); }
  T* operator->() const {
    ENG_REF_CHECK(data_);
    return data_.get();
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return data_ != nullptr; }
  const std::shared_ptr<T>& shared() const { return data_; }

 private:
  static void LogLoadError(const std::string& error);
  std::string path_;
  std::shared_ptr<T> data_;
};

namespace detail {
void LogAssetError(const std::string& error);
bool SaveDataAsset(const std::string& path, const TypeInfo& type, FunctionRef<void(Json&, WriteContext&)> write,
                   std::string& error);
}  // namespace detail

// Writes the asset's current values back to its file (atomically), with its "type"; the cached
// object stays the one every handle shares. False with `error` when it cannot be written.
template <typename T>
bool SaveAsset(const Asset<T>& asset, std::string& error) {
  if (!asset) {
    error = "an empty asset handle cannot be saved";
    return false;
  }
  return detail::SaveDataAsset(asset.path(), TypeOf<T>(),
                               [&](Json& out, WriteContext& ctx) { Codec<T>::Write(out, *asset, ctx); }, error);
}
template <typename T>
void Asset<T>::LogLoadError(const std::string& error) {
  detail::LogAssetError(error);
}

template <typename T>
struct Codec<Asset<T>> {
  static bool Read(const Json& j, Asset<T>& out, ReadContext& ctx) {
    std::string path;
    if (detail::IsNull(j)) {
      out = Asset<T>();
      return true;
    }
    if (!detail::ReadString(j, path, ctx)) return false;
    if (path.empty()) {
      out = Asset<T>();
      return true;
    }
    std::string error;
    out = Asset<T>::Load(path, error);
    if (!out) return ctx.Fail(error);
    ctx.KeepAlive(out.shared());
    return true;
  }
  static void Write(Json& out, const Asset<T>& a, WriteContext&) {
    if (a)
      detail::WriteString(out, a.path());
    else
      detail::WriteNull(out);
  }
  static void Copy(const Asset<T>& from, Asset<T>& to, CopyContext&) { to = from; }
};

}  // namespace eng
