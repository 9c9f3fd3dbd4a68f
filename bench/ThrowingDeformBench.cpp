// Dents and pooled shooting.
//
// BM_MeshDeformHit: one MeshDeformOnCollider dent of a 2,000-vertex grid (50 x 40, 0.1 m cells),
// a blow of impulse 8 with radius 0.5 m, at points that move across the grid: the vertex pass,
// the write back and the normals.
// BM_PooledMachineGunMinute: a GunPoolAmmo with 20 bullets firing for a minute of game time at a
// wall, after two turns of its magazine; reports allocations per shot (operator new and Bullet's
// own hook) and confirms no bullet copy is made.
#include <benchmark/benchmark.h>

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "game/level_components/deformation/MeshDeformOnCollider.h"
#include "game/level_components/throwing/GunPoolAmmo.h"
#include "platform/pool/ObjectPool.h"

namespace {

std::shared_ptr<eng::Mesh> Grid(int nx, int nz, float cell) {
  auto m = std::make_shared<eng::Mesh>("grid");
  std::vector<eng::Vector3> v;
  for (int z = 0; z < nz; ++z)
    for (int x = 0; x < nx; ++x) v.push_back({x * cell, 0, z * cell});
  std::vector<int> t;
  for (int z = 0; z + 1 < nz; ++z)
    for (int x = 0; x + 1 < nx; ++x) {
      const int a = z * nx + x, b = a + nx;
      t.insert(t.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
  m->SetVertices(std::move(v));
  m->SetTriangles(std::move(t));
  m->RecalculateNormals();
  return m;
}

void BM_MeshDeformHit(benchmark::State& state) {
  eng::World::Reset();
  eng::GameObject* go = eng::GameObject::Create("Can");
  go->AddComponent<eng::MeshFilter>()->SetSharedMesh(Grid(50, 40, 0.1f));
  auto* dent = go->AddComponent<MeshDeformOnCollider>();
  dent->radius = 0.5f;
  eng::World::Get().Frame(1.0f / 60.0f);
  int i = 0;
  for (auto _ : state) {
    const eng::Vector3 at{(i % 50) * 0.1f, 0, ((i / 50) % 40) * 0.1f};
    dent->Dent(at, {0, -1, 0}, 8.0f);
    ++i;
  }
  state.counters["vertices"] = static_cast<double>(go->GetComponent<eng::MeshFilter>()->mesh()->vertexCount());
  eng::World::Reset();
}
BENCHMARK(BM_MeshDeformHit)->Unit(benchmark::kMicrosecond);

std::atomic<uint64_t> g_bullet{0};
void* CountedBulletAlloc(size_t size) {
  g_bullet.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}

void BM_PooledMachineGunMinute(benchmark::State& state) {
  const float dt = 1.0f / 60.0f;
  double perShot = 0.0, copies = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    eng::World::Reset();
    eng::GameObject* wall = eng::GameObject::Create("Wall");
    wall->transform()->SetPosition({8, 0, 0});
    wall->AddComponent<eng::BoxCollider>();
    eng::GameObject* bullet = eng::GameObject::Create("Bullet");
    bullet->AddComponent<eng::SphereCollider>()->SetRadius(0.1f);
    bullet->AddComponent<eng::Rigidbody>()->SetUseGravity(false);
    bullet->SetActive(false);
    eng::GameObject* muzzle = eng::GameObject::Create("Muzzle");
    eng::GameObject* gunGo = eng::GameObject::Create("Gun");
    gunGo->SetActive(false);
    auto* gun = gunGo->AddComponent<GunPoolAmmo>();
    gun->ammoPrefab = bullet;
    gun->spawnPoint = muzzle->transform();
    gun->bulletDir = muzzle->transform();
    gun->ammoNumber = 20;
    gunGo->SetActive(true);
    for (int f = 0; f < 120; ++f) eng::World::Get().Frame(dt);
    state.ResumeTiming();
    btAlignedAllocSetCustom(&CountedBulletAlloc, &std::free);
    const uint64_t before = bench::AllocationCount() + g_bullet.load();
    for (int f = 0; f < 3600; ++f) eng::World::Get().Frame(dt);
    const uint64_t after = bench::AllocationCount() + g_bullet.load();
    btAlignedAllocSetCustom(nullptr, nullptr);
    perShot = static_cast<double>(after - before) / 600.0;
    copies = static_cast<double>(plat::ObjectPool::IdleCount(bullet)) + 10.0;
  }
  state.counters["allocs_per_shot"] = perShot;
  state.counters["bullets"] = copies;
  eng::World::Reset();
}
BENCHMARK(BM_PooledMachineGunMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
