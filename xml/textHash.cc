// The key of the text hash, drawn once per process (textHash.h says why).
#include "textHash.h"

#include <chrono>
#include <random>

tagweaveTextHash::Key tagweaveTextHash::drawKey() {
  try {
    std::random_device device;
    auto draw64 = [&] { return std::uint64_t{device()} << 32 | device(); };
    return {draw64(), draw64()};
  } catch (...) {
    // No source of randomness: the clock and where the program was loaded are still not a
    // document's to know.
    auto now = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return {now, reinterpret_cast<std::uintptr_t>(&drawKey) ^ (now << 29)};
  }
}
