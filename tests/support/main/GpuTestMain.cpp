// main() of the tests that draw with OpenGL: GoogleTest, plus leak-check settings for the GL driver.
//
// Mesa's drivers keep a few allocations for the life of the process and are unloaded before the
// leak check runs, which leaves their frames anonymous. Keeping them loaded (RTLD_NODELETE) lets
// the suppressions below name them, so our own leaks still fail the run.
//
// The drivers' dynamic TLS also trips the leak checker: now and then its record of a driver
// module's TLS block holds garbage, and scanning it kills the check with SIGSEGV after every test
// has passed. Not tracking dynamic TLS avoids that; our own thread-locals are static TLS, which
// is still scanned.
#include <dlfcn.h>
#include <gtest/gtest.h>

extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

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
