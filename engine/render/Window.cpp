/*
 * Opens the SDL window and its GL context, tracks their size and translates SDL events into engine
 * calls. Open sets hints and attributes first, then makes the window, the context and the first
 * size reading; a failure on the way is logged and gives null. PumpEvents drains the event queue
 * into HandleEvent, which converts pointer positions with the sizes RefreshSize last stored. The
 * destructor takes down whatever Open managed to make.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Screen.h"

namespace eng {

// ============================================================ opening

std::unique_ptr<Window> Window::Open(const WindowOptions& o) {
  // Without any display, SDL's offscreen driver still gives a real GL context (through EGL).
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // Otherwise SDL makes mouse events out of touches and touches out of mouse events, and one press
  // could reach Input twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Debug::LogError(std::string("RENDER: SDL video could not start: ") + SDL_GetError());
    return nullptr;
  }
  // GL attributes must be set before the window is created, since SDL uses them to choose its
  // pixel format.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // we draw into our own target
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
  // The constructor is private, so std::make_unique cannot call it.
  std::unique_ptr<Window> w(new Window());
  w->hidden_ = o.hidden;
  const std::string& title = o.title.empty() ? Application::productName() : o.title;
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                flags);
  if (!w->window_) {
    Debug::LogError(std::string("RENDER: window could not be made: ") + SDL_GetError());
    // The destructor quits the subsystems only when there is a window, so this path has to do it
    // here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    Debug::LogError(std::string("RENDER: OpenGL 3.3 core context could not be made: ") + SDL_GetError());
    return nullptr;  // the destructor closes the window
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  // A hidden window gets no vsync even when the options ask for it, so Swap does not wait for a
  // display refresh.
  SDL_GL_SetSwapInterval(o.vsync && !o.hidden ? 1 : 0);
  // Gives Screen its size before the caller gets the window, without waiting for a resize event.
  w->RefreshSize();
  return w;
}

// The context goes before the window it was made for. Both pointers start null, so a window whose
// context failed is also handled.
Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

std::string Window::videoDriver() const {
  const char* d = SDL_GetCurrentVideoDriver();
  // SDL returns null when no video driver is running, and a std::string must not be built from
  // null.
  return d ? d : "";
}

// Window size is in points, drawable size in pixels. On a high-DPI display a 540 x 960 window may
// have a 1080 x 1920 drawable; Screen gets the pixels.
void Window::RefreshSize() {
  SDL_GetWindowSize(window_, &windowW_, &windowH_);
  SDL_GL_GetDrawableSize(window_, &drawableW_, &drawableH_);
  if (drawableW_ <= 0 || drawableH_ <= 0) {
    drawableW_ = windowW_;
    drawableH_ = windowH_;
  }
  Screen::SetSize(drawableW_, drawableH_);
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

// ============================================================ events

namespace {

// Keycodes follow the keyboard layout, not the physical position. A key missing here becomes None,
// which HandleEvent drops, so a new key needs a case.
KeyCode ToKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_c: return KeyCode::C;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_r: return KeyCode::R;
    case SDLK_p: return KeyCode::P;
    default: return KeyCode::None;
  }
}

}  // namespace

void Window::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
}

void Window::HandleEvent(const SDL_Event& e) {
  // Window points to screen pixels with the origin at the bottom-left.
  auto toScreen = [&](float x, float y) {
    // With a 540 x 960 window and a 1080 x 1920 drawable both scales are 2, so the point (100,
    // 200) becomes (200, 1920 - 400) = (200, 1520). A window size of zero falls back to scale 1.
    float sx = windowW_ > 0 ? static_cast<float>(drawableW_) / windowW_ : 1.0f;
    float sy = windowH_ > 0 ? static_cast<float>(drawableH_) / windowH_ : 1.0f;
    return Vector2(x * sx, static_cast<float>(drawableH_) - y * sy);
  };
  switch (e.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        // SDL can send both events for one resize; RefreshSize only reads the sizes again, so the
        // second changes nothing.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: RefreshSize(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED: Application::SetPaused(false); break;
        default: break;
      }
      break;
    // Shares one flag with minimise and restore; SetPaused ignores a repeated value, so behaviours
    // hear of the change once.
    case SDL_APP_WILLENTERBACKGROUND: Application::SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: Application::SetPaused(false); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
      Input::QueuePointer(mouseDown_ ? PointerEventType::Down : PointerEventType::Up,
                          toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      Input::QueuePointer(PointerEventType::Move, toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      long long finger = static_cast<long long>(e.tfinger.fingerId);
      // Only a finger going down can claim the pointer, and only while it is free. A second finger
      // still resting when the first lifts does not take over; it has to lift and touch again.
      if (e.type == SDL_FINGERDOWN && touchFinger_ < 0) touchFinger_ = finger;
      if (finger != touchFinger_) break;
      // SDL gives finger positions as fractions of the window, so they become window points first:
      // 0.5 of a width of 540 is 270.
      Vector2 p = toScreen(e.tfinger.x * static_cast<float>(windowW_), e.tfinger.y * static_cast<float>(windowH_));
      PointerEventType type = e.type == SDL_FINGERDOWN   ? PointerEventType::Down
                              : e.type == SDL_FINGERUP   ? PointerEventType::Up
                                                         : PointerEventType::Move;
      // Frees the pointer for the next touch; the Up event itself is still queued below.
      if (e.type == SDL_FINGERUP) touchFinger_ = -1;
      Input::QueuePointer(type, p, true);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key sends repeated downs; only the first one counts as a press.
      if (e.key.repeat) break;
      KeyCode k = ToKey(e.key.keysym.sym);
      if (k != KeyCode::None) Input::QueueKey(k, e.type == SDL_KEYDOWN);
      break;
    }
    default: break;
  }
}

}  // namespace eng
