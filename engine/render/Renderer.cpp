/*
 * Keeps the list of enabled renderers, their material slots and property overrides, and turns a
 * line of points into a draw item. Enabling a renderer adds it to one shared list and makes sure
 * the world has a render system; disabling or destroying it takes it out. Slots start out pointing
 * at shared materials, and a parallel row of flags records which ones have been replaced by a
 * private copy. Overrides live apart from the materials, and a draw item carries pointers to both.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace eng {

// Erasing a pointer that is no longer listed does nothing, so this is harmless after OnDisable and
// still leaves no dangling entry if that did not run.
Renderer::~Renderer() { std::erase(Enabled(), this); }

std::vector<Renderer*>& Renderer::Enabled() {
  static std::vector<Renderer*> all;
  return all;
}

void Renderer::CaptureScreenshot(const std::string& path) { RenderSystem::Get().CaptureScreenshot(path); }

const std::vector<Renderer*>& Renderer::AllEnabled() { return Enabled(); }
void Renderer::OnEnable() {
  // The render system samples trails and draws; make sure it takes part in the frame.
  if (World* w = World::TryGet(); w && !w->FindSystem<RenderSystem>()) w->GetSystem<RenderSystem>();
  Enabled().push_back(this);
}
void Renderer::OnDisable() { std::erase(Enabled(), this); }

// ============================================================ materials

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    ownCopy_.push_back(false);
  } else {
    // Called for its side effect: it brings ownCopy_ to the size of materials_, so the write to
    // ownCopy_[0] below is in range.
    OwnsCopy(0);
    materials_[0] = std::move(material);
    ownCopy_[0] = false;
  }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  ownCopy_.assign(materials_.size(), false);
}

// Call this before indexing ownCopy_ directly. With three loaded materials and no flags, it grows
// the flags to three, all false.
bool Renderer::OwnsCopy(size_t i) {
  // Slots filled by a scene file or a copy arrive without flags: they hold shared materials.
  if (ownCopy_.size() != materials_.size()) ownCopy_.resize(materials_.size(), false);
  return ownCopy_[i];
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty()) return nullptr;
  if (!OwnsCopy(0) && materials_[0]) {
    auto copy = std::make_shared<Material>(*materials_[0]);
    copy->SetName(materials_[0]->name() + " (Instance)");
    materials_[0] = std::move(copy);
    ownCopy_[0] = true;
  }
  return materials_[0];
}

// The returned vector is a copy but its pointers are the slots' own: editing a material shows on
// this renderer, replacing an element does not. Null slots stay null.
std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) {
    if (OwnsCopy(i) || !materials_[i]) continue;
    auto copy = std::make_shared<Material>(*materials_[i]);
    copy->SetName(materials_[i]->name() + " (Instance)");
    materials_[i] = std::move(copy);
    ownCopy_[i] = true;
  }
  return materials_;
}

const Material& Renderer::ErrorMaterial() {
  static const Material m = [] {
    Material e(Shader::Lit(), "Missing material");
    e.SetColor("_BaseColor", Color::magenta());
    return e;
  }();
  return m;
}

const Material& Renderer::SlotMaterial(int index) const {
  if (index < 0 || index >= materialCount() || !materials_[static_cast<size_t>(index)]) return ErrorMaterial();
  return *materials_[static_cast<size_t>(index)];
}

// ============================================================ property blocks

bool Renderer::HasPropertyBlock() const { return wholeBlock_.has_value() || !slotBlocks_.empty(); }

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out) const {
  out = wholeBlock_ ? *wholeBlock_ : MaterialPropertyBlock();
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out, int materialIndex) const {
  auto it = slotBlocks_.find(materialIndex);
  out = it == slotBlocks_.end() ? MaterialPropertyBlock() : it->second;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
  if (block.isEmpty())
    wholeBlock_.reset();
  else
    wholeBlock_ = block;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
  // Slot 0 is accepted even with no materials, because SubmitRibbon reads its block while drawing
  // with the fallback. With zero materials, index 0 passes and 1 is rejected; with three, 0 to 2
  // pass.
  if (materialIndex < 0 || materialIndex >= std::max(1, materialCount())) {
    Debug::LogError("RENDER: property block for material slot " + std::to_string(materialIndex) + " of '" +
                    (gameObject() ? gameObject()->name() : std::string("?")) + "', which has " + std::to_string(materialCount()) +
                    " slots; ignored");
    return;
  }
  if (block.isEmpty())
    slotBlocks_.erase(materialIndex);
  else
    slotBlocks_[materialIndex] = block;
}

// The pointer leads into the map, so it lasts only until that slot's block is erased; adding other
// slots does not move it.
const MaterialPropertyBlock* Renderer::slotBlock(int materialIndex) const {
  auto it = slotBlocks_.find(materialIndex);
  return it == slotBlocks_.end() ? nullptr : &it->second;
}

void Renderer::SubmitRibbon(DrawList& list, const std::vector<LineGeometry::Point>& points, bool loop,
                            const Material& fallback) const {
  // Scratch kept between frames (drawing runs on the main thread only); the list copies it.
  static std::vector<RenderVertex> verts;
  static std::vector<uint32_t> idx;
  verts.clear();
  idx.clear();
  LineGeometry::BuildStrip(list, points, loop, verts, idx);
  DrawItem item;
  // No slots at all means the fallback; a slot that exists but is null gives the error material
  // instead.
  item.material = materialCount() > 0 ? &SlotMaterial(0) : &fallback;
  item.slotBlock = slotBlock(0);
  item.rendererBlock = rendererBlock();
  // A material queue of 2000 is raised to 2500, while 3000 stays as it is.
  item.queue = std::max(item.material->renderQueue(), 2500);  // ribbons draw after opaque geometry
  item.sortingOrder = sortingOrder();
  item.distance = (bounds().center - list.cameraPosition()).magnitude();
  list.AddGeometry(item, verts, idx);
}

}  // namespace eng

ENG_REGISTER(eng::Renderer);
