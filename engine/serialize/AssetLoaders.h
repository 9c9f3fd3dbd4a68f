#pragma once
// Module assets named by string in files (meshes, materials, textures, audio clips). The
// owning module registers one loader per C++ type; a field `std::shared_ptr<Mesh> mesh` then
// reads "cylinder" through it. Loaded assets are cached weakly: while anything holds one, the
// same name gives the same object, and writing a field gives its name back.
//
//   eng::AssetLoaders::Register<Mesh>("mesh", [](const std::string& name, std::string& error) {
//     auto mesh = LoadMeshNamed(name);
//     if (!mesh) error = "no mesh named '" + name + "'";
//     return mesh;
//   });
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace eng {

class AssetLoaders {
 public:
  // Returns the asset, or null after setting `error`.
  template <typename T>
  using Loader = std::function<std::shared_ptr<T>(const std::string& name, std::string& error)>;

  template <typename T>
  static void Register(std::string kind, Loader<T> load) {
    RegisterErased(std::type_index(typeid(T)), std::move(kind),
                   [load = std::move(load)](const std::string& name, std::string& error) -> std::shared_ptr<void> {
                     return load(name, error);
                   });
  }
  template <typename T>
  static std::shared_ptr<T> Load(const std::string& name, std::string& error) {
    return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), name, error));
  }

  static void RegisterErased(std::type_index type, std::string kind, Loader<void> load);
  static void Unregister(std::type_index type);
  static bool Has(std::type_index type);
  static std::string KindOf(std::type_index type);
  static std::shared_ptr<void> LoadErased(std::type_index type, const std::string& name, std::string& error);
  // The name an asset was loaded under, or "" for one made in code.
  static std::string NameOf(std::type_index type, const void* asset);
};

}  // namespace eng
