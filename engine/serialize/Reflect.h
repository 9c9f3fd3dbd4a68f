#pragma once
// Registering a class for scenes, templates and data assets: one declaration in the class body.
//
//   class LevelManager : public eng::MonoBehaviour {
//     ENG_REFLECT(LevelManager, eng::MonoBehaviour,
//                 FIELDS(winCondition, levelType, onWin),
//                 METHODS(IncreaseWinCondition, GameLose));
//    public:
//     void IncreaseWinCondition();
//     void GameLose(int reason);
//    private:
//     int winCondition = 1;          // private fields are fine
//     LevelType levelType{};         // an enum named with ENG_ENUM
//     eng::EventList onWin;
//   };
//
// and, once, in the class's .cpp at namespace scope:
//   ENG_REGISTER(LevelManager);           // qualified where the class is: ENG_REGISTER(eng::Button)
//
// The header only declares; ENG_REGISTER instantiates the field codecs and adds the class to the
// registry at static initialisation, so the cost of a registration is paid in one object file
// however widely the header is included. A class declared but never registered is caught by the
// content tests.
//
// - The first argument is the class, the second its direct base (`void` for none). A reflected
//   base's fields and operations are included, so a derived class lists only its own.
// - FIELDS names data members; their types are deduced (see Codec.h for the list: numbers,
//   bool, string, enums, vectors, quaternions, colours, std::vector, std::map with string or int
//   keys, reflected structs, Ref<GameObject>/Ref<AnyComponent>, EventList, Template, Asset<T>,
//   std::shared_ptr<ModuleAsset>). In files a field is its code name without a trailing '_';
//   a field called `type` (or, in a component, `enabled`) is written "type_" ("enabled_"), as
//   those keys name the component's type and switch.
// - METHODS names operations that event lists may call: zero or one argument of type int,
//   float, bool, std::string, an ENG_ENUM enum, GameObject*, a component pointer or a Ref.
//   An overloaded operation is registered with the long form (below).
// - Either section may be left out; FIELDS comes before METHODS.
// - The declaration leaves the access specifier as it was (not in a class local to a function).
//   Plain structs used as field values or data assets are reflected the same way; only
//   components appear in "components".
// - Fields are written before Awake, so set-up that depends on them belongs in Awake/OnEnable.
//
// Enumerations, beside the enum (namespace scope) or, for an enum nested in a class, inside
// that class's body:
//   enum class LevelType { Normal, Bonus, Story };
//   ENG_ENUM(LevelType, Normal, Bonus, Story);          // namespace scope
//   ENG_NESTED_ENUM(LevelType, Normal, Bonus, Story);   // in the enclosing class body
//
// Long form, for what the lists cannot say (an overload):
//   template <typename B> static void EngReflectExtra_(B& b) {
//     b.template Method<static_cast<void (Spawner::*)(int)>(&Spawner::Spawn)>("Spawn");
//   }
//   and list EXTRA() as a last section: ENG_REFLECT(Spawner, eng::MonoBehaviour, FIELDS(a), EXTRA());
//
// Linking: registration runs when the object file holding ENG_REGISTER is linked in; the build
// links every object of a module into each executable that uses it (cmake/StretchyTargets.cmake).
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <variant>

#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Codec.h"
#include "engine/serialize/EnumInfo.h"
#include "engine/serialize/TypeInfo.h"
#include "engine/serialize/TypeRegistry.h"

// ============================================================ preprocessor loops

#define ENG_PP_PARENS ()
#define ENG_PP_CAT(a, b) ENG_PP_CAT_I(a, b)
#define ENG_PP_CAT_I(a, b) a##b

// Two independent loops, so one can run inside the other; each takes up to 256 items.
#define ENG_PP_EXPAND_A(...) ENG_PP_EXPAND_A4(ENG_PP_EXPAND_A4(ENG_PP_EXPAND_A4(ENG_PP_EXPAND_A4(__VA_ARGS__))))
#define ENG_PP_EXPAND_A4(...) ENG_PP_EXPAND_A3(ENG_PP_EXPAND_A3(ENG_PP_EXPAND_A3(ENG_PP_EXPAND_A3(__VA_ARGS__))))
#define ENG_PP_EXPAND_A3(...) ENG_PP_EXPAND_A2(ENG_PP_EXPAND_A2(ENG_PP_EXPAND_A2(ENG_PP_EXPAND_A2(__VA_ARGS__))))
#define ENG_PP_EXPAND_A2(...) ENG_PP_EXPAND_A1(ENG_PP_EXPAND_A1(ENG_PP_EXPAND_A1(ENG_PP_EXPAND_A1(__VA_ARGS__))))
#define ENG_PP_EXPAND_A1(...) __VA_ARGS__
#define ENG_PP_FOR_EACH_A(macro, ...) __VA_OPT__(ENG_PP_EXPAND_A(ENG_PP_FOR_EACH_A_HELPER(macro, __VA_ARGS__)))
#define ENG_PP_FOR_EACH_A_HELPER(macro, a1, ...) macro(a1) __VA_OPT__(ENG_PP_FOR_EACH_A_AGAIN ENG_PP_PARENS(macro, __VA_ARGS__))
#define ENG_PP_FOR_EACH_A_AGAIN() ENG_PP_FOR_EACH_A_HELPER

#define ENG_PP_EXPAND_B(...) ENG_PP_EXPAND_B4(ENG_PP_EXPAND_B4(ENG_PP_EXPAND_B4(ENG_PP_EXPAND_B4(__VA_ARGS__))))
#define ENG_PP_EXPAND_B4(...) ENG_PP_EXPAND_B3(ENG_PP_EXPAND_B3(ENG_PP_EXPAND_B3(ENG_PP_EXPAND_B3(__VA_ARGS__))))
#define ENG_PP_EXPAND_B3(...) ENG_PP_EXPAND_B2(ENG_PP_EXPAND_B2(ENG_PP_EXPAND_B2(ENG_PP_EXPAND_B2(__VA_ARGS__))))
#define ENG_PP_EXPAND_B2(...) ENG_PP_EXPAND_B1(ENG_PP_EXPAND_B1(ENG_PP_EXPAND_B1(ENG_PP_EXPAND_B1(__VA_ARGS__))))
#define ENG_PP_EXPAND_B1(...) __VA_ARGS__
#define ENG_PP_FOR_EACH_B(macro, ctx, ...) __VA_OPT__(ENG_PP_EXPAND_B(ENG_PP_FOR_EACH_B_HELPER(macro, ctx, __VA_ARGS__)))
#define ENG_PP_FOR_EACH_B_HELPER(macro, ctx, a1, ...) \
  macro(ctx, a1) __VA_OPT__(ENG_PP_FOR_EACH_B_AGAIN ENG_PP_PARENS(macro, ctx, __VA_ARGS__))
#define ENG_PP_FOR_EACH_B_AGAIN() ENG_PP_FOR_EACH_B_HELPER

// A section `FIELDS(a, b)` becomes `ENG_SECTION_FIELDS(a, b)` by pasting, so FIELDS, METHODS
// and EXTRA are not macros of their own.
#define ENG_PP_SECTION(s) ENG_SECTION_##s
#define ENG_SECTION_FIELDS(...) ENG_PP_FOR_EACH_B(ENG_PP_FIELD, _, __VA_ARGS__)
#define ENG_SECTION_METHODS(...) ENG_PP_FOR_EACH_B(ENG_PP_METHOD, _, __VA_ARGS__)
#define ENG_SECTION_EXTRA() EngReflectSelf_::EngReflectExtra_(engBuilder);
#define ENG_PP_FIELD(ctx, name) engBuilder.template Field<&EngReflectSelf_::name>(#name);
#define ENG_PP_METHOD(ctx, name) engBuilder.template Method<&EngReflectSelf_::name>(#name);
#define ENG_PP_ENUM_ENTRY(Type, name) ::eng::EnumInfo::Entry{#name, static_cast<long long>(Type::name)},

// ============================================================ the declarations

#define ENG_REFLECT(Type, Base, ...)                                   \
  friend struct ::eng::ReflectAccess;                                  \
  using EngReflectSelf_ = Type;                                        \
  static const char* EngReflectName_() { return #Type; }               \
  static const ::eng::TypeInfo& EngTypeInfo_();                        \
  template <typename EngBuilder_>                                      \
  static void EngReflect_(EngBuilder_& engBuilder) {                   \
    engBuilder.template Inherit<Base>();                               \
    ENG_PP_FOR_EACH_A(ENG_PP_SECTION, __VA_ARGS__)                     \
  }                                                                    \
  static_assert(true, "")

// In the class's .cpp, at namespace scope: builds the TypeInfo and adds it to the registry at
// static initialisation. The only place the field codecs are instantiated.
#define ENG_REGISTER(Type)                                                                   \
  static_assert(::eng::Reflected<Type>, "ENG_REGISTER names a class declared with ENG_REFLECT"); \
  const ::eng::TypeInfo& Type::EngTypeInfo_() {                                              \
    static const ::eng::TypeInfo info = ::eng::detail::BuildTypeInfo<Type>(Type::EngReflectName_());         \
    return info;                                                                             \
  }                                                                                          \
  [[maybe_unused]] static const bool ENG_PP_CAT(engRegistered_, __LINE__) =                  \
      ::eng::ReflectAccess::Register<Type>()

#define ENG_ENUM(Type, ...)                                                  \
  [[maybe_unused]] inline const ::eng::EnumInfo& EngEnumInfo(Type*) {        \
    static const ::eng::EnumInfo info{#Type, {ENG_PP_FOR_EACH_B(ENG_PP_ENUM_ENTRY, Type, __VA_ARGS__)}}; \
    return info;                                                             \
  }                                                                          \
  static_assert(true, "")

#define ENG_NESTED_ENUM(Type, ...)                                           \
  friend const ::eng::EnumInfo& EngEnumInfo(Type*) {                         \
    static const ::eng::EnumInfo info{#Type, {ENG_PP_FOR_EACH_B(ENG_PP_ENUM_ENTRY, Type, __VA_ARGS__)}}; \
    return info;                                                             \
  }                                                                          \
  static_assert(true, "")

namespace eng {

// ============================================================ building a TypeInfo

namespace detail {

template <typename M> struct MemberTraits;
template <typename F, typename C> struct MemberTraits<F C::*> {
  using Type = F;
  using Class = C;
};

template <typename M> struct MethodTraits;
template <typename R, typename C, typename... A> struct MethodTraits<R (C::*)(A...)> {
  using Class = C;
  using Args = std::tuple<A...>;
  static constexpr size_t arity = sizeof...(A);
};
template <typename R, typename C, typename... A> struct MethodTraits<R (C::*)(A...) const> : MethodTraits<R (C::*)(A...)> {};
template <typename R, typename C, typename... A> struct MethodTraits<R (C::*)(A...) noexcept> : MethodTraits<R (C::*)(A...)> {};
template <typename R, typename C, typename... A>
struct MethodTraits<R (C::*)(A...) const noexcept> : MethodTraits<R (C::*)(A...)> {};

// How an operation's argument is read (as a field of type Value) and kept in an EventArg.
template <typename P, typename = void> struct EventArgType {
  static_assert(sizeof(P) == 0,
                "event-list operations take int, float, bool, std::string, an ENG_ENUM enum, GameObject*, "
                "a component pointer or a Ref");
};
template <> struct EventArgType<bool> {
  using Value = bool;
  static const char* Name() { return "bool"; }
  static EventArg Store(bool v) { return v; }
  static bool ToValue(const EventArg& a) { auto* p = std::get_if<bool>(&a); return p ? *p : false; }
};
template <typename I>
struct EventArgType<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
  using Value = I;
  static const char* Name() { return "int"; }
  static EventArg Store(I v) { return static_cast<long long>(v); }
  static I ToValue(const EventArg& a) { auto* p = std::get_if<long long>(&a); return p ? static_cast<I>(*p) : I{}; }
};
template <typename F>
struct EventArgType<F, std::enable_if_t<std::is_floating_point_v<F>>> {
  using Value = F;
  static const char* Name() { return "float"; }
  static EventArg Store(F v) { return static_cast<double>(v); }
  static F ToValue(const EventArg& a) { auto* p = std::get_if<double>(&a); return p ? static_cast<F>(*p) : F{}; }
};
template <typename E>
struct EventArgType<E, std::enable_if_t<NamedEnum<E>>> {
  using Value = E;
  static const char* Name() { return EngEnumInfo(static_cast<E*>(nullptr)).typeName; }
  static EventArg Store(E v) { return static_cast<long long>(v); }
  static E ToValue(const EventArg& a) { auto* p = std::get_if<long long>(&a); return p ? static_cast<E>(*p) : E{}; }
};
struct StringArg {
  using Value = std::string;
  static const char* Name() { return "string"; }
  static EventArg Store(const std::string& v) { return v; }
  static std::string ToValue(const EventArg& a) { auto* p = std::get_if<std::string>(&a); return p ? *p : std::string(); }
};
template <> struct EventArgType<std::string> : StringArg {};
template <> struct EventArgType<std::string_view> : StringArg {};
template <> struct EventArgType<GameObject*> {
  using Value = Ref<GameObject>;
  static const char* Name() { return "GameObject"; }
  static EventArg Store(const Ref<GameObject>& v) { return v; }
  static Ref<GameObject> ToValue(const EventArg& a) {
    auto* p = std::get_if<Ref<GameObject>>(&a);
    return p ? *p : Ref<GameObject>();
  }
};
template <> struct EventArgType<Ref<GameObject>> : EventArgType<GameObject*> {};
template <typename T>
struct EventArgType<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  using Value = Ref<T>;
  static const char* Name() { return RefSpecOf<T>().typeName; }
  static EventArg Store(const Ref<T>& v) { return Ref<Component>(v.Get()); }
  static Ref<T> ToValue(const EventArg& a) {
    auto* p = std::get_if<Ref<Component>>(&a);
    return p ? Ref<T>(static_cast<T*>(p->Get())) : Ref<T>();
  }
};
template <typename T>
struct EventArgType<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> : EventArgType<T*> {};

std::string FileKey(std::string_view codeName, bool isComponent);
// Out of line so that each listed field or operation compiles to a call, not to a copy of the
// list handling and its duplicate check.
void AddField(TypeInfo& info, std::string_view codeName, bool isComponent, decltype(FieldInfo::read) read,
              decltype(FieldInfo::write) write, decltype(FieldInfo::copy) copy);
void AddMethod(TypeInfo& info, std::string_view name, const char* argType, decltype(MethodInfo::readArg) readArg,
               decltype(MethodInfo::writeArg) writeArg, decltype(MethodInfo::invoke) invoke);

// A class's fields of one type share these: each field's own functions only find the member and
// call them, so a class with a hundred clip fields compiles the clip codec once, not a hundred
// times inlined.
template <typename F>
[[gnu::noinline]] bool ReadField(const Json& j, F* field, ReadContext& ctx) {
  if (!field) {
    F scratch{};
    return Codec<F>::Read(j, scratch, ctx);
  }
  return Codec<F>::Read(j, *field, ctx);
}
template <typename F>
[[gnu::noinline]] void WriteField(Json& out, const F& field, WriteContext& ctx) {
  Codec<F>::Write(out, field, ctx);
}
template <typename F>
[[gnu::noinline]] void CopyField(const F& from, F& to, CopyContext& ctx) {
  Codec<F>::Copy(from, to, ctx);
}

template <typename T>
TypeInfo BuildTypeInfo(const char* name);

}  // namespace detail

template <typename C>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <typename B>
  void Inherit() {
    if constexpr (!std::is_void_v<B>) {
      static_assert(std::is_base_of_v<B, C>, "ENG_REFLECT: the second argument must be a base class (or void)");
      if constexpr (Reflected<B>) ReflectAccess::Reflect<B>(*this);
    }
  }

  template <auto M>
  void Field(std::string_view codeName) {
    using F = typename detail::MemberTraits<decltype(M)>::Type;
    static_assert(std::is_default_constructible_v<F>, "serialized fields need a default-constructible type");
    detail::AddField(
        info_, codeName, std::is_base_of_v<Component, C>,
        [](const Json& j, void* object, ReadContext& ctx) -> bool {
          return detail::ReadField<F>(j, object ? &(static_cast<C*>(object)->*M) : nullptr, ctx);
        },
        [](Json& out, const void* object, WriteContext& ctx) {
          detail::WriteField<F>(out, static_cast<const C*>(object)->*M, ctx);
        },
        [](const void* from, void* to, CopyContext& ctx) {
          detail::CopyField<F>(static_cast<const C*>(from)->*M, static_cast<C*>(to)->*M, ctx);
        });
  }

  template <auto M>
  void Method(std::string_view name) {
    using Traits = detail::MethodTraits<decltype(M)>;
    static_assert(Traits::arity <= 1, "event-list operations take zero or one argument");
    static_assert(std::is_base_of_v<Component, C>, "only components have event-list operations");
    if constexpr (Traits::arity == 0) {
      detail::AddMethod(info_, name, "none", nullptr, nullptr,
                        [](Component* target, const EventArg&) { (static_cast<C*>(target)->*M)(); });
    } else {
      using P = std::remove_cvref_t<std::tuple_element_t<0, typename Traits::Args>>;
      using A = detail::EventArgType<P>;
      using V = typename A::Value;
      detail::AddMethod(
          info_, name, A::Name(),
          [](const Json& j, EventArg& out, ReadContext& ctx) -> bool {
            V v{};
            if (!detail::ReadField<V>(j, &v, ctx)) return false;
            out = A::Store(v);
            return true;
          },
          [](Json& out, const EventArg& arg, WriteContext& ctx) { detail::WriteField<V>(out, A::ToValue(arg), ctx); },
          [](Component* target, const EventArg& arg) { (static_cast<C*>(target)->*M)(A::ToValue(arg)); });
    }
  }

 private:
  TypeInfo& info_;
};

namespace detail {
template <typename T>
TypeInfo BuildTypeInfo(const char* name) {
  TypeInfo info;
  info.name = name;
  info.type = std::type_index(typeid(T));
  info.throwPointer = &ThrowPointer<T>;
  info.catches = &Catches<T>;
  if constexpr (std::is_base_of_v<Component, T>) {
    info.isComponent = true;
    info.isBehaviour = std::is_base_of_v<Behaviour, T>;
    info.isTransform = std::is_base_of_v<Transform, T>;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    info.isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    info.fromComponent = [](Component* c) -> void* { return static_cast<T*>(c); };
  }
  if constexpr (Reflected<T>) {
    TypeBuilder<T> builder(info);
    ReflectAccess::Reflect<T>(builder);
  }
  return info;
}
}  // namespace detail

template <typename T>
const TypeInfo& TypeOf() {
  if constexpr (Reflected<T>) {
    return ReflectAccess::Info<T>();  // defined once, by ENG_REGISTER in the class's .cpp
  } else {
    static const TypeInfo info = detail::BuildTypeInfo<T>(detail::TypeNameOf<T>());
    return info;
  }
}

template <typename T>
bool ReflectAccess::Register() {
  TypeRegistry::Add(TypeOf<T>());
  return true;
}

}  // namespace eng
