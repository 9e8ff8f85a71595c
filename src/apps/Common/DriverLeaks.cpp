#include "devices/Window/DriverLeaks.h"

extern "C" const char* __lsan_default_suppressions();  // NOLINT: a name the leak checker looks for

extern "C" const char* __lsan_default_suppressions() { return Gearvolt::DriverLeakSuppressions; }
