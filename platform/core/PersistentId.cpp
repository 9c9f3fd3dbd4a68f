/*
 * Makes random id text and keeps one id per file across runs. LoadOrCreate returns the stored
 * first line if the caller's check accepts it; otherwise it makes an id, writes it and returns it.
 * Both digit makers draw from one generator, seeded once per run.
 */
#include "platform/core/PersistentId.h"

#include <fstream>
#include <random>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

namespace plat {
namespace {
std::mt19937_64& Rng() {
  static std::mt19937_64 rng{std::random_device{}()};
  return rng;
}
}  // namespace

std::string PersistentId::RandomHex(int digits) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < digits; ++i) out.push_back(kHex[Rng()() % 16]);
  return out;
}

// The result is text, so leading zeros stay and the length is exact; zero or fewer digits give an
// empty string.
std::string PersistentId::RandomDigits(int digits) {
  std::string out;
  for (int i = 0; i < digits; ++i) out.push_back(static_cast<char>('0' + Rng()() % 10));
  return out;
}

std::string PersistentId::LoadOrCreate(const std::string& fileName, const std::function<std::string()>& make,
                                       const std::function<bool(const std::string&)>& valid) {
  auto path = eng::Application::persistentDataPath() / fileName;
  {
    // The inner block closes this reader before the same file is opened for truncation below.
    std::ifstream in(path);
    std::string stored;
    if (in && std::getline(in, stored) && valid(stored)) return stored;
  }
  std::string id = make();
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::trunc);
  out << id << '\n';
  if (!out) eng::Debug::LogWarning("PLATFORM: cannot keep " + fileName + " in the data folder; a new id next run");
  return id;
}

}  // namespace plat
