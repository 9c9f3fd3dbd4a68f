/*
 * Converts JSON values to engine field values and back, checking shape and range on reading, and
 * holds the table that loads module assets by name. Read helpers return false through
 * ReadContext::Fail, which keeps the message together with the object and path where it arose, so
 * a failure passes straight up through nested calls. ReadFields and WriteFields walk a TypeInfo
 * and hand the values to the field's own function, which leads back to the scalar and container
 * helpers. The asset functions share one static loader map, so a loader must be registered before
 * a file that names its assets is read.
 */
#include "engine/serialize/Codec.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/FileModel.h"
#include "engine/serialize/TypeRegistry.h"

namespace eng {
namespace {

const char* KindName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "true/false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "something else";
  }
}

std::string Expected(const char* what, const Json& j) { return std::string("expected ") + what + ", found " + KindName(j); }

// Completes a length error: three elements where two are wanted give "expected a list of 2 numbers
// [x, y], found a list of 3". Other kinds get no suffix.
std::string SizeNote(const Json& j) {
  return j.is_array() ? " of " + std::to_string(j.size()) : std::string();
}

}  // namespace

// ============================================================ ReadContext

bool ReadContext::Fail(std::string_view message) {
  // The first failure is kept, as it was recorded while the path still pointed at the bad value;
  // later calls on the way out leave it alone. The result is false either way, so callers can
  // write return ctx.Fail(...).
  if (!error_.empty()) return false;
  error_ = file_ + ": ";
  if (hasObject_) {
    error_ += "object '" + objectName_ + "'";
    // Id 0 counts as no id and is left out. With id 7 the text starts like: level.json: object
    // 'Door' (id 7): /size: ...
    if (objectId_ != 0) error_ += " (id " + std::to_string(objectId_) + ")";
    error_ += ": ";
  }
  std::string path = Path();
  if (!path.empty()) error_ += path + ": ";
  error_ += message;
  return false;
}

// Joins the segments in path_ order, so key size and then index 2 give /size/2. With no segments
// the result is empty, and Fail then drops the path part.
std::string ReadContext::Path() const {
  std::string out;
  for (const Segment& s : path_) {
    out += '/';
    if (s.index == kNoIndex)
      out += s.key;
    else
      out += std::to_string(s.index);
  }
  return out;
}

namespace {

// The description a child path ("Armature/body_d") names under `from`, looking inside placed
// templates; null when no object on the way has that name.
const detail::ObjectDesc* DescAtPath(const detail::ObjectDesc* from, std::string_view path) {
  // One segment is used up per pass. For Armature/body_d the first pass looks for Armature and
  // leaves body_d; the second finds no slash, looks for body_d and leaves an empty path, which
  // ends the loop. A path that is empty at the start returns from itself.
  while (from && !path.empty()) {
    // An object placed from a template is searched through the template's root, so the children
    // looked at are the template's and not any listed on the placing object.
    const detail::ObjectDesc& here = from->templ ? from->templ->root : *from;
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Cleared before the search, so a name without a match ends the loop and returns null.
    from = nullptr;
    for (const detail::ObjectDesc& child : here.children)
      if (child.name == name) {
        // Among siblings of the same name the first one is taken.
        from = &child;
        break;
      }
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return from;
}

}  // namespace

// Resolves in one of two modes after shared syntax checks. While validating, the id is looked up
// among object descriptions and success leaves out null; otherwise it is looked up among live
// objects and out receives the object or component. A true result with a null out is therefore
// normal, and a JSON null gives it too.
bool ReadContext::ReadRef(const Json& j, const RefSpec& refSpec, Object*& out) {
  out = nullptr;
  if (j.is_null()) return true;
  if (!j.is_object()) return Fail(Expected("a reference {\"ref\": id} or null", j));
  const Json* idJson = nullptr;
  const Json* compJson = nullptr;
  const Json* pathJson = nullptr;
  for (auto& [key, value] : j.items()) {
    if (key == "ref")
      idJson = &value;
    else if (key == "component")
      compJson = &value;
    else if (key == "path")
      pathJson = &value;
    else if (key.empty() || key[0] != '_')
      return Fail("unknown key '" + key + "' in a reference (use \"ref\", \"path\" and \"component\")");
  }
  if (!idJson || !idJson->is_number_integer()) return Fail("a reference needs \"ref\": <id of an object in this file>");
  // A context without an id table still accepts null, which returned above; an actual reference
  // fails here.
  if (!ids_) return Fail("references to objects cannot be used here (a data asset holds no objects)");
  if (pathJson && !pathJson->is_string()) return Fail("\"path\" in a reference is a child path like \"Armature/body_d\"");
  const std::string path = pathJson ? pathJson->get<std::string>() : std::string();
  const long long id = idJson->get<long long>();
  const TypeInfo* named = nullptr;
  if (compJson) {
    if (!compJson->is_string()) return Fail("\"component\" must name a component type");
    const std::string& name = compJson->get_ref<const std::string&>();
    // Has to come before the call to refSpec.catches below, since that pointer is null in the
    // RefSpec of a GameObject.
    if (refSpec.gameObject) return Fail("a GameObject reference takes no \"component\" (found '" + name + "')");
    named = TypeRegistry::Find(name);
    if (!named || !named->isComponent) return Fail("unknown component type '" + name + "'");
    // Checks by type alone, before any object is looked up, that this field can hold the named
    // component. Codec<Ref<T>> casts the result down without a check, so a mismatch must stop
    // here.
    if (!refSpec.catches(named->throwPointer))
      return Fail("'" + name + "' is not a " + refSpec.typeName + ", which this field holds");
  }
  if (validating()) {
    const detail::ObjectDesc* found = ids_->FindDesc(static_cast<int>(id));
    if (!found) return Fail("reference to missing id " + std::to_string(id));
    if (!path.empty()) {
      const detail::ObjectDesc* at = DescAtPath(found, path);
      if (!at) return Fail("object '" + found->name + "' (id " + std::to_string(id) + ") has no child at '" + path + "'");
      found = at;
    }
    if (refSpec.gameObject) return true;
    const detail::ObjectDesc& target = *found;
    // With a named component the target's types are tested against that type, otherwise against
    // the type of the field. One match is enough.
    for (const TypeInfo* t : target.types) {
      if (named ? named->IsBaseOf(*t) : refSpec.catches(t->throwPointer)) return true;
    }
    return Fail("object '" + target.name + "' (id " + std::to_string(id) + ") has no " +
                (named ? named->name : std::string(refSpec.typeName)) + " component");
  }
  auto it = ids_->live.find(static_cast<int>(id));
  // An id may be in the table with a null object, which counts as missing.
  if (it == ids_->live.end() || !it->second) return Fail("reference to missing id " + std::to_string(id));
  GameObject* go = it->second;
  if (!path.empty()) {
    // The path is walked from the referenced object's Transform, and go moves to the child found,
    // so the component search below runs on the child.
    Transform* t = go->transform()->Find(path);
    if (!t) return Fail("object '" + go->name() + "' has no child at '" + path + "'");
    go = t->gameObject();
  }
  if (refSpec.gameObject) {
    out = go;
    return true;
  }
  if (named) {
    // Components being destroyed are passed over, so a later one of the same type can be found
    // instead.
    for (auto& c : go->components())
      if (!c->IsDestroying() && named->isInstance(c.get())) {
        out = c.get();
        return true;
      }
  } else if (Component* c = refSpec.first(*go)) {
    out = c;
    return true;
  }
  return Fail("object '" + go->name() + "' has no " + (named ? named->name : std::string(refSpec.typeName)) + " component");
}

// ============================================================ WriteContext

void WriteContext::WriteRef(Json& out, const Object* target) {
  out = nullptr;
  if (!target) return;
  const GameObject* go = dynamic_cast<const GameObject*>(target);
  // The target is either an object or a component, whose owner then supplies the id. A null comp
  // marks the first case for the code below.
  const Component* comp = go ? nullptr : dynamic_cast<const Component*>(target);
  if (comp) go = comp->gameObject();
  int id = IdOf(go);
  // Id 0 means the object is not among those being written, so no number could lead back to it.
  // The field stays null with a warning and the rest of the write goes on.
  if (id == 0) {
    Warn("a reference to '" + (go ? go->name() : std::string("?")) + "', outside what is written, became null");
    return;
  }
  out = Json::object();
  out["ref"] = id;
  // A Transform is written as its object alone, because {"ref": 7} read into a Transform field
  // already finds it. Other components add their registered type name, so a field of a base type
  // gets the right kind of component back.
  if (comp && !dynamic_cast<const Transform*>(comp)) {
    const TypeInfo* t = TypeRegistry::FindFor(*comp);
    if (t)
      out["component"] = t->name;
    else
      Warn("a reference to an unregistered component of '" + go->name() + "' was written as its object");
  }
}

// ============================================================ scalars

namespace detail {

bool IsNull(const Json& j) { return j.is_null(); }

bool ReadBool(const Json& j, bool& out, ReadContext& ctx) {
  if (!j.is_boolean()) return ctx.Fail(Expected("true or false", j));
  out = j.get<bool>();
  return true;
}

// Accepts integers and also floats with a whole value: 3.0 reads as 3, while 3.5 is refused. out
// is written only on success.
bool ReadInteger(const Json& j, long long& out, long long lo, long long hi, ReadContext& ctx) {
  long long v = 0;
  // is_number_integer is also true for unsigned numbers, hence the second test. Those are compared
  // with hi while still unsigned, because a value above the long long range would turn negative in
  // the cast.
  if (j.is_number_integer() && !j.is_number_unsigned()) {
    v = j.get<long long>();
  } else if (j.is_number_unsigned()) {
    auto u = j.get<unsigned long long>();
    if (u > static_cast<unsigned long long>(hi)) return ctx.Fail(std::to_string(u) + " is out of range");
    v = static_cast<long long>(u);
  } else if (j.is_number_float()) {
    double d = j.get<double>();
    // The limit keeps the cast to long long defined: 9e18 lies just under its maximum of about
    // 9.22e18.
    if (std::floor(d) != d || std::abs(d) > 9e18) return ctx.Fail(Expected("an integer", j));
    v = static_cast<long long>(d);
  } else {
    return ctx.Fail(Expected("an integer", j));
  }
  if (v < lo || v > hi)
    return ctx.Fail(std::to_string(v) + " is out of range " + std::to_string(lo) + ".." + std::to_string(hi));
  out = v;
  return true;
}

// JSON has no infinity: joints' unbreakable default and other non-finite values are written as
// the strings "Infinity", "-Infinity" and "NaN", so saved files read back the same.
bool NumberOrNonFinite(const Json& j, double& out) {
  // Integers pass here as well as floats. A string other than the three names returns false and
  // leaves out unchanged.
  if (j.is_number()) {
    out = j.get<double>();
    return true;
  }
  if (!j.is_string()) return false;
  const auto& text = j.get_ref<const std::string&>();
  if (text == "Infinity") out = std::numeric_limits<double>::infinity();
  else if (text == "-Infinity") out = -std::numeric_limits<double>::infinity();
  else if (text == "NaN") out = std::numeric_limits<double>::quiet_NaN();
  else return false;
  return true;
}

// Expects a non-finite v, since a finite positive one would come out as Infinity. NaN is tested
// first because v > 0 is false for it, which would give -Infinity.
const char* NonFiniteName(double v) { return std::isnan(v) ? "NaN" : v > 0 ? "Infinity" : "-Infinity"; }

bool ReadNumber(const Json& j, double& out, ReadContext& ctx) {
  if (!NumberOrNonFinite(j, out)) return ctx.Fail(Expected("a number", j));
  return true;
}

bool ReadString(const Json& j, std::string& out, ReadContext& ctx) {
  if (!j.is_string()) return ctx.Fail(Expected("a string", j));
  out = j.get_ref<const std::string&>();
  return true;
}

// Needs exactly count elements and stores them one by one, so a failure at element 2 leaves
// elements 0 and 1 already written. The callers read into a local array and build their value only
// after success.
bool ReadFloats(const Json& j, float* out, int count, const char* what, ReadContext& ctx) {
  if (!j.is_array() || j.size() != static_cast<size_t>(count)) return ctx.Fail(Expected(what, j) + SizeNote(j));
  for (int i = 0; i < count; ++i) {
    const Json& e = j[static_cast<size_t>(i)];
    double v = 0;
    if (!NumberOrNonFinite(e, v)) {
      // The index joins the path only when there is a message to build; the loop itself has no
      // other use for it.
      ReadContext::Scope at(ctx, static_cast<size_t>(i));
      return ctx.Fail(Expected("a number", e));
    }
    if (!FitsFloat(v)) {
      ReadContext::Scope at(ctx, static_cast<size_t>(i));
      return ctx.Fail(TooLargeForFloat(v));
    }
    out[i] = static_cast<float>(v);
  }
  return true;
}

// Infinities and NaN pass because float has them too. Among finite values 1e39 is refused, as the
// float maximum is about 3.4e38.
bool FitsFloat(double v) { return !std::isfinite(v) || std::abs(v) <= std::numeric_limits<float>::max(); }

std::string TooLargeForFloat(double v) {
  char text[32];
  // %g keeps six significant digits, so 1e39 prints as 1e+39 and the longest double stays well
  // inside 32 bytes.
  std::snprintf(text, sizeof text, "%g", v);
  return std::string(text) + " is too large for this number field";
}

bool ReadIntegers(const Json& j, int* out, int count, const char* what, ReadContext& ctx) {
  if (!j.is_array() || j.size() != static_cast<size_t>(count)) return ctx.Fail(Expected(what, j) + SizeNote(j));
  for (int i = 0; i < count; ++i) {
    // Opened for each element, because ReadInteger builds its own message and needs the index in
    // the path by then.
    ReadContext::Scope at(ctx, static_cast<size_t>(i));
    long long v = 0;
    if (!ReadInteger(j[static_cast<size_t>(i)], v, INT32_MIN, INT32_MAX, ctx)) return false;
    out[i] = static_cast<int>(v);
  }
  return true;
}

bool ReadQuaternion(const Json& j, Quaternion& out, ReadContext& ctx) {
  float f[4];
  const char* what = "Euler degrees [x, y, z] or a quaternion [x, y, z, w]";
  // The length picks the form: three values are Euler degrees, and every other shape goes to the
  // read of four, whose error text names both forms.
  if (j.is_array() && j.size() == 3) {
    if (!ReadFloats(j, f, 3, what, ctx)) return false;
    out = Quaternion::Euler(f[0], f[1], f[2]);
    return true;
  }
  if (!ReadFloats(j, f, 4, what, ctx)) return false;
  Quaternion q(f[0], f[1], f[2], f[3]);
  // Input is scaled to unit length, so [0, 0, 0, 2] has length 2 and becomes (0, 0, 0, 1).
  float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // The negated comparison also stops a NaN length, for which len <= 1e-6f would be false.
  if (!(len > 1e-6f)) return ctx.Fail("a rotation quaternion cannot be all zeros");
  out = Quaternion(q.x / len, q.y / len, q.z / len, q.w / len);
  return true;
}

bool ReadColor(const Json& j, Color& out, ReadContext& ctx) {
  if (j.is_string()) {
    auto c = Color::FromHex(j.get_ref<const std::string&>());
    if (!c) return ctx.Fail("'" + j.get<std::string>() + "' is not a colour (use \"#RRGGBB\" or \"#RRGGBBAA\")");
    out = *c;
    return true;
  }
  // Alpha starts at 1, so a list of three gives full alpha.
  float f[4] = {0, 0, 0, 1};
  const char* what = "a colour [r, g, b], [r, g, b, a] or \"#RRGGBB(AA)\"";
  if (j.is_array() && j.size() == 3) {
    if (!ReadFloats(j, f, 3, what, ctx)) return false;
  } else if (!ReadFloats(j, f, 4, what, ctx)) {
    return false;
  }
  out = Color(f[0], f[1], f[2], f[3]);
  return true;
}

// A name or a number must be one listed in info. The number has to be a JSON integer, so 2.0 is
// refused here although ReadInteger would take it.
bool ReadEnum(const Json& j, long long& out, const EnumInfo& info, ReadContext& ctx) {
  if (j.is_string()) {
    const std::string& name = j.get_ref<const std::string&>();
    if (const EnumInfo::Entry* e = info.FindName(name)) {
      out = e->value;
      return true;
    }
    return ctx.Fail("unknown " + std::string(info.typeName) + " '" + name + "' (one of " + info.NameList() + ")");
  }
  if (j.is_number_integer()) {
    long long v = j.get<long long>();
    if (info.FindValue(v)) {
      out = v;
      return true;
    }
    return ctx.Fail(std::to_string(v) + " is not a " + info.typeName + " (one of " + info.NameList() + ")");
  }
  return ctx.Fail(Expected((std::string("a ") + info.typeName + " name").c_str(), j));
}

void WriteBool(Json& out, bool v) { out = v; }
void WriteInteger(Json& out, long long v) { out = v; }
void WriteUnsigned(Json& out, unsigned long long v) { out = v; }
void WriteNumber(Json& out, double v) { out = std::isfinite(v) ? Json(v) : Json(NonFiniteName(v)); }

void WriteFloat(Json& out, float v) {
  if (!std::isfinite(v)) {
    out = NonFiniteName(v);
    return;
  }
  // The double nearest the float's shortest decimal form prints as that form ("0.1", not
  // "0.10000000149011612").
  char buf[32];
  // 0.1f gives the text 0.1, and the double parsed from that text prints the same way. to_chars
  // adds no terminator, so the next line supplies the one strtod needs.
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  *res.ptr = '\0';
  double d = std::strtod(buf, nullptr);
  // Whole values are stored as JSON integers, so 2.0f is written as 2. Below 1e15 the cast to long
  // long is in range and exact; larger values stay doubles.
  if (d == std::floor(d) && std::abs(d) < 1e15)
    out = static_cast<long long>(d);
  else
    out = d;
}

void WriteString(Json& out, std::string_view v) { out = std::string(v); }

void WriteFloats(Json& out, const float* v, int count) {
  out = Json::array();
  // emplace_back returns a reference to the new null element, which WriteFloat fills before the
  // next append can move the array.
  for (int i = 0; i < count; ++i) WriteFloat(out.emplace_back(), v[i]);
}

void WriteIntegers(Json& out, const int* v, int count) {
  out = Json::array();
  for (int i = 0; i < count; ++i) out.push_back(v[i]);
}

void WriteEnum(Json& out, long long v, const EnumInfo& info) {
  if (const EnumInfo::Entry* e = info.FindValue(v))
    out = e->name;
  else
    out = v;
}

void WriteNull(Json& out) { out = nullptr; }

// ============================================================ containers

bool ArraySize(const Json& j, size_t& size, ReadContext& ctx) {
  if (!j.is_array()) return ctx.Fail(Expected("a list [...]", j));
  size = j.size();
  return true;
}

// Indexing a const array makes no bounds check, so i must be below the size that ArraySize gave.
const Json& ArrayAt(const Json& j, size_t i) { return j[i]; }
// The reference holds only until the next append, which may move the elements, so fill it first.
Json& AppendNull(Json& array) { return array.emplace_back(); }
void MakeEmptyArray(Json& out) { out = Json::array(); }
void MakeEmptyObject(Json& out) { out = Json::object(); }
// A new key is added with a null value; an existing key gives the member already there.
Json& Member(Json& object, std::string_view key) { return object[std::string(key)]; }

namespace {
bool ParseIntKey(const std::string& key, long long& out) {
  const char* begin = key.data();
  const char* end = begin + key.size();
  // The whole key must be used up. from_chars stops at the first character that is no digit, so
  // 12a leaves ptr short of end and fails, while -3 is accepted.
  auto res = std::from_chars(begin, end, out);
  return res.ec == std::errc() && res.ptr == end && !key.empty();
}
}  // namespace

// Calls fn for the entries in turn and stops at the first false, for which fn has to have called
// Fail itself. intKey is 0 when intKeys is off. A key repeated in a list reaches fn each time.
bool ForEachEntry(const Json& j, bool intKeys, ReadContext& ctx,
                  FunctionRef<bool(const std::string& key, long long intKey, const Json& value)> fn) {
  if (j.is_object()) {
    for (auto& [key, value] : j.items()) {
      ReadContext::Scope at(ctx, key);
      long long ik = 0;
      if (intKeys && !ParseIntKey(key, ik)) return ctx.Fail("key '" + key + "' is not an integer");
      if (!fn(key, ik, value)) return false;
    }
    return true;
  }
  if (!j.is_array()) return ctx.Fail(Expected("an object or a list of [key, value] pairs", j));
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Scope at(ctx, i);
    const Json& e = j[i];
    const Json* k = nullptr;
    const Json* v = nullptr;
    if (e.is_array() && e.size() == 2) {
      k = &e[0];
      v = &e[1];
    } else if (e.is_object() && e.size() == 2 && e.contains("key") && e.contains("value")) {
      // operator[] on a const object requires the key to exist, which the contains checks above
      // establish.
      k = &e["key"];
      v = &e["value"];
    } else {
      return ctx.Fail(Expected("a pair [key, value] or {\"key\": k, \"value\": v}", e));
    }
    std::string key;
    long long ik = 0;
    if (intKeys) {
      if (!k->is_number_integer()) return ctx.Fail(Expected("an integer key", *k));
      ik = k->get<long long>();
      // The number is turned back into text so that fn can quote the key in its messages whichever
      // form the map had.
      key = std::to_string(ik);
    } else {
      if (!k->is_string()) return ctx.Fail(Expected("a string key", *k));
      key = k->get<std::string>();
    }
    if (!fn(key, ik, *v)) return false;
  }
  return true;
}

// ============================================================ reflected fields

bool ReadFields(const Json& j, void* object, const TypeInfo& type, ReadContext& ctx) {
  if (!j.is_object()) return ctx.Fail(Expected(("an object with the fields of " + type.name).c_str(), j));
  for (auto& [key, value] : j.items()) {
    // Keys starting with an underscore are skipped, so a file can carry notes beside the fields.
    // ReadRef does the same.
    if (!key.empty() && key[0] == '_') continue;
    ReadContext::Scope at(ctx, key);
    const FieldInfo* f = type.FindField(key);
    // An unmatched key is an error, since a misspelt name would otherwise look like a field left
    // at its default.
    if (!f) return ctx.Fail("unknown field '" + key + "' of " + type.name + " (fields: " + type.FieldList() + ")");
    if (!f->read(value, object, ctx)) return false;
  }
  return true;
}

void WriteFields(Json& out, const void* object, const TypeInfo& type, WriteContext& ctx) {
  // An object passed in keeps its other members; anything else, such as a fresh null, is replaced
  // by an empty object.
  if (!out.is_object()) out = Json::object();
  for (const FieldInfo& f : type.fields) f.write(out[f.name], object, ctx);
}

void CopyFields(const void* from, void* to, const TypeInfo& type, CopyContext& ctx) {
  // Only fields listed in type are copied; other members of the target keep their values.
  for (const FieldInfo& f : type.fields) f.copy(from, to, ctx);
}

// ============================================================ module assets

bool ReadAssetName(const Json& j, std::type_index type, std::shared_ptr<void>& out, ReadContext& ctx) {
  // A JSON null and an empty name both mean no asset, and succeed with out reset.
  out.reset();
  if (j.is_null()) return true;
  if (!j.is_string()) return ctx.Fail(Expected("an asset name", j));
  const std::string& name = j.get_ref<const std::string&>();
  if (name.empty()) return true;
  // LoadErased would fail for a missing loader too, but here the message can tell the reader what
  // to register.
  if (!AssetLoaders::Has(type))
    return ctx.Fail("no loader is registered for this asset type (" + std::string(type.name()) +
                    "); its module registers one with AssetLoaders::Register");
  std::string error;
  out = AssetLoaders::LoadErased(type, name, error);
  if (!out) return ctx.Fail(AssetLoaders::KindOf(type) + " '" + name + "': " + (error.empty() ? "not found" : error));
  // AssetLoaders keeps only a weak_ptr. Once the last holder of an asset is gone, reading its name
  // again runs the loader again.
  ctx.KeepAlive(out);
  return true;
}

void WriteAssetName(Json& out, std::type_index type, const void* asset, WriteContext& ctx) {
  out = nullptr;
  if (!asset) return;
  // The name is found by address, so only an asset that came from LoadErased and is still the one
  // cached under its name can be written. Others become null with a warning.
  std::string name = AssetLoaders::NameOf(type, asset);
  if (name.empty()) {
    ctx.Warn("a " + AssetLoaders::KindOf(type) + " made in code has no name and was written as null");
    return;
  }
  out = name;
}

}  // namespace detail

// ============================================================ AssetLoaders

namespace {
// Holds what is known about one registered type. byName finds a live asset without owning it, and
// names leads back from address to name. Those addresses are only compared, not dereferenced,
// since the asset may be gone.
struct LoaderEntry {
  std::string kind;
  AssetLoaders::Loader<void> load;
  std::unordered_map<std::string, std::weak_ptr<void>> byName;
  std::unordered_map<const void*, std::string> names;
};
std::unordered_map<std::type_index, LoaderEntry>& Loaders() {
  // A function-local static is built on first use, so registration from static initialisers in
  // other source files works in whatever order they run.
  static std::unordered_map<std::type_index, LoaderEntry> m;
  return m;
}
}  // namespace

// Registering a type again replaces its loader and forgets its names. Assets loaded earlier live
// on with their holders, but NameOf returns an empty string for them, and a repeated name goes to
// the new loader.
void AssetLoaders::RegisterErased(std::type_index type, std::string kind, Loader<void> load) {
  LoaderEntry& e = Loaders()[type];
  e.kind = std::move(kind);
  e.load = std::move(load);
  e.byName.clear();
  e.names.clear();
}

void AssetLoaders::Unregister(std::type_index type) { Loaders().erase(type); }

bool AssetLoaders::Has(std::type_index type) { return Loaders().count(type) != 0; }

// Falls back to the word asset, so a message can be built even for a type with no loader.
std::string AssetLoaders::KindOf(std::type_index type) {
  auto it = Loaders().find(type);
  return it == Loaders().end() ? std::string("asset") : it->second.kind;
}

// A live cached asset is returned without calling the loader, so equal names share one object.
// After it has expired the loader runs again.
std::shared_ptr<void> AssetLoaders::LoadErased(std::type_index type, const std::string& name, std::string& error) {
  auto it = Loaders().find(type);
  if (it == Loaders().end()) {
    error = "no loader is registered for " + std::string(type.name());
    return nullptr;
  }
  // References into an unordered_map survive rehashing, so e stays valid if the loader registers
  // further types while it runs.
  LoaderEntry& e = it->second;
  auto cached = e.byName.find(name);
  if (cached != e.byName.end()) {
    if (auto alive = cached->second.lock()) return alive;
    e.names.erase(cached->second.lock().get());
  }
  // A failed load is not cached, so the next request for that name calls the loader again.
  std::shared_ptr<void> asset = e.load(name, error);
  if (!asset) return nullptr;
  // Forget stale entries now and then so the maps do not grow with every name ever loaded.
  if (e.byName.size() > 64 && e.byName.size() % 64 == 0)
    for (auto i = e.byName.begin(); i != e.byName.end();)
      i = i->second.expired() ? e.byName.erase(i) : std::next(i);
  e.byName[name] = asset;
  // If a loader returns one object under two names, the later name is the one NameOf gives.
  e.names[asset.get()] = name;
  return asset;
}

// Gets a name from the address, then checks that the name still leads to the same live object.
// Suppose a mesh named crate dies and one made in code lands on its address: names still says
// crate, but the weak pointer has expired, so the result is empty.
std::string AssetLoaders::NameOf(std::type_index type, const void* asset) {
  auto it = Loaders().find(type);
  if (it == Loaders().end()) return {};
  auto n = it->second.names.find(asset);
  if (n == it->second.names.end()) return {};
  // The address may have been reused by a new asset after the named one died.
  auto byName = it->second.byName.find(n->second);
  if (byName == it->second.byName.end() || byName->second.lock().get() != asset) return {};
  return n->second;
}

}  // namespace eng
