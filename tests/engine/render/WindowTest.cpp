// The window's event pump: SDL events become input, screen size, focus, pause and quit, through
// the same path a player's mouse, finger and keys take (events pushed into SDL's own queue).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

// Opens a hidden window for each test. A test pushes hand-made SDL events, calls Step() to have
// them handled, then reads Input, Screen or Application.
class WindowTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // Input is static state, so buttons or keys held at the end of an earlier test would otherwise
    // still count as held here.
    Input::Reset();
    WindowOptions o;
    o.hidden = true;
    ASSERT_TRUE(RenderSystem::Get().OpenWindow(o)) << log.Dump();
    window = RenderSystem::Get().window();
    // Opening a window can queue events of its own. Pumping first brings them into SDL's queue so
    // that the flush can drop them; otherwise they would mix with the test's events in its first
    // Step().
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    // Focus, pause and the quit request are static and outlive the window, so they are put back
    // for the tests that follow.
    Application::ClearQuitRequest();
    Application::SetFocused(true);
    Application::SetPaused(false);
    RenderFixture::TearDown();
  }
  // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a negative
  // value on error, so just 1 will do. SDL copies the event, which lets the local go out of scope.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  // SDL_Event is a union, so the position must go into the member that matches the type. The
  // button argument is ignored for motion.
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = button;
    }
    return e;
  }
  // Finger positions are fractions of the window from 0 to 1 with y counted down from the top,
  // unlike the pixel positions of Mouse().
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  // Leaves the repeat flag at 0, which makes this a fresh press or release; a test sets the flag
  // itself for a repeat.
  static SDL_Event Key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    return e;
  }
  static SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
  Window* window = nullptr;
};

TEST_F(WindowTest, OpensPortraitAtTheDefaultSize) {
  EXPECT_EQ(window->drawableWidth(), 540);
  EXPECT_EQ(window->drawableHeight(), 960);
  EXPECT_TRUE(RenderSystem::Get().hasGpu());
}

TEST_F(WindowTest, MouseReachesInputInScreenPixelsFromTheBottomLeft) {
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // SDL counts y down from the top and Input counts it up from the bottom: 960 - 200 = 760.
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 760, 0));
  Push(Mouse(SDL_MOUSEMOTION, 130, 180));
  Step();
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(130, 780, 0));
  // Other buttons are not the pointer.
  Push(Mouse(SDL_MOUSEBUTTONUP, 130, 180, SDL_BUTTON_RIGHT));
  Step();
  EXPECT_TRUE(Input::GetMouseButton(0));
  Push(Mouse(SDL_MOUSEBUTTONUP, 140, 180));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(WindowTest, OnlyTheFirstFingerDrivesThePointer) {
  Push(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  Push(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // The first finger at (0.5, 0.25) gives x = 0.5 * 540 = 270 and y = (1 - 0.25) * 960 = 720. The
  // second finger, queued in the same frame, must not overwrite this.
  EXPECT_EQ(Input::mousePosition(), Vector3(270, 720, 0));
  Push(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
  Push(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
  Step();
  EXPECT_TRUE(Input::GetMouseButton(0)) << "the second finger's lift is not the pointer's";
  EXPECT_EQ(Input::mousePosition(), Vector3(270, 720, 0));
  Push(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // After the first finger lifts, the next finger down takes over.
  Push(Finger(SDL_FINGERDOWN, 9, 0.0f, 1.0f));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // A finger at y = 1 is at the bottom edge, which is 0 in Input's coordinates.
  EXPECT_EQ(Input::mousePosition(), Vector3(0, 0, 0));
}

TEST_F(WindowTest, KeysMapToKeyCodesAndRepeatsAreIgnored) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  } cases[] = {{SDLK_SPACE, KeyCode::Space}, {SDLK_c, KeyCode::C}, {SDLK_ESCAPE, KeyCode::Escape},
               {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_RIGHT, KeyCode::RightArrow}};
  // Each case ends with a real release. Two SDL keys map to Escape, so a key left down by the
  // first would spoil the GetKeyDown check of the second.
  for (auto& c : cases) {
    Push(Key(SDL_KEYDOWN, c.sdl));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(c.key)) << SDL_GetKeyName(c.sdl);
    // A release flagged as a repeat is used because its effect would show: if it were not ignored,
    // the key would read as up.
    SDL_Event repeat = Key(SDL_KEYUP, c.sdl);
    repeat.key.repeat = 1;
    Push(repeat);
    Step();
    EXPECT_TRUE(Input::GetKey(c.key)) << "a repeated event changes nothing";
    Push(Key(SDL_KEYUP, c.sdl));
    Step();
    EXPECT_TRUE(Input::GetKeyUp(c.key));
  }
}

TEST_F(WindowTest, WindowEventsReachScreenFocusPauseAndQuit) {
  SDL_SetWindowSize(window->handle(), 600, 800);
  // The pushed event carries no size, its data fields being zero, so the expected 600 x 800 has to
  // come from the window itself.
  Push(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
  Step();
  EXPECT_EQ(Screen::width(), 600);
  EXPECT_EQ(Screen::height(), 800);

  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  Step();
  EXPECT_FALSE(Application::isFocused());
  // Both events are handled in one Step(), and minimising alone must set pause without taking the
  // focus away again.
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  Step();
  EXPECT_TRUE(Application::isFocused());
  EXPECT_TRUE(Application::isPaused());
  Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  Step();
  EXPECT_FALSE(Application::isPaused());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  Step();
  EXPECT_TRUE(Application::isQuitRequested());
}

}  // namespace
}  // namespace eng::test
