#pragma once
// Base of everything the UI draws (Image, RawImage, Text): a colour, a raycast-target flag and
// geometry in the object's rectangle. Needs a RectTransform on its object.
#include <memory>

#include "engine/math/Color.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/UIMesh.h"

namespace eng {

class Canvas;
class RectTransform;
class Texture2D;

class Graphic : public MonoBehaviour {
  ENG_REFLECT(Graphic, eng::MonoBehaviour, FIELDS(color_, raycastTarget_), METHODS(SetRaycastTarget));

 public:
  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  // Multiplied in by selectable transitions (button tints); the colour itself stays as set.
  const Color& tint() const { return tint_; }
  void SetTint(const Color& c) { tint_ = c; }

  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  // Null when the object has a plain Transform (an error was logged when the graphic woke).
  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  // Appends this graphic's triangles in local space, coloured by color x tint.
  virtual void PopulateMesh(UIMesh& out) const = 0;
  // The texture the geometry samples; null draws white.
  virtual const Texture2D* mainTexture() const { return nullptr; }
  // Size the graphic would like when laid out at its natural size (sprite size, text extent).
  virtual void SetNativeSize() {}

  void Awake() override;
  void OnDestroy() override;

 protected:
  Color vertexColor() const { return color_ * tint_; }

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
};

}  // namespace eng
