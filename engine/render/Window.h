#pragma once
// The SDL2 window with its OpenGL 3.3 core context. PumpEvents (once per frame, before input is
// applied) turns SDL events into engine calls:
//   quit                      -> Application::Quit
//   resize                    -> Screen::SetSize (drawable pixels)
//   focus gained / lost       -> Application::SetFocused
//   minimised / restored      -> Application::SetPaused
//   left mouse button, motion -> Input::QueuePointer (screen pixels, origin bottom-left)
//   first finger of a touch   -> Input::QueuePointer(..., isTouch = true); other fingers ignored
//   keys                      -> Input::QueueKey (space, C, escape and Android back, return,
//                                backspace, arrows, R, P)
// A hidden window (headless screenshots) works with SDL's offscreen driver and no display.
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace eng {

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string title;  // empty: the product name
  bool hidden = false;
  bool resizable = true;
  bool vsync = true;
};

class Window {
 public:
  // Null (and a "RENDER: ..." error) when SDL or the GL context cannot be made.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void PumpEvents();
  // Exposed so tests can feed events through the same translation.
  void HandleEvent(const SDL_Event& event);
  void Swap();

  int drawableWidth() const { return drawableW_; }
  int drawableHeight() const { return drawableH_; }
  bool hidden() const { return hidden_; }
  SDL_Window* handle() const { return window_; }
  std::string videoDriver() const;

 private:
  Window() = default;
  void RefreshSize();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int drawableW_ = 0, drawableH_ = 0;
  int windowW_ = 0, windowH_ = 0;
  bool hidden_ = false;
  bool mouseDown_ = false;
  long long touchFinger_ = -1;  // the finger that drives the pointer, or -1
};

}  // namespace eng
