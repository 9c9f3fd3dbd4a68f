// The arm tests' main: GoogleTest, plus leak-check settings for the GL driver the look test
// draws with. Mesa keeps a few allocations for the life of the process and is unloaded before
// the leak check runs, leaving anonymous frames; keeping it loaded lets the suppressions name it.
#include <dlfcn.h>
#include <gtest/gtest.h>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:kms_swrast_dri.so\nleak:libEGL_mesa.so\nleak:libLLVM\nleak:libglapi.so\n"
         "leak:libgbm.so\nleak:libX11.so\nleak:libSDL2\nleak:libdbus-1.so\nleak:libxcb\nleak:libGLX_mesa.so\n";
}

int main(int argc, char** argv) {
  for (const char* lib : {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                          "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so", "libglapi.so.0", "libgbm.so.1"})
    dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
