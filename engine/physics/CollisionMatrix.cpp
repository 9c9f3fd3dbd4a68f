/*
 * Keeps one 32-bit mask per layer, where bit b of masks_[a] says whether a and b collide, and
 * fills the masks from JSON. Project loads the file once through Load, which hands the text to
 * Parse. A malformed document or section yields a fresh default matrix, while a bad single entry
 * is logged and skipped.
 */
#include "engine/physics/CollisionMatrix.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

namespace eng {
namespace {

using Json = nlohmann::json;

void SetBuiltinNames(std::array<std::string, CollisionMatrix::kLayers>& names) {
  // Unlisted slots such as 3 keep an empty name, which LayerIndex never matches.
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
}

// A layer given by name or by number; -1 (after logging) when it names nothing.
int ReadLayer(const Json& v, const CollisionMatrix& m, std::string_view source) {
  int layer = -1;
  if (v.is_number_integer()) layer = v.get<int>();
  // Names resolve against the matrix being built, so names from the file work here as well as the
  // built-in ones.
  if (v.is_string()) layer = m.LayerIndex(v.get<std::string>());
  if (layer < 0 || layer >= CollisionMatrix::kLayers) {
    Debug::LogError("PHYSICS: " + std::string(source) + ": unknown layer " + v.dump() + " in \"ignore\"; pair skipped");
    return -1;
  }
  return layer;
}

}  // namespace

CollisionMatrix::CollisionMatrix() {
  // All bits set: each layer starts out colliding with all 32, itself included.
  masks_.fill(0xFFFFFFFFu);
  SetBuiltinNames(names_);
}

void CollisionMatrix::SetCollides(int a, int b, bool collide) {
  if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) {
    Debug::LogError("PHYSICS: layer pair (" + std::to_string(a) + ", " + std::to_string(b) +
                    ") is out of range 0..31; collision matrix unchanged");
    return;
  }
  if (collide) {
    // Both directions are written to keep the matrix symmetric. Ignoring (8, 9) clears bit 9 of
    // masks_[8] and bit 8 of masks_[9], so the order of arguments never matters.
    masks_[a] |= 1u << b;
    masks_[b] |= 1u << a;
  } else {
    masks_[a] &= ~(1u << b);
    masks_[b] &= ~(1u << a);
  }
}

const std::string& CollisionMatrix::LayerName(int layer) const {
  static const std::string empty;
  return layer >= 0 && layer < kLayers ? names_[layer] : empty;
}

int CollisionMatrix::LayerIndex(std::string_view name) const {
  // Without this check an empty name would match the first unnamed layer. If two layers share a
  // name, the lower index wins.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayers; ++i)
    if (names_[i] == name) return i;
  return -1;
}

CollisionMatrix CollisionMatrix::Parse(std::string_view text, std::string_view source) {
  CollisionMatrix m;
  // The false argument turns off exceptions; a syntax error comes back as a discarded value
  // instead.
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Debug::LogError("PHYSICS: " + std::string(source) + " is not a JSON object; every layer collides");
    // Returns a new matrix rather than m, so on the later error paths names already read are
    // dropped too.
    return CollisionMatrix();
  }
  // Layers must be read before the ignore list, whose pairs may use the names defined here.
  if (auto it = doc.find("layers"); it != doc.end()) {
    if (!it->is_object()) {
      Debug::LogError("PHYSICS: " + std::string(source) + ": \"layers\" must map numbers to names; every layer collides");
      return CollisionMatrix();
    }
    for (auto& [key, value] : it->items()) {
      int layer = -1;
      try {
        size_t used = 0;
        layer = std::stoi(key, &used);
        // stoi stops at the first non-digit, so "8x" would pass as 8; comparing the used length
        // rejects it. Keys with no number or one too large throw and are caught below.
        if (used != key.size()) layer = -1;
      } catch (...) {
        layer = -1;
      }
      if (layer < 0 || layer >= kLayers || !value.is_string()) {
        Debug::LogError("PHYSICS: " + std::string(source) + ": layer entry \"" + key + "\" skipped (needs 0..31 and a name)");
        continue;
      }
      m.names_[layer] = value.get<std::string>();
    }
  }
  if (auto it = doc.find("ignore"); it != doc.end()) {
    if (!it->is_array()) {
      Debug::LogError("PHYSICS: " + std::string(source) + ": \"ignore\" must be a list of layer pairs; every layer collides");
      return CollisionMatrix();
    }
    for (const Json& pair : *it) {
      if (!pair.is_array() || pair.size() != 2) {
        Debug::LogError("PHYSICS: " + std::string(source) + ": ignore entry " + pair.dump() + " is not a pair; skipped");
        continue;
      }
      // Both sides are read before either is tested, so a pair with two unknown layers logs both.
      int a = ReadLayer(pair[0], m, source), b = ReadLayer(pair[1], m, source);
      if (a >= 0 && b >= 0) m.SetCollides(a, b, false);
    }
  }
  return m;
}

CollisionMatrix CollisionMatrix::Load(const std::string& fileName) {
  const std::filesystem::path path(fileName);
  std::ifstream in(path, std::ios::binary);
  if (!in) return CollisionMatrix();  // no file: the defaults are the intended set-up
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path.string());
}

const CollisionMatrix& CollisionMatrix::Project() {
  // A function-local static is initialised once, on first use, so later edits to the file are not
  // seen by the running program.
  static const CollisionMatrix project = Load(Application::contentPath() / "data" / "physics.json");
  return project;
}

}  // namespace eng
