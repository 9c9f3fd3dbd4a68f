#pragma once
// Base of everything drawn in the world (MeshRenderer, LineRenderer, TrailRenderer, particle
// renderers). It holds the material slots and the per-renderer property overrides.
//
// Materials: sharedMaterial()/sharedMaterials() are the assets as assigned, shared with every
// other user. material()/materials() first replace the slot with this renderer's own copy (once)
// and return it, so edits touch only this renderer; afterwards the shared slot is that copy.
// Property blocks: SetPropertyBlock(block) overrides values for every slot, SetPropertyBlock(block,
// i) for slot i only (it wins over the whole-renderer block); the materials stay untouched.
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/LineGeometry.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/runtime/Behaviour.h"
#include "engine/serialize/Reflect.h"

namespace eng {

class DrawList;

class Renderer : public Behaviour {
  ENG_REFLECT(Renderer, Behaviour, FIELDS(materials_, sortingOrder_, castShadows_));

 public:
  ~Renderer() override;

  // ---- materials ----
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  int materialCount() const { return static_cast<int>(materials_.size()); }
  // This renderer's own copy of slot 0 (made from the shared one on first use); null when the
  // renderer has no material.
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
  // Own copies of every slot.
  std::vector<std::shared_ptr<Material>> materials();
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }

  // ---- property blocks ----
  bool HasPropertyBlock() const;
  // Copies the block into out (empty when none is set).
  void GetPropertyBlock(MaterialPropertyBlock& out) const;
  void GetPropertyBlock(MaterialPropertyBlock& out, int materialIndex) const;
  // An empty block removes the override.
  void SetPropertyBlock(const MaterialPropertyBlock& block);
  void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);
  const MaterialPropertyBlock* rendererBlock() const { return wholeBlock_ ? &*wholeBlock_ : nullptr; }
  const MaterialPropertyBlock* slotBlock(int materialIndex) const;

  // ---- drawing ----
  // World-space bounds.
  virtual Bounds bounds() const = 0;
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool castShadows() const { return castShadows_; }
  void SetCastShadows(bool cast) { castShadows_ = cast; }
  // Adds this renderer's draws for the camera.
  virtual void Submit(DrawList& list) const = 0;
  // Once per frame before any camera draws (trails record their path here).
  virtual void PrepareFrame() {}

  // Asks the renderer for a PNG of the next drawn frame (RenderSystem::CaptureScreenshot).
  static void CaptureScreenshot(const std::string& path);

  // Enabled renderers on active objects, in the order they were enabled.
  static const std::vector<Renderer*>& AllEnabled();
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The magenta stand-in for an empty material slot.
  static const Material& ErrorMaterial();
  // Material of a slot, or the error material.
  const Material& SlotMaterial(int index) const;
  // Lines and trails: the ribbon through `points`, drawn with slot 0 (or `fallback` when empty).
  void SubmitRibbon(DrawList& list, const std::vector<LineGeometry::Point>& points, bool loop,
                    const Material& fallback) const;

 private:
  static std::vector<Renderer*>& Enabled();
  // Slot i holds this renderer's own copy (made by material()/materials()).
  bool OwnsCopy(size_t i);
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> ownCopy_;
  std::optional<MaterialPropertyBlock> wholeBlock_;
  std::map<int, MaterialPropertyBlock> slotBlocks_;
  int sortingOrder_ = 0;
  bool castShadows_ = true;
};

}  // namespace eng
