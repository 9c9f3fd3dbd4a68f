#pragma once
// Every malloc-family call of the calling thread (malloc, calloc, realloc, the aligned forms and
// operator new through them), libraries and GL driver included. Plain builds interpose the C
// allocator; sanitized builds count through the sanitizer's allocator hooks instead.
#include <cstdint>

namespace stretchy::test {

int64_t HeapCalls();
// The part of HeapCalls() made inside the GL driver (its own per-draw scratch on the software
// rasteriser), counted only while attribution is on: each call then walks its stack.
int64_t DriverHeapCalls();
void SetDriverAttribution(bool on);
// While on, each counted call prints a stack trace to stderr (STRETCHY_HEAP_TRACE=1 finds them).
void SetHeapTrace(bool on);

}  // namespace stretchy::test
