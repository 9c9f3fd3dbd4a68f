#include "game/audio/SoundData.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <typeindex>

#include "engine/audio/AudioAssets.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/serialize/AssetLoaders.h"
#include "engine/serialize/ReadContext.h"
#include "engine/serialize/WriteContext.h"

namespace {

// Clips are fields of the reflected component, so the library is walked through its fields:
// a field that writes as null (no clip) or [] (an empty list) is unset. A clip made in code
// also writes as null, with a warning that it has no name: that one is set.
bool IsUnset(const eng::FieldInfo& field, const SoundData& data) {
  eng::Json value;
  eng::WriteContext ctx;
  field.write(value, &data, ctx);
  return (value.is_null() && ctx.warnings().empty()) || (value.is_array() && value.empty());
}

bool IsList(const eng::FieldInfo& field, const SoundData& data) {
  eng::Json value;
  eng::WriteContext ctx;
  field.write(value, &data, ctx);
  return value.is_array();
}

bool Exists(const std::string& relative) {
  std::error_code ec;
  return std::filesystem::is_regular_file(eng::Application::contentPath() / relative, ec);
}

// The default clip names of a field: "<folder>/<name>.wav", or for a list every
// "<folder>/<name>_<i>.wav" from 0 up to the first one missing.
eng::Json DefaultNames(const std::string& folder, const std::string& name, bool list) {
  if (!list) {
    std::string file = folder + "/" + name + ".wav";
    return Exists(file) ? eng::Json(file) : eng::Json();
  }
  eng::Json files = eng::Json::array();
  for (int i = 0;; ++i) {
    std::string file = folder + "/" + name + "_" + std::to_string(i) + ".wav";
    if (!Exists(file)) break;
    files.push_back(file);
  }
  return files;
}

}  // namespace

int SoundData::LoadMissingClips(const std::string& folder) {
  if (!eng::AssetLoaders::Has(std::type_index(typeid(eng::AudioClip)))) eng::AudioAssets::Register();
  const eng::TypeInfo& type = eng::TypeOf<SoundData>();
  int loaded = 0;
  std::string missing;
  for (const eng::FieldInfo& field : type.fields) {
    if (!IsUnset(field, *this)) continue;
    bool list = IsList(field, *this);
    eng::Json names = DefaultNames(folder, field.name, list);
    if (names.is_null() || names.empty()) {
      missing += (missing.empty() ? "" : ", ") + field.name;
      continue;
    }
    eng::ReadContext ctx(folder, eng::ReadContext::Mode::Apply);
    if (!field.read(names, this, ctx)) {
      eng::Debug::LogError("SOUND: clip library: " + ctx.error());
      continue;
    }
    loaded += list ? static_cast<int>(names.size()) : 1;
  }
  if (!missing.empty())
    eng::Debug::LogError("SOUND: clip library: no clip set and none in content/" + folder + " for " + missing);
  return loaded;
}

std::vector<std::string> SoundData::MissingClips() const {
  std::vector<std::string> out;
  for (const eng::FieldInfo& field : eng::TypeOf<SoundData>().fields)
    if (IsUnset(field, *this)) out.push_back(field.name);
  return out;
}

ENG_REGISTER(SoundData);
