// The UI tests' main: GoogleTest, with Mesa's own allocations kept out of the leak check (the
// drawing test opens a real GL context).
#include <dlfcn.h>
#include <gtest/gtest.h>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:kms_swrast_dri.so\nleak:libEGL_mesa.so\nleak:libLLVM\nleak:libglapi.so\n"
         "leak:libgbm.so\nleak:libX11.so\nleak:libSDL2\n";
}

int main(int argc, char** argv) {
  // Loaded for good, so the suppressions above can name the drivers' frames.
  for (const char* lib : {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                          "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so", "libglapi.so.0", "libgbm.so.1"})
    dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
