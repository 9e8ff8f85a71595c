// The leak check runs when the tests are done, while the driver is still loaded and its worker
// threads are idle: at exit, names of unloaded modules are lost and exiting threads trip the
// checker.

#include <gtest/gtest.h>

#include <memory>

#include "devices/Window/DriverLeaks.h"

extern "C" const char* __lsan_default_suppressions();          // NOLINT: a name the leak checker looks for
extern "C" void __lsan_do_leak_check() __attribute__((weak));  // NOLINT: the leak checker's own call

extern "C" const char* __lsan_default_suppressions() { return Gearvolt::DriverLeakSuppressions; }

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
