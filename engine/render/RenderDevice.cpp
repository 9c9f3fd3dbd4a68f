/*
 * Numbers devices from 1 and keeps the newest as current, so destroying a replaced one leaves its
 * successor current.
 */
#include "engine/render/RenderDevice.h"

namespace eng {
namespace {
uint64_t g_nextSerial = 1;
RenderDevice* g_current = nullptr;
}  // namespace

RenderDevice::RenderDevice() : serial_(g_nextSerial++) { g_current = this; }

RenderDevice::~RenderDevice() {
  if (g_current == this) g_current = nullptr;
}

RenderDevice* RenderDevice::Current() { return g_current; }

}  // namespace eng
