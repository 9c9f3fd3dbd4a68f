/*
 * Builds a tree of volume groups under one root, from JSON or in code, and turns each group's
 * decibels into a linear gain on the bus it acquired from AudioMixerEngine. Loading gives either
 * the whole asset or a fresh empty mixer, never a partly parsed one. Exposed parameters hold no
 * current value of their own: they read and write the volume of the group they point to. Whoever
 * changes a volume or a parent must call UpdateGains afterwards, or the engine keeps mixing with
 * the old gains.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/AudioMixerEngine.h"
#include "engine/runtime/Debug.h"
#include "engine/serialize/JsonParse.h"

namespace eng {
namespace {

using nlohmann::json;

// Labels an entry for error messages, such as groups[1] ("FX"). It runs before the entry is
// validated, so it must cope with items that are not objects or have no name.
std::string Entry(const char* list, size_t index, const json& item) {
  std::string where = std::string(list) + "[" + std::to_string(index) + "]";
  if (item.is_object() && item.contains("name") && item["name"].is_string())
    where += " (\"" + item["name"].get<std::string>() + "\")";
  return where;
}

// False for a non-string, which leaves `out` alone, and for an empty string, which has already
// overwritten it; callers must not use `out` after a false.
bool ReadString(const json& value, std::string& out) {
  if (!value.is_string()) return false;
  out = value.get<std::string>();
  return !out.empty();
}

bool ReadName(const json& item, std::string& out) {
  return item.contains("name") && ReadString(item["name"], out);
}

bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

}  // namespace

// -6 dB gives 10^(-0.3), about 0.5, and 0 dB gives 1. The comparison is negated so that NaN, like
// -80 and below, becomes silence.
float AudioMixer::DecibelToLinear(float dB) {
  if (!(dB > kSilenceDb)) return 0.0f;
  return std::pow(10.0f, dB / 20.0f);
}

// The root is made first, so it is groups_[0]; NewGroup and ParseGroups rely on that.
AudioMixer::AudioMixer(Token, std::string name) : name_(std::move(name)) {
  NewGroup(kMasterName, 0.0f);
}

AudioMixer::~AudioMixer() {
  // Buses are a limited pool shared by all mixers. ReleaseBus ignores the master bus, which a
  // group holds when the pool had run out.
  for (auto& g : groups_) AudioMixerEngine::Instance().ReleaseBus(g->bus_);
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
  auto mixer = std::make_shared<AudioMixer>(Token{}, std::move(name));
  mixer->UpdateGains();
  return mixer;
}

// ===========================================================================================
// Loading
// ===========================================================================================

std::shared_ptr<AudioMixer> AudioMixer::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Debug::LogError("AUDIO: cannot load mixer '" + path + "': no such file; using an empty mixer");
    return Create(path);
  }
  std::stringstream text;
  text << file.rdbuf();
  return FromJson(text.str(), path);
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(std::string_view text, const std::string& origin) {
  auto mixer = std::make_shared<AudioMixer>(Token{}, origin);
  std::string error;
  if (!mixer->ParseAsset(text, error)) {
    Debug::LogError("AUDIO: cannot load mixer '" + origin + "': " + error +
                    "; using an empty mixer");
    // The failed mixer may already hold groups; it is dropped on return and its destructor gives
    // their buses back.
    return Create(origin);
  }
  mixer->UpdateGains();
  return mixer;
}

bool AudioMixer::ParseAsset(std::string_view text, std::string& error) {
  json doc;
  std::string parseError;
  if (!ParseJson(text, "", doc, parseError)) return Fail(error, "not a JSON object (" + parseError + ")");
  if (!doc.is_object()) return Fail(error, "not a JSON object");
  if (doc.contains("name")) {
    if (!ReadName(doc, name_)) return Fail(error, "\"name\" must be a non-empty string");
  }
  json empty = json::array();
  const json& groups = doc.contains("groups") ? doc["groups"] : empty;
  const json& params = doc.contains("exposedParameters") ? doc["exposedParameters"] : empty;
  if (!groups.is_array()) return Fail(error, "\"groups\" must be an array");
  if (!params.is_array()) return Fail(error, "\"exposedParameters\" must be an array");
  // Groups come first, because a parameter looks up its group and records that group's volume as
  // its initial value.
  return ParseGroups(groups, error) && ParseParameters(params, error);
}

// Two passes, so a group may name a parent listed after it; then a walk that refuses cycles.
bool AudioMixer::ParseGroups(const json& groups, std::string& error) {
  // An empty string marks an entry for the root, which the second pass skips. It cannot be
  // mistaken for a parent name, since ReadString refuses empty ones.
  std::vector<std::string> parents(groups.size());
  bool rootSeen = false;
  for (size_t i = 0; i < groups.size(); ++i) {
    const json& g = groups[i];
    std::string where = Entry("groups", i, g), name;
    if (!g.is_object() || !ReadName(g, name))
      return Fail(error, where + ": needs a non-empty \"name\"");
    float volume = 0.0f;
    if (g.contains("volume")) {
      if (!g["volume"].is_number() || !std::isfinite(g["volume"].get<double>()))
        return Fail(error, where + ": \"volume\" must be a number of decibels");
      volume = g["volume"].get<float>();
    }
    std::string parent = kMasterName;
    if (g.contains("parent") && !ReadString(g["parent"], parent))
      return Fail(error, where + ": \"parent\" must be a group name");
    // The root already exists, so its entry only sets the volume. The duplicate check below would
    // refuse even the first such entry, hence the separate rootSeen.
    if (name == kMasterName) {
      if (g.contains("parent")) return Fail(error, where + ": the root group has no parent");
      if (rootSeen) return Fail(error, where + ": a group of that name already exists");
      rootSeen = true;
      groups_[0]->volumeDb_ = volume;
      continue;
    }
    if (Group(name)) return Fail(error, where + ": a group of that name already exists");
    NewGroup(name, volume);
    parents[i] = parent;
  }
  // All groups exist by now, so a name that is still not found is a real error.
  for (size_t i = 0; i < groups.size(); ++i) {
    if (parents[i].empty()) continue;
    AudioMixerGroup* child = Group(groups[i]["name"].get<std::string>());
    AudioMixerGroup* parent = Group(parents[i]);
    std::string where = Entry("groups", i, groups[i]);
    if (!parent) return Fail(error, where + ": parent '" + parents[i] + "' is not a group");
    child->parent_ = parent;
  }
  // A chain without a cycle visits a group at most once. If A and B name each other as parent,
  // there are three groups with the root, and the fourth step gives the cycle away. UpdateGains
  // walks the same chains without a limit and would never return on a cycle.
  for (size_t i = 0; i < groups_.size(); ++i) {
    size_t steps = 0;
    for (AudioMixerGroup* g = groups_[i].get(); g; g = g->parent_)
      if (++steps > groups_.size())
        return Fail(error, "group '" + groups_[i]->name_ + "' is its own ancestor");
  }
  return true;
}

bool AudioMixer::ParseParameters(const json& params, std::string& error) {
  for (size_t i = 0; i < params.size(); ++i) {
    const json& p = params[i];
    std::string where = Entry("exposedParameters", i, p), name, group;
    if (!p.is_object() || !ReadName(p, name))
      return Fail(error, where + ": needs a non-empty \"name\"");
    if (!p.contains("group") || !ReadString(p["group"], group))
      return Fail(error, where + ": needs a \"group\"");
    AudioMixerGroup* target = Group(group);
    if (!target) return Fail(error, where + ": group '" + group + "' is not a group");
    if (Parameter(name)) return Fail(error, where + ": a parameter of that name already exists");
    exposed_.push_back({name, target, target->volumeDb_});
  }
  return true;
}

// ===========================================================================================
// Groups and parameters
// ===========================================================================================

AudioMixerGroup* AudioMixer::NewGroup(const std::string& name, float volumeDb) {
  // Groups are held by unique_ptr, so the raw pointers kept in parent_ and in exposed_ stay valid
  // when the vector grows. The gain is not pushed to the bus here; callers do that once the parent
  // and volume are settled.
  int bus = AudioMixerEngine::Instance().AcquireBus();
  groups_.push_back(std::make_unique<AudioMixerGroup>(this, name, volumeDb, bus));
  AudioMixerGroup* g = groups_.back().get();
  if (groups_.size() > 1) g->parent_ = groups_[0].get();
  return g;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name,
                                                      const std::string& parent, float volumeDb) {
  ENG_ASSERT(!name.empty() && !Group(name), "AudioMixer::AddGroup needs a new, non-empty name");
  // The parent must already be there, so a group added in code cannot close a cycle.
  AudioMixerGroup* p = Group(parent);
  ENG_ASSERT(p, "AudioMixer::AddGroup: add the parent group first");
  ENG_ASSERT(std::isfinite(volumeDb), "AudioMixer::AddGroup needs a finite volume");
  AudioMixerGroup* g = NewGroup(name, volumeDb);
  g->parent_ = p;
  UpdateGains();
  return FindGroup(name);
}

void AudioMixer::ExposeParameter(const std::string& parameter, const std::string& group) {
  AudioMixerGroup* g = Group(group);
  ENG_ASSERT(g, "AudioMixer::ExposeParameter: add the group first");
  ENG_ASSERT(!parameter.empty() && !Parameter(parameter),
             "AudioMixer::ExposeParameter needs a new, non-empty parameter name");
  // The group's volume at this moment becomes the value ClearFloat returns to, so set it before
  // exposing.
  exposed_.push_back({parameter, g, g->volumeDb_});
}

AudioMixerGroup* AudioMixer::Group(std::string_view name) const {
  for (auto& g : groups_)
    if (g->name_ == name) return g.get();
  return nullptr;
}

const AudioMixer::Exposed* AudioMixer::Parameter(std::string_view name) const {
  for (auto& e : exposed_)
    if (e.name == name) return &e;
  return nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
  AudioMixerGroup* g = Group(name);
  if (!g) return nullptr;
  // The returned pointer aliases: it points at the group but shares ownership of the mixer. That
  // needs a mixer already owned by a shared_ptr, so this cannot be called from the constructor.
  auto self = std::const_pointer_cast<AudioMixer>(shared_from_this());
  return std::shared_ptr<AudioMixerGroup>(self, g);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::masterGroup() const { return FindGroup(kMasterName); }

bool AudioMixer::SetFloat(std::string_view parameter, float dB) {
  const Exposed* e = Parameter(parameter);
  if (!e) return false;
  if (!std::isfinite(dB)) {
    Debug::LogWarning("AUDIO: mixer '" + name_ + "': " + std::string(parameter) +
                      " cannot be set to a non-finite value; kept at " +
                      std::to_string(e->group->volumeDb_) + " dB");
    return false;
  }
  // The value is stored unclamped, so GetFloat returns -100 after -100 was set, though the gain is
  // simply 0.
  e->group->volumeDb_ = dB;
  UpdateGains();
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& out) const {
  const Exposed* e = Parameter(parameter);
  if (!e) return false;
  out = e->group->volumeDb_;
  return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
  const Exposed* e = Parameter(parameter);
  if (!e) return false;
  e->group->volumeDb_ = e->initialDb;
  UpdateGains();
  return true;
}

// Groups are few; walking each chain beats keeping them sorted.
void AudioMixer::UpdateGains() {
  for (auto& g : groups_) {
    float gain = 1.0f;
    // Multiplying gains adds decibels: a group at -3 dB under a parent at -3 dB gets about 0.708 *
    // 0.708 = 0.5, or -6 dB. One silent ancestor silences everything below it.
    for (AudioMixerGroup* a = g.get(); a; a = a->parent_) gain *= DecibelToLinear(a->volumeDb_);
    g->effectiveGain_ = gain;
    AudioMixerEngine::Instance().SetBusGain(g->bus_, gain);
  }
}

}  // namespace eng
