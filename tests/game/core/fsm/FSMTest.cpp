/*
 * Pins the order in which the state machine calls its actions, when the current state switches,
 * and what is logged on misuse. Recorder actions write to one shared journal that is compared
 * whole, so a missing, extra or misplaced call fails a test. Tests that are not about the start
 * clear the journal after it. Hooks let an action change the machine from inside its own callback,
 * which covers the nested cases. A LogCapture is created before the calls whose messages it should
 * hold.
 */
#include "game/core/fsm/FSM.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/fsm/FSMAction.h"
#include "game/core/fsm/FSMState.h"
#include "tests/support/LogCapture.h"

namespace fsm_test {

using Common::FSM::FSM;
using Common::FSM::FSMAction;
using Common::FSM::FSMState;
using eng::LogType;
using eng::test::LogCapture;

// Writes "<tag>:<call>" to a shared journal; each hook can run one extra step once.
class Recorder : public FSMAction {
 public:
  Recorder(FSMState* owner, std::string tagName, std::vector<std::string>& journalRef)
      : FSMAction(owner), tag(std::move(tagName)), journal(journalRef) {}

  std::function<void()> onEnter, onUpdate, onExit;

  void OnEnter() override { Note("enter", onEnter); }
  void OnUpdate() override { Note("update", onUpdate); }
  void OnLateUpdate() override { journal.push_back(tag + ":late"); }
  void OnFixedUpdate() override { journal.push_back(tag + ":fixed"); }
  void OnExit() override { Note("exit", onExit); }

 private:
  // The entry is written before the hook runs, so calls caused by the hook appear after the call
  // that caused them. The hook is emptied before it is invoked; if it stayed set, an exit hook
  // that changes state would exit the same action again and recurse without end.
  void Note(const char* call, std::function<void()>& once) {
    journal.push_back(tag + ":" + call);
    if (once) std::exchange(once, nullptr)();
  }
  std::string tag;
  std::vector<std::string>& journal;
};

using Journal = std::vector<std::string>;

// Two states, A (id 0) with actions a1, a2 and B (id 1) with b1.
struct FSMTwoStates : ::testing::Test {
  // Declaration order matters: the states come from the machine, and the recorders need their
  // owner state and the journal, so each member is built after those it uses.
  FSM fsm{"Test FSM"};
  FSMState* a = fsm.AddState(0);
  FSMState* b = fsm.AddState(1);
  Journal journal;
  Recorder a1{a, "a1", journal}, a2{a, "a2", journal}, b1{b, "b1", journal};

  void SetUp() override {
    // Being constructed with an owner does not put an action in that state's list; AddAction does,
    // and the order here is the order of every walk.
    a->AddAction(a1);
    a->AddAction(a2);
    b->AddAction(b1);
  }
};

// The log must hold exactly these lines, in order.
void ExpectLog(const LogCapture& log, const std::vector<eng::test::LogEntry>& expected) {
  // A failed size check leaves this helper before the loop can index past the shorter list. The
  // calling test still goes on.
  ASSERT_EQ(log.Entries().size(), expected.size()) << "log was:\n" << log.Dump();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(log.Entries()[i].type, expected[i].type) << "line " << i << "\n" << log.Dump();
    EXPECT_EQ(log.Entries()[i].message, expected[i].message) << "line " << i;
  }
}

TEST_F(FSMTwoStates, StartEntersInOrderAndForwardsFrameCalls) {
  EXPECT_EQ(fsm.Name(), "Test FSM") << "name is kept";
  fsm.Start(0);
  EXPECT_EQ(fsm.GetCurrentState(), 0) << "start enters state 0";
  fsm.Update();
  fsm.LateUpdate();
  fsm.FixedUpdate();
  EXPECT_EQ(journal, (Journal{"a1:enter", "a2:enter", "a1:update", "a2:update", "a1:late",
                              "a2:late", "a1:fixed", "a2:fixed"}))
      << "every call reaches the current state's actions in the order they were added";
}

TEST_F(FSMTwoStates, DuplicateStateIdWarnsAndKeepsTheFirst) {
  LogCapture log;
  EXPECT_EQ(fsm.AddState(0), nullptr) << "a taken id yields no state";
  ExpectLog(log, {{LogType::Warning, "The FSM already contains: 0"}});
  fsm.Start(0);
  EXPECT_EQ(journal, (Journal{"a1:enter", "a2:enter"})) << "the first state 0 is still the one";
}

TEST_F(FSMTwoStates, StartWithUnknownIdLeavesTheMachineIdle) {
  LogCapture log;
  fsm.Start(7);
  ExpectLog(log, {{LogType::Warning, "The FSM doesn't contain: 7"}});
  EXPECT_FALSE(fsm.HasCurrentState()) << "no state was entered";
  EXPECT_EQ(fsm.GetCurrentState(), -1) << "no current state reads as -1";
  fsm.Update();
  fsm.LateUpdate();
  fsm.FixedUpdate();
  EXPECT_TRUE(journal.empty()) << "per-frame calls do nothing without a current state";
}

TEST_F(FSMTwoStates, ChangeExitsOldStateBeforeEnteringNew) {
  fsm.Start(0);
  // -2 is neither a state id nor the -1 that stands for no state, so a hook that never ran cannot
  // look like a result.
  int currentDuringExit = -2, currentDuringEnter = -2;
  a2.onExit = [&] { currentDuringExit = fsm.GetCurrentState(); };
  b1.onEnter = [&] { currentDuringEnter = fsm.GetCurrentState(); };
  journal.clear();
  fsm.ChangeToState(*b);
  EXPECT_EQ(journal, (Journal{"a1:exit", "a2:exit", "b1:enter"})) << "exit A, then enter B";
  EXPECT_EQ(currentDuringExit, 0) << "exit runs while the old state is still current";
  EXPECT_EQ(currentDuringEnter, 1) << "enter runs with the new state current";
}

// Changing to the current state is not a no-op: its actions go through a full exit and enter,
// which callers can use as a restart.
TEST_F(FSMTwoStates, ChangeToTheCurrentStateExitsAndReenters) {
  fsm.Start(0);
  journal.clear();
  fsm.ChangeToState(*a);
  EXPECT_EQ(journal, (Journal{"a1:exit", "a2:exit", "a1:enter", "a2:enter"}));
}

TEST_F(FSMTwoStates, EnterThatSwitchesStateStopsTheRestOfTheOldState) {
  Recorder b2{b, "b2", journal};
  b->AddAction(b2);
  // The switch happens while A is only half entered. Exit still walks the whole of A, so a2
  // receives OnExit without ever having had OnEnter, and actions must cope with that.
  a1.onEnter = [&] { fsm.ChangeToState(*b); };
  fsm.Start(0);
  EXPECT_EQ(journal, (Journal{"a1:enter", "a1:exit", "a2:exit", "b1:enter", "b2:enter"}))
      << "a2 is never entered; B is entered in full";
  EXPECT_EQ(fsm.GetCurrentState(), 1) << "the switch sticks";
}

TEST_F(FSMTwoStates, UpdateThatSwitchesStateSkipsTheRestOfTheWalk) {
  fsm.Start(0);
  // The nested change completes inside a1's update. When control returns, the walk has to notice
  // that its state is no longer current and stop.
  a1.onUpdate = [&] { fsm.ChangeToState(*b); };
  journal.clear();
  fsm.Update();
  EXPECT_EQ(journal, (Journal{"a1:update", "a1:exit", "a2:exit", "b1:enter"}))
      << "a2 gets no update and B's actions are not updated in that walk";
}

TEST_F(FSMTwoStates, ActionAppendedDuringUpdateIsUpdatedInTheSameWalk) {
  Recorder late{a, "late", journal};
  fsm.Start(0);
  // The new action is updated but gets no enter call, although its state is current: AddAction
  // only extends the list.
  a1.onUpdate = [&] { a->AddAction(late); };
  journal.clear();
  fsm.Update();
  EXPECT_EQ(journal, (Journal{"a1:update", "a2:update", "late:update"}))
      << "the list's length is read again at every step";
}

TEST_F(FSMTwoStates, ExitThatSwitchesStateIsReportedAndExitGoesOn) {
  FSMState* c = fsm.AddState(2);
  Recorder c1{c, "c1", journal};
  c->AddAction(c1);
  fsm.Start(0);
  a1.onExit = [&] { fsm.ChangeToState(*c); };
  journal.clear();
  LogCapture log;
  // The outer change exits a1, whose hook asks for C. A is still current, so the nested change
  // exits a1 again (its hook now spent) and a2, then enters C. The outer walk resumes with a2,
  // which exits a second time, and B is entered. C never gets an exit call although it was
  // entered.
  fsm.ChangeToState(*b);
  ExpectLog(log, {{LogType::Error, "State cannont be changed on exit of the specified state"}});
  EXPECT_EQ(journal, (Journal{"a1:exit", "a1:exit", "a2:exit", "c1:enter", "a2:exit", "b1:enter"}))
      << "the nested change runs in full, then the outer exit still reaches a2";
  EXPECT_EQ(fsm.GetCurrentState(), 1) << "the requested change is carried out";
}

TEST_F(FSMTwoStates, AddActionWarnsOnForeignAndDuplicateActions) {
  LogCapture log;
  Recorder foreign{b, "foreign", journal};
  // The action belongs to B but is offered to A. A foreign owner only earns a warning, while a
  // duplicate is refused. Both messages contain the action's qualified type name, so renaming
  // Recorder or its namespace changes the expected text.
  a->AddAction(foreign);
  a->AddAction(a1);
  ExpectLog(log, {{LogType::Warning, "This state doesn't own fsm_test::Recorder"},
                  {LogType::Warning, "This state already contains fsm_test::Recorder"}});
  EXPECT_EQ(a->GetActions(), (std::vector<FSMAction*>{&a1, &a2, &foreign}))
      << "the foreign action is added, the duplicate is not";
}

TEST_F(FSMTwoStates, RemoveActionExitsOnlyWhenItsStateIsCurrent) {
  fsm.Start(0);
  bool stillListedDuringExit = false;
  // Two entries in the list during the exit mean that a2 has not been taken out yet.
  a2.onExit = [&] { stillListedDuringExit = a->GetActions().size() == 2; };
  journal.clear();
  EXPECT_TRUE(a->RemoveAction(a2)) << "a2 was in the current state";
  EXPECT_EQ(journal, (Journal{"a2:exit"})) << "removal from the current state exits first";
  EXPECT_TRUE(stillListedDuringExit) << "OnExit runs before the action leaves the list";
  EXPECT_EQ(a->GetActions(), (std::vector<FSMAction*>{&a1}));

  journal.clear();
  EXPECT_TRUE(b->RemoveAction(b1)) << "b1 was in B";
  EXPECT_TRUE(journal.empty()) << "removal from a state that is not current exits nothing";
  EXPECT_FALSE(b->RemoveAction(b1)) << "a second removal finds nothing";
}

TEST_F(FSMTwoStates, EventsFollowTransitionsAndWarnWithoutOne) {
  LogCapture log;
  a->AddTransition(5, *b);
  // A second transition for the same event is an error and does not replace the first, so event 5
  // still leads to B.
  a->AddTransition(5, *a);
  ExpectLog(log, {{LogType::Error, "state 0 already contains transition for 5"}});
  EXPECT_EQ(a->GetTransition(5), b) << "the first transition is kept";
  EXPECT_EQ(a->GetTransition(6), nullptr);

  fsm.Start(0);
  EXPECT_EQ(fsm.ResolveTransition(5), b) << "resolving names the destination";
  EXPECT_EQ(fsm.GetCurrentState(), 0) << "resolving does not change state";

  // Dropped so that the next exact comparison does not see the earlier error.
  log.Clear();
  fsm.SendEvent(6);
  ExpectLog(log, {{LogType::Warning,
                   "The current state 0 of FSM Test FSM has no transition for event 6"}});
  EXPECT_EQ(fsm.GetCurrentState(), 0) << "an event without transition changes nothing";

  a->SendEvent(5);
  EXPECT_EQ(fsm.GetCurrentState(), 1) << "a state forwards events to its machine";
}

TEST(FSMIdle, EventWithoutCurrentStateWarns) {
  FSM fsm("Idle");
  // The transition for event 1 does exist, which leaves the missing start as the only reason for
  // the warning.
  fsm.AddState(0)->AddTransition(1, *fsm.AddState(1));
  LogCapture log;
  fsm.SendEvent(1);
  ExpectLog(log, {{LogType::Warning, "The FSM Idle has no current state for event 1"}});
  EXPECT_EQ(fsm.ResolveTransition(1), nullptr) << "nothing to resolve before a start";
}

}  // namespace fsm_test
