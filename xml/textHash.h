// The hash of the tables keyed by a document's names (entities, IDs, attribute and element
// names, atom types). Under a hash that anyone can compute, such as the standard library's,
// names can be built to share one value: each lookup then walks all of them, and a document of
// tens of thousands of such names takes minutes instead of a second. This one, SipHash-1-3, is
// keyed with a random key drawn once per process, so no document can choose its collisions.
// It decides nothing but speed: no output follows the order of a table hashed with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

struct tagweaveTextHash {
  // Inline, as names are hashed on the road of every atom. Not noexcept: the standard
  // library's tables then keep each key's hash beside it instead of computing it again for
  // each key they pass in a bucket.
  std::size_t operator()(std::string_view text) const {
    const Key& k = key();
    State s{k.k0 ^ 0x736f6d6570736575ull, k.k1 ^ 0x646f72616e646f6dull,
            k.k0 ^ 0x6c7967656e657261ull, k.k1 ^ 0x7465646279746573ull};
    const char* p = text.data();
    const std::size_t n = text.size();
    for (const char* end = p + (n & ~std::size_t{7}); p != end; p += 8) {
      std::uint64_t m;
      std::memcpy(&m, p, 8);
      s.absorb(m);
    }
    // The last bytes, with the length in the top byte.
    std::uint64_t last = std::uint64_t{n} << 56;
    for (std::size_t i = 0; i < (n & 7); ++i)
      last |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    s.absorb(last);
    s.v2 ^= 0xff;
    s.round();
    s.round();
    s.round();
    return static_cast<std::size_t>(s.v0 ^ s.v1 ^ s.v2 ^ s.v3);
  }

 private:
  struct Key {
    std::uint64_t k0, k1;
  };
  static Key drawKey();  // from the system's source of randomness
  static const Key& key() {
    static const Key drawn = drawKey();
    return drawn;
  }

  static std::uint64_t rotl(std::uint64_t x, int b) { return x << b | x >> (64 - b); }
  struct State {
    std::uint64_t v0, v1, v2, v3;
    void round() {
      v0 += v1;
      v1 = rotl(v1, 13);
      v1 ^= v0;
      v0 = rotl(v0, 32);
      v2 += v3;
      v3 = rotl(v3, 16);
      v3 ^= v2;
      v0 += v3;
      v3 = rotl(v3, 21);
      v3 ^= v0;
      v2 += v1;
      v1 = rotl(v1, 17);
      v1 ^= v2;
      v2 = rotl(v2, 32);
    }
    void absorb(std::uint64_t m) {
      v3 ^= m;
      round();
      v0 ^= m;
    }
  };
};
