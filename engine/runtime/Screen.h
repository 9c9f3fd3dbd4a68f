#pragma once
// Size of the drawable screen in pixels. The portrait reference screen that layout and the input
// axes use is ReferenceScreen.
namespace eng {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetSize(int w, int h);

 private:
  static int width_;
  static int height_;
};

}  // namespace eng
