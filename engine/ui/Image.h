/*
 * Keeps the settings from which PopulateMesh builds a sprite's quads. The inline setters just
 * store their value, so nothing is checked against the other settings until the mesh is built. The
 * private Populate functions share one signature: target mesh, rectangle, uv window and colour.
 * Which settings matter depends on type_, and the meaning of fillOrigin_ depends in turn on
 * fillMethod_.
 */
#pragma once
// A sprite (or a plain colour) in the object's rectangle: simple, nine-sliced, or filled
// (horizontal, vertical or radial, for progress bars and timers).
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  ENG_NESTED_ENUM(Type, Simple, Sliced, Filled);
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  ENG_NESTED_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360);

 private:
  // The names in FIELDS must match the members at the end of the class; all eight are listed, and
  // a new setting has to be added here to be reflected.
  ENG_REFLECT(Image, eng::Graphic,
              FIELDS(sprite_, type_, fillMethod_, fillOrigin_, fillClockwise_, fillAmount_, fillCenter_, preserveAspect_),
              METHODS(SetFillAmount, SetNativeSize));

 public:
  // fillOrigin values per method.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  // The order differs from Origin180: value 1 is Left there but Right here, so an origin must not
  // be carried from one method to the other by number.
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  // Leaves fillOrigin_ alone, so the stored number takes on the new method's meaning: 1 is Right
  // for Horizontal but Top for Vertical.
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  int fillOrigin() const { return fillOrigin_; }
  // A plain int because each method has its own origin enum; the value is not range-checked here.
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool cw) { fillClockwise_ = cw; }
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool on) { fillCenter_ = on; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }

  // The sprite's pixel size as the rectangle's size (no change without a sprite).
  void SetNativeSize() override;

  void PopulateMesh(UIMesh& out) const override;
  const Texture2D* mainTexture() const override;

 private:
  Rect DrawRect() const;
  Rect SpriteUV() const;
  void PopulateSimple(UIMesh& out, const Rect& r, const Rect& uv, Color c) const;
  void PopulateSliced(UIMesh& out, const Rect& r, const Rect& uv, Color c) const;
  void PopulateFilled(UIMesh& out, const Rect& r, const Rect& uv, Color c) const;

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
};

}  // namespace eng
