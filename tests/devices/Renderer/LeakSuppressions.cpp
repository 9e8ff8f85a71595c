// The GL driver and SDL keep allocations for the life of the process; they are not ours.
extern "C" const char* __lsan_default_suppressions();  // NOLINT: a name the leak checker looks for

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
