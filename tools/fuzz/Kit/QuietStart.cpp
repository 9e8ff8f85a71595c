// Each fuzz target starts here: only errors are logged, or millions of inputs drown the
// fuzzer's own report in the game's warnings.
#include "platform/Core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Gearvolt::Log::SetMinimumLevel(Gearvolt::LogLevel::Error);
  return 0;
}
