#pragma once
/// What the leak checker should not blame us for: the GL driver and SDL keep allocations for
/// the life of the process. A program or test that opens a window returns this from its
/// `__lsan_default_suppressions`.

namespace Gearvolt {

inline constexpr const char* DriverLeakSuppressions =
    "leak:libEGL_mesa\n"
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

}  // namespace Gearvolt
