#pragma once
// Work posted from any thread runs on the main thread at the start of the next frame.
#include <functional>

namespace eng {

class MainThread {
 public:
  static void Post(std::function<void()> work);
  // Runs everything posted so far; the frame loop calls it.
  static void Drain();
  static bool IsMainThread();
  static void BindToCurrentThread();
};

}  // namespace eng
