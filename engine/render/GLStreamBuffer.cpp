/*
 * Hands out space in a three-segment GL buffer for data that lives one frame. BeginFrame moves to
 * the next segment and waits on its fence, Write appends at an aligned offset, and EndFrame fences
 * what was written; the calls go in that order each frame, with a GL context current. head_ and
 * end_ bound the free part of the current segment.
 */
#include "engine/render/GLStreamBuffer.h"

#include <epoxy/gl.h>

#include <cstring>
#include <string_view>

namespace eng {

namespace {
constexpr size_t kFirstSegmentBytes = size_t{1} << 20;

bool CanMapPersistently() { return epoxy_gl_version() >= 44 || epoxy_has_gl_extension("GL_ARB_buffer_storage"); }

bool SoftwareRasteriser() {
  const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  std::string_view name = r ? r : "";
  return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}
}  // namespace

GLStreamBuffer::GLStreamBuffer() : fenced_(!SoftwareRasteriser()) { Allocate(kFirstSegmentBytes); }

GLStreamBuffer::~GLStreamBuffer() { Release(); }

void GLStreamBuffer::Allocate(size_t segmentBytes) {
  segment_ = segmentBytes;
  const auto total = static_cast<GLsizeiptr>(segment_ * kSegments);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_COPY_WRITE_BUFFER, buffer_);
  if (CanMapPersistently()) {
    // Coherent mapping makes each memcpy visible to the GPU without a flush call, and a persistent
    // map may stay in place while draws read the buffer.
    const GLbitfield flags = GL_MAP_WRITE_BIT | GL_MAP_PERSISTENT_BIT | GL_MAP_COHERENT_BIT;
    glBufferStorage(GL_COPY_WRITE_BUFFER, total, nullptr, flags);
    mapped_ = static_cast<uint8_t*>(glMapBufferRange(GL_COPY_WRITE_BUFFER, 0, total, flags));
  } else {
    glBufferData(GL_COPY_WRITE_BUFFER, total, nullptr, GL_STREAM_DRAW);
  }
  glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
  // current_ is kept, so growth in mid-frame carries on in the same segment of the new buffer.
  head_ = static_cast<size_t>(current_) * segment_;
  end_ = head_ + segment_;
}

void GLStreamBuffer::Release() {
  for (void*& f : fences_) {
    if (f) glDeleteSync(static_cast<GLsync>(f));
    f = nullptr;
  }
  if (mapped_) {
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffer_);
    glUnmapBuffer(GL_COPY_WRITE_BUFFER);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    mapped_ = nullptr;
  }
  if (buffer_) glDeleteBuffers(1, &buffer_);
  buffer_ = 0;
}

void GLStreamBuffer::WaitForSegment(int index) {
  void*& f = fences_[index];
  if (!f) return;
  // The flush bit sends the fence to the GPU, which otherwise might never signal it; the wait
  // lasts one second at most.
  glClientWaitSync(static_cast<GLsync>(f), GL_SYNC_FLUSH_COMMANDS_BIT, GLuint64{1000000000});
  glDeleteSync(static_cast<GLsync>(f));
  f = nullptr;
}

void GLStreamBuffer::BeginFrame() {
  current_ = (current_ + 1) % kSegments;
  WaitForSegment(current_);
  head_ = static_cast<size_t>(current_) * segment_;
  end_ = head_ + segment_;
}

void GLStreamBuffer::EndFrame() {
  if (fenced_ && !fences_[current_]) fences_[current_] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

size_t GLStreamBuffer::Write(const void* data, size_t bytes, size_t align) {
  // Rounds up by division, so align need not be a power of two but must not be zero: 100 with
  // align 64 gives 128.
  size_t at = (head_ + align - 1) / align * align;
  if (at + bytes > end_) {
    // The old buffer stays alive in the driver for the draws already made from it.
    size_t bigger = segment_ * 2;
    while (bigger < bytes + align) bigger *= 2;
    // Adding align leaves room for padding at the segment start: 3 MiB into a 1 MiB segment tries
    // 2 MiB, then settles on 4 MiB.
    Release();
    Allocate(bigger);
    grown_ = true;
    at = (head_ + align - 1) / align * align;
  }
  if (mapped_) {
    std::memcpy(mapped_ + at, data, bytes);
  } else {
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffer_);
    glBufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(bytes), data);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
  }
  head_ = at + bytes;
  return at;
}

bool GLStreamBuffer::TakeGrown() {
  bool g = grown_;
  grown_ = false;
  return g;
}

}  // namespace eng
