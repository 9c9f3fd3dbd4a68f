/*
 * Chooses at compile time how a C++ field type is stored in JSON, read back and copied. Codec is
 * specialized per type or family of types, and container codecs call the codec of their element,
 * so a vector of maps of structs resolves by recursion down to scalars, references, asset names or
 * reflected fields. The templates stay thin: they supply ranges, type identities and casts, and
 * pass the JSON work to the detail functions. A false from an inner Read is returned at once by
 * the outer one, with the message already in the ReadContext.
 */
#pragma once
// Field types and how they are read, written and copied. A reflected field of type T uses
// Codec<T>; every codec has
//   static bool Read(const Json&, T& out, ReadContext&);   // false after ctx.Fail(...)
//   static void Write(Json& out, const T& value, WriteContext&);
//   static void Copy(const T& from, T& to, CopyContext&);  // Instantiate; remaps references
// Another module adds a field type by specializing eng::Codec for it (see Template.h).
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/serialize/AssetLoaders.h"
#include "engine/serialize/CopyContext.h"
#include "engine/serialize/EnumInfo.h"
#include "engine/serialize/FunctionRef.h"
#include "engine/serialize/Json.h"
#include "engine/serialize/ReadContext.h"
#include "engine/serialize/TypeInfo.h"
#include "engine/serialize/WriteContext.h"

namespace eng {

template <typename T, typename Enable = void>
struct Codec {
  // The condition is false for every T but depends on it, so the assertion fires only when a field
  // type with no specialization is actually used. Enable is there for specializations chosen by
  // enable_if.
  static_assert(sizeof(T) == 0,
                "no serializer for this field type: reflect it with ENG_REFLECT, name an enum with "
                "ENG_ENUM, or specialize eng::Codec<T>");
};

template <typename T> const TypeInfo& TypeOf();

// Reaches the private members ENG_REFLECT declares.
struct ReflectAccess {
  // A class derived from a reflected one inherits EngReflectSelf_, so finding the member is not
  // enough; it must also name T itself. Without the is_same test the derived class would count as
  // reflected through its base.
  template <typename T>
  static constexpr bool IsReflected() {
    if constexpr (requires { typename T::EngReflectSelf_; })
      return std::is_same_v<typename T::EngReflectSelf_, T>;
    else
      return false;
  }
  template <typename T, typename Builder>
  static void Reflect(Builder& b) { T::EngReflect_(b); }
  template <typename T>
  static const char* Name() { return T::EngReflectName_(); }
  template <typename T>
  static const TypeInfo& Info() { return T::EngTypeInfo_(); }
  template <typename T> static bool Register();
};

// The question goes through ReflectAccess because a private member looks absent to a requires
// expression evaluated outside the class and its friends.
template <typename T>
concept Reflected = ReflectAccess::IsReflected<T>();

namespace detail {
// The registered name, or the compiler's name for a type that is not reflected.
template <typename T>
const char* TypeNameOf() {
  // Transform has its own branch so that messages show a plain name for it. The text of the last
  // branch depends on the compiler. All three results are static strings, so RefSpecOf can keep
  // the pointer.
  if constexpr (Reflected<T>)
    return ReflectAccess::Name<T>();
  else if constexpr (std::is_same_v<T, Transform>)
    return "Transform";
  else
    return typeid(T).name();
}
}  // namespace detail

// The pointer argument serves only to select the overload: argument-dependent lookup finds
// EngEnumInfo in the namespace of E. The codec passes null, so an implementation must not
// dereference it.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E* p) { { EngEnumInfo(p) } -> std::same_as<const EnumInfo&>; };

// ============================================================ helpers in Codec.cpp

namespace detail {
bool ReadBool(const Json& j, bool& out, ReadContext& ctx);
// Both bounds are allowed values. hi must not be negative, because it is cast to unsigned for the
// comparison with unsigned JSON numbers.
bool ReadInteger(const Json& j, long long& out, long long lo, long long hi, ReadContext& ctx);
bool ReadNumber(const Json& j, double& out, ReadContext& ctx);
bool ReadString(const Json& j, std::string& out, ReadContext& ctx);
// out needs room for count floats. what is the phrase that follows "expected" in an error, so it
// has to read as a noun, like "a list of 2 numbers [x, y]".
bool ReadFloats(const Json& j, float* out, int count, const char* what, ReadContext& ctx);
// Finite doubles beyond the float range would silently turn into infinities.
bool FitsFloat(double v);
std::string TooLargeForFloat(double v);
bool ReadIntegers(const Json& j, int* out, int count, const char* what, ReadContext& ctx);
bool ReadQuaternion(const Json& j, Quaternion& out, ReadContext& ctx);
bool ReadColor(const Json& j, Color& out, ReadContext& ctx);
bool ReadEnum(const Json& j, long long& out, const EnumInfo& info, ReadContext& ctx);
void WriteBool(Json& out, bool v);
void WriteInteger(Json& out, long long v);
void WriteUnsigned(Json& out, unsigned long long v);
void WriteNumber(Json& out, double v);
void WriteFloat(Json& out, float v);  // shortest text that reads back to the same float
void WriteString(Json& out, std::string_view v);
void WriteFloats(Json& out, const float* v, int count);
void WriteIntegers(Json& out, const int* v, int count);
void WriteEnum(Json& out, long long v, const EnumInfo& info);
void WriteNull(Json& out);
bool IsNull(const Json& j);

// Containers: the loop stays in a template, the JSON access here.
bool ArraySize(const Json& j, size_t& size, ReadContext& ctx);
const Json& ArrayAt(const Json& j, size_t i);
Json& AppendNull(Json& array);
void MakeEmptyArray(Json& out);
void MakeEmptyObject(Json& out);
Json& Member(Json& object, std::string_view key);
// A map is a JSON object, or a list of [key, value] pairs or {"key": k, "value": v} objects.
bool ForEachEntry(const Json& j, bool intKeys, ReadContext& ctx,
                  FunctionRef<bool(const std::string& key, long long intKey, const Json& value)> fn);

// The object pointer carries no type, so it must point at an instance of the class that type
// describes; nothing checks this at run time. Fields read before a failure keep their new values.
bool ReadFields(const Json& j, void* object, const TypeInfo& type, ReadContext& ctx);
void WriteFields(Json& out, const void* object, const TypeInfo& type, WriteContext& ctx);
void CopyFields(const void* from, void* to, const TypeInfo& type, CopyContext& ctx);

// type selects the loader, and the void pointer that comes back may be cast only to that same
// type.
bool ReadAssetName(const Json& j, std::type_index type, std::shared_ptr<void>& out, ReadContext& ctx);
void WriteAssetName(Json& out, std::type_index type, const void* asset, WriteContext& ctx);
}  // namespace detail

// Supplies Copy for types that hold no object references, where assignment is enough and the
// context has nothing to remap.
template <typename T>
struct ValueCopy {
  static void Copy(const T& from, T& to, CopyContext&) { to = from; }
};

// ============================================================ scalars

template <>
struct Codec<bool> : ValueCopy<bool> {
  static bool Read(const Json& j, bool& out, ReadContext& ctx) { return detail::ReadBool(j, out, ctx); }
  static void Write(Json& out, bool v, WriteContext&) { detail::WriteBool(out, v); }
};

template <typename T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : ValueCopy<T> {
  static bool Read(const Json& j, T& out, ReadContext& ctx) {
    // The limits of T are passed along as the accepted range. For uint8_t this is 0..255, so 256
    // fails with a message and does not wrap to 0.
    constexpr long long lo = static_cast<long long>(std::numeric_limits<T>::min());
    // Compared as unsigned because the maximum of a 64-bit unsigned T does not fit long long; hi
    // is then capped at what the long long parameter can carry.
    constexpr long long hi = static_cast<unsigned long long>(std::numeric_limits<T>::max()) >
                                     static_cast<unsigned long long>(std::numeric_limits<long long>::max())
                                 ? std::numeric_limits<long long>::max()
                                 : static_cast<long long>(std::numeric_limits<T>::max());
    long long v = 0;
    if (!detail::ReadInteger(j, v, lo, hi, ctx)) return false;
    out = static_cast<T>(v);
    return true;
  }
  static void Write(Json& out, T v, WriteContext&) {
    // The widening follows the signedness of T, since a large unsigned value sent through long
    // long could come out negative.
    if constexpr (std::is_signed_v<T>)
      detail::WriteInteger(out, static_cast<long long>(v));
    else
      detail::WriteUnsigned(out, static_cast<unsigned long long>(v));
  }
};

template <typename T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> : ValueCopy<T> {
  static bool Read(const Json& j, T& out, ReadContext& ctx) {
    double v = 0;
    if (!detail::ReadNumber(j, v, ctx)) return false;
    // Checked before the cast, so 1e39 is an error for a float field while the string "Infinity"
    // still gives an infinity. A double field takes 1e39 as it is.
    if constexpr (std::is_same_v<T, float>)
      if (!detail::FitsFloat(v)) return ctx.Fail(detail::TooLargeForFloat(v));
    out = static_cast<T>(v);
    return true;
  }
  static void Write(Json& out, T v, WriteContext&) {
    if constexpr (std::is_same_v<T, float>)
      detail::WriteFloat(out, v);
    else
      detail::WriteNumber(out, static_cast<double>(v));
  }
};

template <>
struct Codec<std::string> : ValueCopy<std::string> {
  static bool Read(const Json& j, std::string& out, ReadContext& ctx) { return detail::ReadString(j, out, ctx); }
  static void Write(Json& out, const std::string& v, WriteContext&) { detail::WriteString(out, v); }
};

template <NamedEnum E>
struct Codec<E> : ValueCopy<E> {
  // By name ("Bonus") or by the number of a listed value.
  static bool Read(const Json& j, E& out, ReadContext& ctx) {
    // The value travels as long long, so ReadEnum needs no template. It is cast to E only after
    // ReadEnum has found it among the listed ones.
    long long v = 0;
    if (!detail::ReadEnum(j, v, EngEnumInfo(static_cast<E*>(nullptr)), ctx)) return false;
    out = static_cast<E>(v);
    return true;
  }
  static void Write(Json& out, E v, WriteContext&) {
    detail::WriteEnum(out, static_cast<long long>(v), EngEnumInfo(static_cast<E*>(nullptr)));
  }
};

// ============================================================ math

namespace detail {
// Shared by the float vector types. V needs a constructor from N floats for reading and operator[]
// for writing. N must be 2, 3 or 4, as any other value falls into the branches for four.
template <typename V, int N>
struct FloatArrayCodec : ValueCopy<V> {
  static bool Read(const Json& j, V& out, ReadContext& ctx) {
    // Filled first, so a bad element leaves out unchanged.
    float f[N];
    if (!ReadFloats(j, f, N, Name(), ctx)) return false;
    out = Make(f);
    return true;
  }
  static const char* Name() {
    if constexpr (N == 2) return "a list of 2 numbers [x, y]";
    else if constexpr (N == 3) return "a list of 3 numbers [x, y, z]";
    else return "a list of 4 numbers [x, y, z, w]";
  }
  static V Make(const float* f) {
    if constexpr (N == 2) return V(f[0], f[1]);
    else if constexpr (N == 3) return V(f[0], f[1], f[2]);
    else return V(f[0], f[1], f[2], f[3]);
  }
  static void Write(Json& out, const V& v, WriteContext&) {
    float f[N];
    for (int i = 0; i < N; ++i) f[i] = v[i];
    WriteFloats(out, f, N);
  }
};
}  // namespace detail

template <> struct Codec<Vector2> : detail::FloatArrayCodec<Vector2, 2> {};
template <> struct Codec<Vector3> : detail::FloatArrayCodec<Vector3, 3> {};
template <> struct Codec<Vector4> : detail::FloatArrayCodec<Vector4, 4> {};

template <>
struct Codec<Vector2Int> : ValueCopy<Vector2Int> {
  // Elements go through ReadInteger, so [1.0, 2] is accepted and [1.5, 2] fails with index 0 in
  // the path.
  static bool Read(const Json& j, Vector2Int& out, ReadContext& ctx) {
    int v[2];
    if (!detail::ReadIntegers(j, v, 2, "a list of 2 integers [x, y]", ctx)) return false;
    out = Vector2Int(v[0], v[1]);
    return true;
  }
  static void Write(Json& out, const Vector2Int& v, WriteContext&) {
    int a[2] = {v.x, v.y};
    detail::WriteIntegers(out, a, 2);
  }
};

// Euler degrees [x, y, z] (applied z, x, y) or the four components [x, y, z, w]; written as
// the four components so a pose survives a round trip exactly.
template <>
struct Codec<Quaternion> : ValueCopy<Quaternion> {
  static bool Read(const Json& j, Quaternion& out, ReadContext& ctx) { return detail::ReadQuaternion(j, out, ctx); }
  static void Write(Json& out, const Quaternion& q, WriteContext&) {
    // w goes last, matching the order in which ReadQuaternion hands the four values to the
    // constructor.
    float f[4] = {q.x, q.y, q.z, q.w};
    detail::WriteFloats(out, f, 4);
  }
};

// [r, g, b], [r, g, b, a] (0..1) or "#RRGGBB" / "#RRGGBBAA".
template <>
struct Codec<Color> : ValueCopy<Color> {
  static bool Read(const Json& j, Color& out, ReadContext& ctx) { return detail::ReadColor(j, out, ctx); }
  static void Write(Json& out, const Color& c, WriteContext&) {
    // Alpha is written even when it is 1, so the output has four elements whichever form was read.
    float f[4] = {c.r, c.g, c.b, c.a};
    detail::WriteFloats(out, f, 4);
  }
};

template <>
struct Codec<Color32> : ValueCopy<Color32> {
  // Takes the same forms as Codec<Color> and converts afterwards, so numbers in a list are on
  // Color's float scale and not 0..255.
  static bool Read(const Json& j, Color32& out, ReadContext& ctx) {
    Color c;
    if (!detail::ReadColor(j, c, ctx)) return false;
    out = Color32(c);
    return true;
  }
  static void Write(Json& out, const Color32& c, WriteContext&) { detail::WriteString(out, c.ToColor().ToHexRGBA()); }
};

// ============================================================ containers

template <typename T, typename A>
struct Codec<std::vector<T, A>> {
  using V = std::vector<T, A>;
  // out is cleared as soon as the value is known to be a list, so a bad element at index 2 leaves
  // it holding the first two. A value that is no list leaves it untouched.
  static bool Read(const Json& j, V& out, ReadContext& ctx) {
    size_t n = 0;
    if (!detail::ArraySize(j, n, ctx)) return false;
    out.clear();
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
      ReadContext::Scope at(ctx, i);
      // A fresh element for each pass, so struct fields the file leaves out keep their defaults.
      // The local also makes vector<bool> work, whose elements cannot bind to a bool&.
      T value{};
      if (!Codec<T>::Read(detail::ArrayAt(j, i), value, ctx)) return false;
      out.push_back(std::move(value));
    }
    return true;
  }
  static void Write(Json& out, const V& v, WriteContext& ctx) {
    detail::MakeEmptyArray(out);
    for (size_t i = 0; i < v.size(); ++i) {
      // For vector<bool> the index gives a temporary bool, and binding it to the reference keeps
      // it alive through the write.
      const T& item = v[i];
      Codec<T>::Write(detail::AppendNull(out), item, ctx);
    }
  }
  static void Copy(const V& from, V& to, CopyContext& ctx) {
    // Built apart and moved in at the end, so from and to may be the same vector. Elements go
    // through their codec because a plain copy would leave a Ref inside them pointing at the
    // source object.
    V copy;
    copy.reserve(from.size());
    for (size_t i = 0; i < from.size(); ++i) {
      T value{};
      const T& item = from[i];
      Codec<T>::Copy(item, value, ctx);
      copy.push_back(std::move(value));
    }
    to = std::move(copy);
  }
};

template <typename K, typename T, typename C, typename A>
  requires(std::is_same_v<K, std::string> || (std::is_integral_v<K> && !std::is_same_v<K, bool>))
struct Codec<std::map<K, T, C, A>> {
  using M = std::map<K, T, C, A>;
  // JSON object keys are text, so an integer key 3 is written as "3" and parsed again on reading.
  // This flag tells ForEachEntry whether to parse.
  static constexpr bool kIntKeys = !std::is_same_v<K, std::string>;
  static bool Read(const Json& j, M& out, ReadContext& ctx) {
    // Filled apart and moved into out only on success, so a failed read leaves the map as it was,
    // unlike the vector codec.
    M result;
    bool ok = detail::ForEachEntry(j, kIntKeys, ctx, [&](const std::string& key, long long intKey, const Json& v) {
      T value{};
      if (!Codec<T>::Read(v, value, ctx)) return false;
      if constexpr (kIntKeys) {
        if (intKey < static_cast<long long>(std::numeric_limits<K>::min()) ||
            static_cast<unsigned long long>(intKey) > static_cast<unsigned long long>(std::numeric_limits<K>::max()))
          return ctx.Fail("key " + key + " is out of range");
        // Plain assignment, so when a key occurs twice in a list of pairs the later entry wins.
        // The string branch behaves the same.
        result[static_cast<K>(intKey)] = std::move(value);
      } else {
        result[key] = std::move(value);
      }
      return true;
    });
    if (ok) out = std::move(result);
    return ok;
  }
  static void Write(Json& out, const M& m, WriteContext& ctx) {
    detail::MakeEmptyObject(out);
    for (const auto& [k, v] : m) {
      if constexpr (kIntKeys)
        Codec<T>::Write(detail::Member(out, std::to_string(k)), v, ctx);
      else
        Codec<T>::Write(detail::Member(out, k), v, ctx);
    }
  }
  static void Copy(const M& from, M& to, CopyContext& ctx) {
    M copy;
    // copy[k] creates a default value which the codec then fills. Keys are taken over unchanged;
    // only values can hold references to remap.
    for (const auto& [k, v] : from) Codec<T>::Copy(v, copy[k], ctx);
    to = std::move(copy);
  }
};

// ============================================================ reflected structs and classes

template <Reflected T>
  requires(!std::is_base_of_v<Component, T>)
struct Codec<T> {
  // A JSON object of fields by name; missing fields keep their defaults.
  static bool Read(const Json& j, T& out, ReadContext& ctx) { return detail::ReadFields(j, &out, TypeOf<T>(), ctx); }
  static void Write(Json& out, const T& v, WriteContext& ctx) { detail::WriteFields(out, &v, TypeOf<T>(), ctx); }
  // Goes field by field where the scalar codecs assign, so references inside the struct are
  // remapped. Members that are not reflected keep what the target had.
  static void Copy(const T& from, T& to, CopyContext& ctx) { detail::CopyFields(&from, &to, TypeOf<T>(), ctx); }
};

// ============================================================ references

namespace detail {
// Finds out at run time whether a pointer type converts to U*, using the rule that a handler for a
// base pointer also catches a thrown pointer to a derived class. If B derives publicly from A,
// Catches<A>(&ThrowPointer<B>) is true and Catches<B>(&ThrowPointer<A>) is false. The caller needs
// only the function pointer and not the thrown type.
template <typename U>
bool Catches(void (*thrower)()) {
  try {
    thrower();
  } catch (U*) {
    return true;
  } catch (...) {
  }
  return false;
}
// Only the static type of the pointer matters to a handler, so null will do and no U has to exist;
// U may even be abstract.
template <typename U>
void ThrowPointer() {
  throw static_cast<U*>(nullptr);
}
// Built on the first call for each T and kept for the rest of the run, so the returned reference
// stays valid between reads.
template <typename T>
const RefSpec& RefSpecOf() {
  static const RefSpec refSpec = [] {
    if constexpr (std::is_same_v<T, GameObject>) {
      // Both functions are null for an object reference, so gameObject must be tested before
      // catches or first is called, as ReadRef does.
      return RefSpec{true, "GameObject", nullptr, nullptr};
    } else {
      static_assert(std::is_base_of_v<Component, T>, "Ref fields name a GameObject or a component type");
      // Catches<T> accepts a component type named in the file if it is T or derives publicly from
      // it. The lambda picks the component when the file names none.
      return RefSpec{false, TypeNameOf<T>(), &Catches<T>,
                     [](const GameObject& go) -> Component* { return go.GetComponent<T>(); }};
    }
  }();
  return refSpec;
}
}  // namespace detail

// {"ref": 7} names object 7 of the same file; {"ref": 7, "component": "MeshRenderer"} one of its
// components; {"ref": 7, "path": "Armature/body_d"} a child of object 7 by name, inside a placed
// template too. A component reference without "component" takes the first component of T.
template <typename T>
struct Codec<Ref<T>> {
  // Success can leave the reference null: ReadRef gives null for a JSON null and while it is only
  // validating.
  static bool Read(const Json& j, Ref<T>& out, ReadContext& ctx) {
    Object* o = nullptr;
    if (!ctx.ReadRef(j, detail::RefSpecOf<T>(), o)) return false;
    // The cast is unchecked. It relies on ReadRef returning only null or an object that fits the
    // RefSpec of this same T.
    out = static_cast<T*>(o);
    return true;
  }
  static void Write(Json& out, const Ref<T>& r, WriteContext& ctx) { ctx.WriteRef(out, r.Get()); }
  static void Copy(const Ref<T>& from, Ref<T>& to, CopyContext& ctx) {
    T* p = from.Get();
    // Null stays null without asking the context. For a live target, Map gives the object the copy
    // should refer to, and the cast takes for granted that it has the type of the one passed in.
    to = p ? static_cast<T*>(ctx.Map(p)) : nullptr;
  }
};

// ============================================================ module assets by name

// Meshes, materials, textures, clips: written as their name, resolved by the loader the owning
// module registered with AssetLoaders. Copies share the asset.
template <typename T>
struct Codec<std::shared_ptr<T>> {
  static bool Read(const Json& j, std::shared_ptr<T>& out, ReadContext& ctx) {
    std::shared_ptr<void> asset;
    // The loader is looked up by T exactly; one registered for a base or a derived class is not
    // used.
    if (!detail::ReadAssetName(j, std::type_index(typeid(T)), asset, ctx)) return false;
    // The cast back is valid because Register stored a shared_ptr<T> of this same T as the void
    // pointer.
    out = std::static_pointer_cast<T>(asset);
    return true;
  }
  static void Write(Json& out, const std::shared_ptr<T>& v, WriteContext& ctx) {
    // The type and address must be those recorded at loading for the name to be found. An asset
    // unknown to the loader is written as null with a warning.
    detail::WriteAssetName(out, std::type_index(typeid(T)), v.get(), ctx);
  }
  static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, CopyContext&) { to = from; }
};

}  // namespace eng
