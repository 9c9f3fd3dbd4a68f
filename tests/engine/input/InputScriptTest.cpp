/*
 * Feeds JSON text to InputScript::Parse and checks both outcomes: a bad script gives an empty
 * optional plus a message naming the place or the event, and a good one gives a flat list of timed
 * events. Bad inputs sit in one table; the good script mixes a tap with a drag.
 */
#include <gtest/gtest.h>

#include "engine/input/InputScript.h"

namespace {

struct BadScript {
  const char* text;
  // Looked up as a substring, so the message may hold more text around it.
  const char* fragment;
};

TEST(InputScriptTest, BadScriptsAreRefusedWithTheirPlaceAndNeverThrow) {
  const BadScript cases[] = {
      {"{\"events\": [\n {\"t\": 1e400, \"type\": \"tap\", \"at\": [1, 2]}]}", "line 2, column 8: number overflow"},
      {R"({"events": [{"t": 1e30, "type": "tap", "at": [1, 2]}]})", "event 0: \"t\" 1e+30 is beyond 3600 s"},
      {R"({"events": [{"t": 1, "type": "drag", "from": [0, 0], "to": [1, 1], "duration": 1e300}]})",
       "event 0: \"duration\" 1e+300 is beyond 60 s"},
      {R"({"events": [{"t": 1, "type": "tap", "at": [1e300, 2]}]})", "event 0: \"at\" is far off the screen"},
      {R"({"events": [{"t": -1, "type": "tap", "at": [1, 2]}]})", "event 0: \"t\" must be a number >= 0"},
      {R"({"events": [{"t": 1, "type": 5, "at": [1, 2]}]})", "event 0: unknown type \"\""},
      {R"({"events": [{"t": 1, "type": "tap", "at": [1]}]})", "event 0: \"at\" must be [x, y]"},
      {R"({"events": 3})", "expected {\"events\": [ ... ]}"},
      {"[[[[", "line 1, column 5"},
  };
  for (const BadScript& c : cases) {
    std::string error;
    EXPECT_FALSE(eng::InputScript::Parse(c.text, &error).has_value()) << c.text;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(InputScriptTest, DragsBecomeOneMovePerSixtiethOfASecond) {
  auto script = eng::InputScript::Parse(
      R"({"events": [{"t": 2, "type": "drag", "from": [0, 0], "to": [60, 0], "duration": 0.5}, {"t": 1, "type": "tap", "at": [5, 5]}]})");
  ASSERT_TRUE(script.has_value());
  // tap: down, up; drag: down, 30 moves, up
  EXPECT_EQ(script->events().size(), 2u + 32u);
  // The tap at t = 1 is written after the drag at t = 2, so file order would put 2.0 first.
  EXPECT_DOUBLE_EQ(script->events().front().time, 1.0) << "events are sorted by time";
  // The drag ends at 2 + 0.5 = 2.5 and the script runs one sixtieth of a second past that.
  EXPECT_NEAR(script->duration(), 2.5 + 1.0 / 60.0, 1e-9);
}

}  // namespace
