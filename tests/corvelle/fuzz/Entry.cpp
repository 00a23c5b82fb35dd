// libFuzzer's entry point, built once for each target by scripts/fuzz.sh.

#include "Targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::FUZZ_TARGET({bytes, size});
    return 0;
}
