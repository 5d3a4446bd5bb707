#include "platform/system/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace Halvesk::Heap {
namespace {

constexpr int UsualSize = 192 << 20;

void AdviseOnFreeStretch(std::size_t bytes, int advice) {
    constexpr std::size_t LargePage = 2 << 20;
    const std::size_t size = bytes / LargePage * LargePage;
    if (void* stretch = std::aligned_alloc(LargePage, size)) {
        madvise(stretch, size, advice);
        std::free(stretch);
    }
}

} // namespace

void Prepare() {
    // Large blocks come from the heap too, and it shrinks only when far more than its usual size is free.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * UsualSize);
    AdviseOnFreeStretch(UsualSize, MADV_HUGEPAGE);
}

void KeepReady(std::size_t bytes) {
    AdviseOnFreeStretch(bytes, MADV_POPULATE_WRITE);
}

} // namespace Halvesk::Heap
