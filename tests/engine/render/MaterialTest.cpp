// Materials: shared assets versus a renderer's own copy, per-slot property blocks that leave the
// shared material alone, declared properties and their defaults, texture offsets.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

// Checks where a material value lives and who sees a change to it: in a shared material, in one
// renderer's copy, or in a property block laid over one slot. Values are written at one level and
// read back at the others, so a leak between them shows up. The remaining tests cover what a
// shader declares, ids used in place of names, and texture offset and scale. Nothing is drawn
// here; the checks rest on getters and on logged errors.
class MaterialTest : public RenderFixture {};

TEST_F(MaterialTest, MaterialGivesOneRendererItsOwnCopyAndSharedOnesStayShared) {
  auto shared = Lit(Color::white());
  MeshRenderer* a = MakeMesh("A", "cube", shared, {0, 0, 0});
  MeshRenderer* b = MakeMesh("B", "cube", shared, {1, 0, 0});

  // The first call to material() clones the shared one and puts the clone in the slot, so merely
  // reading through it already separates this renderer from later shared edits. Use
  // sharedMaterial() to look without copying.
  auto own = a->material();
  own->SetColor("_BaseColor", Color::red());
  EXPECT_NE(own, shared);
  EXPECT_EQ(a->material(), own) << "the copy is made once";
  EXPECT_EQ(a->sharedMaterial(), own) << "after the copy the slot holds it";
  EXPECT_EQ(b->sharedMaterial(), shared);
  EXPECT_EQ(shared->GetColor("_BaseColor"), Color::white());
  EXPECT_EQ(own->name(), "Material (Instance)");

  // Editing the shared material reaches every renderer still using it.
  shared->SetFloat("_Glossiness", 0.1f);
  EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_Glossiness"), 0.1f);
  // The copy keeps the 0.6 it was cloned with; the edit to 0.1 came after the split.
  EXPECT_FLOAT_EQ(own->GetFloat("_Glossiness"), 0.6f);
}

TEST_F(MaterialTest, PropertyBlocksOverrideOneSlotWithoutTouchingTheMaterial) {
  // Two separate materials with equal values, so a block that wrote into its slot's material would
  // show up on face.
  auto body = Lit(Color::white()), face = Lit(Color::white());
  MeshRenderer* r = MakeMesh("Skinned", "cube", body, {0, 0, 0});
  r->SetSharedMaterials({body, face});
  auto tex = std::make_shared<Texture2D>(2, 2);

  MaterialPropertyBlock block;
  r->GetPropertyBlock(block, 1);
  EXPECT_TRUE(block.isEmpty());
  block.SetTexture("_BaseMap", tex);
  block.SetColor("_BaseColor", Color::black());
  r->SetPropertyBlock(block, 1);

  MaterialPropertyBlock read;
  r->GetPropertyBlock(read, 1);
  EXPECT_EQ(read.GetTexture("_BaseMap"), tex);
  EXPECT_EQ(read.GetColor("_BaseColor"), Color::black());
  // The block still holds slot 1's values from the read above, so this also proves that reading a
  // slot without an override empties the block passed in.
  r->GetPropertyBlock(read, 0);
  EXPECT_TRUE(read.isEmpty()) << "slot 0 has no override";
  EXPECT_EQ(face->GetTexture("_BaseMap"), nullptr);
  EXPECT_EQ(face->GetColor("_BaseColor"), Color::white());
  EXPECT_TRUE(r->HasPropertyBlock());

  // Two materials give slots 0 and 1; slot 2 is refused with an error.
  r->SetPropertyBlock(block, 2);
  EXPECT_TRUE(log.Contains(LogType::Error, "RENDER: property block for material slot 2"));
  r->SetPropertyBlock(MaterialPropertyBlock(), 1);
  EXPECT_FALSE(r->HasPropertyBlock()) << "an empty block removes the override";
}

TEST_F(MaterialTest, ShadersDeclareTheirPropertiesWithDefaults) {
  auto lit = Material::Create("Stretchy/Lit");
  for (const char* p : {"_BaseColor", "_BaseMap", "_MainTex", "_EmissionMap", "_EmissionColor"})
    EXPECT_TRUE(lit->HasProperty(p)) << p;
  EXPECT_FALSE(lit->HasProperty("_FillAmount"));
  EXPECT_EQ(lit->GetColor("_BaseColor"), Color::white());
  // Reading an undeclared property is harmless and does not create it; setting it below is what
  // makes HasProperty true.
  EXPECT_FLOAT_EQ(lit->GetFloat("_FillAmount"), 0.0f) << "undeclared and unset reads as 0";
  lit->SetFloat("_FillAmount", 2.0f);
  EXPECT_TRUE(lit->HasProperty("_FillAmount")) << "a set value counts as a property";

  auto liquid = Material::Create("Liquid");
  EXPECT_EQ(liquid->shader(), Shader::Liquid());
  for (const char* p : {"_FillAmount", "_Tint", "_TopColor"}) EXPECT_TRUE(liquid->HasProperty(p)) << p;
  liquid->SetFloat("_FillAmount", -0.75f);
  EXPECT_FLOAT_EQ(liquid->GetFloat("_FillAmount"), -0.75f);

  // Ids stand for names everywhere a name goes.
  const int fill = Shader::PropertyToID("_FillAmount");
  // The same name must give the same id each time, or an id kept by a caller would stop matching
  // its property.
  EXPECT_EQ(Shader::PropertyToID("_FillAmount"), fill);
  EXPECT_NE(Shader::PropertyToID("_Tint"), fill);
  // Written by id and read by name, to show that both reach the same stored value.
  liquid->SetFloat(fill, 0.25f);
  EXPECT_FLOAT_EQ(liquid->GetFloat("_FillAmount"), 0.25f);
  MaterialPropertyBlock block;
  block.SetColor(Shader::PropertyToID("_BaseColor"), Color::black());
  EXPECT_EQ(block.GetColor("_BaseColor"), Color::black());

  auto unknown = Material::Create("NoSuchShader");
  // An unknown shader name still yields a usable material, on the Lit shader, and the error in the
  // log is the sign of the mistake.
  EXPECT_EQ(unknown->shader(), Shader::Lit());
  EXPECT_TRUE(log.Contains(LogType::Error, "RENDER: no shader named 'NoSuchShader'"));
}

TEST_F(MaterialTest, TextureOffsetAndScaleAreIndependent) {
  auto m = Material::Create("Lit");
  EXPECT_EQ(m->GetTextureOffset("_MainTex"), Vector2(0, 0));
  EXPECT_EQ(m->GetTextureScale("_MainTex"), Vector2(1, 1));
  m->SetTextureOffset("_MainTex", {0.25f, 3.5f});
  m->SetTextureScale("_MainTex", {2, 4});
  EXPECT_EQ(m->GetTextureOffset("_MainTex"), Vector2(0.25f, 3.5f));
  EXPECT_EQ(m->GetTextureScale("_MainTex"), Vector2(2, 4));
  EXPECT_EQ(m->GetTextureOffset("_BaseMap"), Vector2(0, 0)) << "each texture has its own offset";
  // Scale and offset share one vector, scale in x and y and offset in z and w: (2, 4) and (0.25,
  // 3.5). Code that sets it directly must keep this order.
  EXPECT_EQ(m->GetVector("_MainTex_ST"), Vector4(2, 4, 0.25f, 3.5f));
}

}  // namespace
}  // namespace eng::test
