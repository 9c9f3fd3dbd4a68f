#pragma once
// A whole texture (or a uv window of it) in the object's rectangle: video frames, render
// results, scrolling backgrounds.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace eng {

class RawImage : public Graphic {
  ENG_REFLECT(RawImage, eng::Graphic, FIELDS(texture_), METHODS(SetNativeSize));

 public:
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
  const Rect& uvRect() const { return uvRect_; }
  void SetUVRect(const Rect& r) { uvRect_ = r; }

  // The texture's pixel size times the uv window.
  void SetNativeSize() override;
  void PopulateMesh(UIMesh& out) const override;
  const Texture2D* mainTexture() const override { return texture_.get(); }

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace eng
