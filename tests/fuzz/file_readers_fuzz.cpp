#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto broken = FuzzHarness::readFiles(bytes)) {
        std::fprintf(stderr, "bound broken: %s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
