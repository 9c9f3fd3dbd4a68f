#pragma once
// Size of the drawable screen in pixels and the portrait reference screen (1080x1920) that
// layout and the input axes use.
namespace eng {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetSize(int w, int h);
  static constexpr int referenceWidth = 1080;
  static constexpr int referenceHeight = 1920;
  // Pixels of the reference screen per screen pixel (letterboxed, so one factor for both axes).
  static float ReferenceScale();

 private:
  static int width_;
  static int height_;
};

}  // namespace eng
