/*
 * Keeps lists of calls in step between file, memory and copied objects, and runs them. Reading
 * resolves component and method names to registry pointers once, so running a call needs just a
 * lookup of the live component on its target; writing turns the pointers back into names. A null
 * component stands for the object itself, served by a built-in operation table instead of a
 * registered type. Copying redirects targets and reference arguments through the copy context.
 */
#include "engine/serialize/EventList.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/FileModel.h"
#include "engine/serialize/TypeRegistry.h"

namespace eng {
namespace {

// Takes the first match in component order, so a second component of the same type on the object
// is not reached. Components already being destroyed are passed over.
Component* FindComponent(GameObject* go, const TypeInfo& type) {
  for (auto& c : go->components())
    if (!c->IsDestroying() && type.isInstance(c.get())) return c.get();
  return nullptr;
}

std::string CallName(const EventList::Call& c) {
  return (c.component ? c.component->name : std::string("GameObject")) + "." + (c.method ? c.method->name : "?");
}

// Read stores null for the object itself, while a call added in code may carry the built-in table;
// both forms mean the same here.
bool IsGameObjectOps(const TypeInfo* t) { return !t || t == &EventList::GameObjectOperations(); }

}  // namespace

const TypeInfo& EventList::GameObjectOperations() {
  // Built on first use and kept for the whole run: calls hold pointers to its methods, and
  // IsGameObjectOps compares its address.
  static const TypeInfo info = [] {
    TypeInfo t;
    t.name = "GameObject";
    MethodInfo setActive;
    setActive.name = "SetActive";
    setActive.argType = "bool";
    setActive.hasArg = true;
    setActive.readArg = [](const Json& j, EventArg& out, ReadContext& ctx) {
      bool v = false;
      // The argument is assigned after a successful read, so a failure leaves `out` as it was.
      if (!detail::ReadBool(j, v, ctx)) return false;
      out = v;
      return true;
    };
    setActive.writeArg = [](Json& out, const EventArg& arg, WriteContext&) {
      // An argument holding another type, or nothing, counts as false here and in invoke.
      auto* b = std::get_if<bool>(&arg);
      out = b ? *b : false;
    };
    // GameObject operations receive the object's transform.
    setActive.invoke = [](Component* target, const EventArg& arg) {
      auto* b = std::get_if<bool>(&arg);
      target->gameObject()->SetActive(b ? *b : false);
    };
    t.methods.push_back(std::move(setActive));
    return t;
  }();
  return info;
}

void EventList::Invoke() const {
  // By index, on a copy of each call: a call may change this very list.
  for (size_t i = 0; i < calls_.size(); ++i) {
    // The size is read again on each pass, so a call appended during the run is reached too: with
    // two calls, if the first adds one, three run.
    const Call call = calls_[i];
    if (!call.method) continue;
    GameObject* go = call.target.Get();
    if (!go) {
      Debug::LogWarning("SERIALIZE: event call " + CallName(call) + " skipped: its target object is gone");
      continue;
    }
    // An operation takes a Component, so for the object itself its transform is passed and the
    // operation goes back through gameObject().
    Component* target = IsGameObjectOps(call.component) ? go->transform() : FindComponent(go, *call.component);
    if (!target) {
      Debug::LogWarning("SERIALIZE: event call " + CallName(call) + " skipped: '" + go->name() + "' has no " +
                        call.component->name + " any more");
      continue;
    }
    call.method->invoke(target, call.arg);
  }
  if (listeners_.empty()) return;
  // Iterating a copy lets a listener add or clear listeners without breaking the loop; such
  // changes count from the next Invoke. The copy is taken after the calls have run, so listeners
  // added by a call still run this time.
  auto listeners = listeners_;
  for (auto& l : listeners) l();
}

// Replaces the calls and leaves listeners alone; null gives an empty list. On failure `out` keeps
// the calls read before the bad one, so callers must heed the result.
bool Codec<EventList>::Read(const Json& j, EventList& out, ReadContext& ctx) {
  out.calls().clear();
  if (j.is_null()) return true;
  if (!j.is_array()) return ctx.Fail("expected a list of calls [{\"target\", \"component\", \"method\", \"arg\"}]");
  const detail::IdTable* ids = ctx.ids();
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Scope at(ctx, i);
    const Json& c = j[i];
    if (!c.is_object()) return ctx.Fail("expected a call {\"target\", \"component\", \"method\", \"arg\"}");
    // Keys starting with '_' are let through unread; other unknown keys are errors, so a misspelt
    // "arg" is reported.
    for (auto& [key, value] : c.items())
      if (key != "target" && key != "component" && key != "method" && key != "arg" && key[0] != '_')
        return ctx.Fail("unknown key '" + key + "' in a call (target, component, method, arg)");
    auto target = c.find("target");
    auto component = c.find("component");
    auto method = c.find("method");
    if (target == c.end() || !target->is_number_integer())
      return ctx.Fail("a call needs \"target\": <id of an object in this file>");
    if (component == c.end() || !component->is_string()) return ctx.Fail("a call needs \"component\": \"<type>\"");
    if (method == c.end() || !method->is_string()) return ctx.Fail("a call needs \"method\": \"<operation>\"");
    // Checked per call, so an empty list is still accepted where there is no id table.
    if (!ids) return ctx.Fail("event calls cannot be used here (a data asset holds no objects)");
    const int id = target->get<int>();
    const std::string& typeName = component->get_ref<const std::string&>();
    // "GameObject" is matched before the registry is asked, so a registered type of that name
    // cannot be reached from a call.
    const TypeInfo* type = typeName == "GameObject" ? &EventList::GameObjectOperations() : TypeRegistry::Find(typeName);
    {
      ReadContext::Scope componentAt(ctx, "component");
      if (!type || (!type->isComponent && !IsGameObjectOps(type)))
        return ctx.Fail("unknown component type '" + typeName + "'");
    }
    const std::string& methodName = method->get_ref<const std::string&>();
    const MethodInfo* m = type->FindMethod(methodName);
    if (!m) {
      ReadContext::Scope methodAt(ctx, "method");
      return ctx.Fail("unknown method '" + methodName + "' of " + type->name + " (methods: " + type->MethodList() + ")");
    }
    EventList::Call call;
    call.component = IsGameObjectOps(type) ? nullptr : type;
    call.method = m;
    auto arg = c.find("arg");
    // "arg" must be present exactly when the method takes one; even "arg": null is refused for a
    // method without an argument.
    if (m->hasArg) {
      if (arg == c.end()) return ctx.Fail(methodName + " takes a " + m->argType + " argument; add \"arg\"");
      ReadContext::Scope argAt(ctx, "arg");
      if (!m->readArg(*arg, call.arg, ctx)) return false;
    } else if (arg != c.end()) {
      ReadContext::Scope argAt(ctx, "arg");
      return ctx.Fail(methodName + " takes no argument");
    }
    ReadContext::Scope targetAt(ctx, "target");
    // While validating, no objects exist yet, so the id and component are checked against the
    // descriptions and the target stays empty. Otherwise the id is looked up among created
    // objects, and the component is not checked again until Invoke searches for it.
    if (ctx.validating()) {
      const detail::ObjectDesc* d = ids->FindDesc(id);
      if (!d) return ctx.Fail("reference to missing id " + std::to_string(id));
      if (call.component) {
        bool has = false;
        // A call may name a base type: if the object has a component derived from it, the check
        // passes.
        for (const TypeInfo* t : d->types) has = has || type->IsBaseOf(*t);
        if (!has)
          return ctx.Fail("object '" + d->name + "' (id " + std::to_string(id) + ") has no " + type->name + " component");
      }
    } else {
      auto it = ids->live.find(id);
      if (it == ids->live.end()) return ctx.Fail("reference to missing id " + std::to_string(id));
      call.target = it->second;
    }
    out.AddCall(std::move(call));
  }
  return true;
}

void Codec<EventList>::Write(Json& out, const EventList& list, WriteContext& ctx) {
  out = Json::array();
  for (const EventList::Call& call : list.calls()) {
    GameObject* go = call.target.Get();
    int id = ctx.IdOf(go);
    // An id of 0 marks a target that is not part of the output. Such a call is dropped with a
    // warning, as is one without a method, since neither could be read back.
    if (!call.method || id == 0) {
      ctx.Warn("event call " + CallName(call) + " targets an object outside what is written; left out");
      continue;
    }
    Json c = Json::object();
    c["target"] = id;
    c["component"] = call.component ? call.component->name : "GameObject";
    c["method"] = call.method->name;
    if (call.method->hasArg) call.method->writeArg(c["arg"], call.arg, ctx);
    out.push_back(std::move(c));
  }
}

// `from` and `to` must be different lists, because `to` is cleared first. Its listeners are left
// as they are.
void Codec<EventList>::Copy(const EventList& from, EventList& to, CopyContext& ctx) {
  to.calls().clear();
  for (const EventList::Call& call : from.calls()) {
    EventList::Call copy = call;
    // Map returns its input for objects outside the copied tree, so those targets stay shared with
    // the original. The cast holds because a GameObject is mapped to a GameObject.
    if (GameObject* go = call.target.Get()) copy.target = static_cast<GameObject*>(ctx.Map(go));
    // Arguments that refer to objects or components need the same redirection as targets; other
    // arguments are already right from the plain copy.
    if (auto* r = std::get_if<Ref<GameObject>>(&copy.arg); r && r->Get())
      *r = static_cast<GameObject*>(ctx.Map(r->Get()));
    if (auto* r = std::get_if<Ref<Component>>(&copy.arg); r && r->Get())
      *r = static_cast<Component*>(ctx.Map(r->Get()));
    to.AddCall(std::move(copy));
  }
}

}  // namespace eng
