/*
 * Counts heap allocations per thread by standing in front of the C allocator, or through the
 * sanitizer's hooks in sanitized builds. Each allocating entry point runs Count() before the real
 * allocation; frees are not counted. Count() bumps the thread's total, then, if attribution is on,
 * walks the stack to see whether a driver library is on it, and may print a trace. Callers turn
 * the switches on first and take differences of the totals around the code they measure.
 */
#include "tests/content/allocations/HeapCounter.h"

#include <execinfo.h>
#include <link.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Constant-initialised, so malloc can touch them at any time without running an initialiser.
thread_local int64_t t_calls = 0;
thread_local int64_t t_driverCalls = 0;
// Set while a stack is being walked. An allocation made by the walk re-enters Count(), which still
// adds it to the total but starts no second walk, so there is no endless recursion.
thread_local bool t_inTrace = false;
bool g_trace = false;
bool g_attribute = false;

// The code ranges of the loaded GL driver libraries.
struct Range {
  uintptr_t begin, end;
};
Range g_driver[16];
int g_driverRanges = 0;

bool IsDriverLibrary(const char* name) {
  return std::strstr(name, "_dri.so") || std::strstr(name, "libgallium") || std::strstr(name, "libGLX_mesa") ||
         std::strstr(name, "libEGL_mesa") || std::strstr(name, "libglapi");
}

int AddDriverRanges(dl_phdr_info* info, size_t, void*) {
  if (!info->dlpi_name || !IsDriverLibrary(info->dlpi_name)) return 0;
  for (int i = 0; i < info->dlpi_phnum && g_driverRanges < 16; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    // Only executable segments matter, because the frames compared with them are code addresses.
    if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_X)) continue;
    const uintptr_t at = info->dlpi_addr + ph.p_vaddr;
    g_driver[g_driverRanges++] = {at, at + ph.p_memsz};
  }
  // Zero tells dl_iterate_phdr to go on to the next library.
  return 0;
}

// One driver frame anywhere in the captured stack is enough, so an allocation in libc or another
// library called by the driver also counts as the driver's.
bool InDriver(void* const* frames, int n) {
  for (int f = 0; f < n; ++f) {
    const auto pc = reinterpret_cast<uintptr_t>(frames[f]);
    for (int r = 0; r < g_driverRanges; ++r)
      if (pc >= g_driver[r].begin && pc < g_driver[r].end) return true;
  }
  return false;
}

// True when the call came from inside the driver.
bool Attribute() {
  t_inTrace = true;
  void* frames[32];
  const int n = backtrace(frames, 32);
  const bool driver = InDriver(frames, n);
  if (driver) ++t_driverCalls;
  t_inTrace = false;
  return driver;
}

void Count() {
  ++t_calls;
  // A trace shows only the calls that count against the frame.
  if (g_attribute && !t_inTrace && Attribute()) return;
  if (!g_trace || t_inTrace) return;
  t_inTrace = true;
  void* frames[24];
  const int n = backtrace(frames, 24);
  // write and backtrace_symbols_fd go straight to the descriptor, without the allocations that
  // stdio or backtrace_symbols could make.
  static const char kRule[] = "---- heap call\n";
  (void)!write(2, kRule, sizeof kRule - 1);
  backtrace_symbols_fd(frames, n, 2);
  t_inTrace = false;
}

}  // namespace

namespace stretchy::test {
int64_t HeapCalls() { return t_calls; }
int64_t DriverHeapCalls() { return t_driverCalls; }
void SetDriverAttribution(bool on) {
  if (on) {
    // The first backtrace may load the unwinder and allocate, so it happens before attribution is
    // switched on.
    void* warm[1];
    backtrace(warm, 1);
    // The table is rebuilt on each switch-on, which picks up driver libraries loaded since the
    // last time.
    g_driverRanges = 0;
    dl_iterate_phdr(&AddDriverRanges, nullptr);
  }
  g_attribute = on;
}
void SetHeapTrace(bool on) {
  void* warm[1];
  backtrace(warm, 1);  // loads the unwinder now, not inside a counted call
  g_trace = on;
}
}  // namespace stretchy::test

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's allocator hooks (GCC ships no header for them).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {
void OnMalloc(const volatile void*, size_t) { Count(); }
void OnFree(const volatile void*) {}
// The hooks go in during static initialisation; allocations made before that are not counted.
const bool kHooked = [] { return __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0; }();
}  // namespace

#else
// glibc's own entry points, under the names glibc exports for exactly this use.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void* __libc_valloc(size_t);
void* __libc_pvalloc(size_t);
void __libc_free(void*);

void* malloc(size_t n) noexcept {
  Count();
  return __libc_malloc(n);
}
void* calloc(size_t count, size_t n) noexcept {
  Count();
  return __libc_calloc(count, n);
}
void* realloc(void* p, size_t n) noexcept {
  Count();
  return __libc_realloc(p, n);
}
void* memalign(size_t align, size_t n) noexcept {
  Count();
  return __libc_memalign(align, n);
}
void* aligned_alloc(size_t align, size_t n) noexcept {
  Count();
  return __libc_memalign(align, n);
}
int posix_memalign(void** out, size_t align, size_t n) noexcept {
  Count();
  void* p = __libc_memalign(align, n);
  // posix_memalign reports failure by its return value, and *out is left as it was.
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}
void* valloc(size_t n) noexcept {
  Count();
  return __libc_valloc(n);
}
void* pvalloc(size_t n) noexcept {
  Count();
  return __libc_pvalloc(n);
}
void free(void* p) noexcept { __libc_free(p); }
}
#endif
