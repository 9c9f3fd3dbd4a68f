// Reference fields only store a handle, so a component may name a class its header merely
// declares; the field codecs need the class complete only where the component is registered.
#include <memory>
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/serialize/Reflect.h"

namespace fwdtest {

class Target;

// As a header would declare it: Target is not complete here, and nothing below may need it to be.
class Holder : public eng::MonoBehaviour {
  ENG_REFLECT(Holder, eng::MonoBehaviour, FIELDS(target, targets));

 public:
  eng::Ref<Target> target;
  std::vector<eng::Ref<Target>> targets;
};

// Constructing and destroying a holder needs no complete Target either.
[[maybe_unused]] std::unique_ptr<Holder> MakeHolder() { return std::make_unique<Holder>(); }

class Target : public eng::MonoBehaviour {
  ENG_REFLECT(Target, eng::MonoBehaviour, FIELDS(value));

 public:
  int value = 0;
};

}  // namespace fwdtest

ENG_REGISTER(fwdtest::Holder);
ENG_REGISTER(fwdtest::Target);

#include "tests/engine/serialize/SerializeTestKit.h"

namespace sertest {
namespace {

TEST_F(SerializeTest, ReferencesToAClassDeclaredOnlyInTheHeaderLoadAndResolve) {
  auto roots = Load(R"({"objects": [
    {"id": 1, "name": "H", "components": [{"type": "Holder", "target": {"ref": 2}, "targets": [{"ref": 2}, null]}]},
    {"id": 2, "name": "T", "components": [{"type": "Target", "value": 4}]}]})");
  ASSERT_EQ(roots.size(), 2u);
  auto* holder = roots[0]->GetComponent<fwdtest::Holder>();
  auto* target = roots[1]->GetComponent<fwdtest::Target>();
  ASSERT_NE(holder, nullptr);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(holder->target.Get(), target);
  ASSERT_EQ(holder->targets.size(), 2u);
  EXPECT_EQ(holder->targets[0].Get(), target);
  EXPECT_EQ(holder->targets[1].Get(), nullptr);
}

}  // namespace
}  // namespace sertest
