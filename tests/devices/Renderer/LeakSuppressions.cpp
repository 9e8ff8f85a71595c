// The GL driver and SDL keep allocations for the life of the process; they are not ours.
// The leak check runs when the tests are done, while the driver is still loaded and its worker
// threads are idle: at exit, names of unloaded modules are lost and exiting threads trip the
// checker.

#include <gtest/gtest.h>

#include <memory>

extern "C" const char* __lsan_default_suppressions();  // NOLINT: a name the leak checker looks for
extern "C" void __lsan_do_leak_check() __attribute__((weak));

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libEGL_mesa\n"
         "leak:libgallium\n"
         "leak:swrast_dri\n"
         "leak:libLLVM\n"
         "leak:libglapi\n"
         "leak:libSDL2\n"
         "leak:libEGL.so\n"
         "leak:libGLESv2\n"
         "leak:libGLdispatch\n"
         "leak:libdrm\n"
         "leak:libubsan\n";
}

namespace {

class LeakCheckBeforeExit : public ::testing::Environment {
 public:
  void TearDown() override {
    if (__lsan_do_leak_check) __lsan_do_leak_check();
  }
};

// The test framework owns its environments.
[[maybe_unused]] ::testing::Environment* const leakCheck =
    ::testing::AddGlobalTestEnvironment(std::make_unique<LeakCheckBeforeExit>().release());

}  // namespace
