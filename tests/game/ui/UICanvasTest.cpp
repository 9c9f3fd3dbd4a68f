/*
 * Puts canvases on bare objects through opening and closing and checks their callbacks, their
 * place among siblings and what is left of the object afterwards. Callbacks run newest first, and
 * an older one shows its effect only when the canvas is cycled again. The waiting overlay is timed
 * in simulated frames, and the message box reports its button sound through a static hook.
 */
#include "game/ui/PopupDialogCanvas.h"
#include "game/ui/UICanvas.h"
#include "game/ui/WaitingCanvas.h"
#include "tests/support/EngineFixture.h"

namespace stretchy::test {
namespace {

using UICanvasTest = eng::test::EngineFixture;

// The object is switched off before the component joins it, so the canvas starts hidden and the
// first Show(true, ...) counts as an opening. Each call makes its own Root, which keeps sibling
// indices independent between canvases.
UICanvas* MakeCanvas(const char* name) {
  auto* root = eng::GameObject::Create("Root");
  auto* go = eng::GameObject::Create(name, root->transform());
  go->SetActive(false);
  return go->AddComponent<UICanvas>();
}

TEST_F(UICanvasTest, OpeningAShownCanvasOnlyBringsItToTheFront) {
  UICanvas* c = MakeCanvas("Screen");
  eng::GameObject::Create("Other", c->transform()->parent());
  int opens = 0;
  c->SetActionOpen([&] { ++opens; });
  c->SetActionOpen([&] { ++opens; });
  c->Show(true, true);
  EXPECT_EQ(opens, 1) << "one callback per opening";
  EXPECT_EQ(c->actionOpen().size(), 1u);
  c->transform()->SetAsFirstSibling();
  c->Show(true, true);
  EXPECT_EQ(opens, 1) << "no callback without a change of state";
  EXPECT_EQ(c->transform()->GetSiblingIndex(), 1) << "brought to the front again";
  c->Show(false, true);
  c->Show(true, true);
  EXPECT_EQ(opens, 2) << "the older callback runs on the next opening";
}

TEST_F(UICanvasTest, CloseCallbacksRunLastInFirstOut) {
  UICanvas* c = MakeCanvas("Screen");
  std::vector<int> order;
  c->Show(true, true);
  c->SetActionClose([&] { order.push_back(1); });
  c->SetActionClose([&] { order.push_back(2); });
  c->Show(false, true);
  c->Show(true, true);
  c->Show(false, true);
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST_F(UICanvasTest, ClosingDeactivatesOrDestroys) {
  struct Case {
    bool disable, destroy, expectDestroyed;
  };
  // Disabling wins when both flags are set, and with neither flag the object is still switched
  // off, so only {false, true} leaves a null Ref.
  for (Case k : {Case{true, true, false}, Case{false, true, true}, Case{false, false, false}}) {
    UICanvas* c = MakeCanvas("Screen");
    c->isDisableWhenClosed = k.disable;
    c->isDestroyWhenClosed = k.destroy;
    eng::Ref<eng::GameObject> go = c->gameObject();
    c->Show(true, true);
    c->Show(false, true);
    Step(1);
    EXPECT_EQ(!go, k.expectDestroyed) << "disable=" << k.disable << " destroy=" << k.destroy;
    if (go) {
      EXPECT_FALSE(go->activeSelf());
    }
  }
}

TEST_F(UICanvasTest, WaitingOverlayTimeoutRestartsWithEveryShow) {
  auto* w = eng::GameObject::Create("Waiting")->AddComponent<WaitingCanvas>();
  int timeouts = 0;
  w->Show("", [&] { ++timeouts; }, 1.0f);
  Step(40);
  // Two runs of 40 frames are about 1.33 s, past the first 1 s limit but only 0.67 s into the
  // second; 30 more frames bring the second to 1.17 s.
  w->Show("", [&] { ++timeouts; }, 1.0f);
  Step(40);
  EXPECT_EQ(timeouts, 0) << "the second show restarted the wait";
  EXPECT_TRUE(w->IsShow());
  Step(30);
  EXPECT_EQ(timeouts, 1);
  EXPECT_FALSE(w->IsShow());
  EXPECT_FALSE(w->gameObject()->activeSelf());
}

TEST_F(UICanvasTest, ClosingTheMessageBoxPlaysTheButtonSoundEvenFromCode) {
  int clicks = 0;
  PopupDialogCanvas::playButtonSound = [&] { ++clicks; };
  auto* p = eng::GameObject::Create("Popup")->AddComponent<PopupDialogCanvas>();
  clicks = 0;  // the creation hook hides the popup once
  p->Show("No Video!");
  EXPECT_TRUE(p->gameObject()->activeSelf());
  p->Hide();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(p->IsShow());
  // The static hook captures the local clicks by reference and would otherwise outlive it.
  PopupDialogCanvas::playButtonSound = nullptr;
}

}  // namespace
}  // namespace stretchy::test
