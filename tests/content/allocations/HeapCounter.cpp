#include "tests/content/allocations/HeapCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstddef>

namespace {

thread_local int64_t t_calls = 0;
thread_local bool t_inTrace = false;
bool g_trace = false;

void Count() {
  ++t_calls;
  if (!g_trace || t_inTrace) return;
  t_inTrace = true;
  void* frames[24];
  const int n = backtrace(frames, 24);
  static const char kRule[] = "---- heap call\n";
  (void)!write(2, kRule, sizeof kRule - 1);
  backtrace_symbols_fd(frames, n, 2);
  t_inTrace = false;
}

}  // namespace

namespace stretchy::test {
int64_t HeapCalls() { return t_calls; }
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
