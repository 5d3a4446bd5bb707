#include "measuring/Allocations.h"

#include <cstdlib>

namespace Halvesk {
namespace {

constinit thread_local std::size_t allocationCount = 0;

} // namespace

std::size_t AllocationCount() {
    return allocationCount;
}

} // namespace Halvesk

// A program's own definitions take the place of the C library's, also for `new` and for the other libraries.
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
    ++Halvesk::allocationCount;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    ++Halvesk::allocationCount;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) noexcept {
    ++Halvesk::allocationCount;
    return __libc_realloc(memory, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    ++Halvesk::allocationCount;
    return __libc_memalign(alignment, size);
}

} // extern "C"
