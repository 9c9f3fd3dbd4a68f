// Durable PlayerPrefs writes: each SetInt is its own committed SQLite transaction.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

// A fresh store in its own temp folder for one benchmark run, removed afterwards.
class TempStore {
 public:
  TempStore() {
    std::string pattern = (fs::temp_directory_path() / "stretchy-prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
    ok_ = !dir_.empty() && eng::PlayerPrefs::Open(dir_ / "prefs.sqlite");
  }
  ~TempStore() {
    eng::PlayerPrefs::Close();
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  bool ok() const { return ok_; }

 private:
  fs::path dir_;
  bool ok_ = false;
};

// Arg 0: writes cycle through 1,000 keys (like the game's per-item counters);
// arg 1: every write goes to the same key (like the gold balance).
void BM_PrefsWrite(benchmark::State& state) {
  TempStore store;
  if (!store.ok()) {
    state.SkipWithError("could not open a store in the temp folder");
    return;
  }
  const bool oneKey = state.range(0) == 1;
  std::vector<std::string> keys;
  for (int i = 0; i < (oneKey ? 1 : 1000); ++i)
    keys.push_back("DataNumberWatchVideoSkin" + std::to_string(i));

  int value = 0;
  size_t next = 0;
  for (auto _ : state) {
    eng::PlayerPrefs::SetInt(keys[next], ++value);
    if (++next == keys.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(oneKey ? "one key" : "1000 keys");
}
// Wall time: the periodic WAL checkpoint waits on the disk, and that wait is part of the cost.
BENCHMARK(BM_PrefsWrite)->ArgName("oneKey")->Arg(0)->Arg(1)->UseRealTime();

}  // namespace
