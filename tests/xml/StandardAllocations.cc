// The test programs' operator new: while a test asks for it, it counts down with the engine's
// allocation seam, so that a standard container used by a read fails (std::bad_alloc) at the
// allocation the seam picks, as the engine's own allocations do.
#include <cstdlib>
#include <new>

#include "TagweaveTestUtil.h"

namespace tagweave_test {
bool standardAllocationsFail = false;
}  // namespace tagweave_test

void* operator new(std::size_t size) {
  if (tagweave_test::standardAllocationsFail && tagweave_detail::failureInjected())
    throw std::bad_alloc();
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
// What asks for memory without an exception has a way on without it (a sort's buffer): it is
// not counted.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size ? size : 1);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
