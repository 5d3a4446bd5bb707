#include "backends/bullet/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <utility>

namespace Halvesk {
namespace {

constexpr std::size_t SizeStep = 64;
constexpr std::size_t SizeClasses = 16;

/// Stands before the bytes that are handed out.
struct alignas(std::max_align_t) BlockHead {
    std::size_t sizeClass;
    BlockHead* nextFree;
};

/// Each thread keeps its own, so that a search tree can be worked out away from the frames; a block freed on
/// another thread than its own joins that thread's. A thread's blocks go back to the heap when it ends.
struct FreeBlocks : std::array<BlockHead*, SizeClasses> {
    ~FreeBlocks() {
        for (BlockHead*& first : *this) {
            while (first) {
                std::free(std::exchange(first, first->nextFree));
            }
        }
    }
};

thread_local FreeBlocks freeBlocks{};

void* AllocateBlock(std::size_t size) {
    const std::size_t sizeClass = size / SizeStep;
    if (sizeClass < SizeClasses && freeBlocks[sizeClass]) {
        return std::exchange(freeBlocks[sizeClass], freeBlocks[sizeClass]->nextFree) + 1;
    }
    auto* head = static_cast<BlockHead*>(std::malloc(sizeof(BlockHead) + (sizeClass + 1) * SizeStep));
    if (!head) {
        return nullptr;
    }
    head->sizeClass = sizeClass;
    return head + 1;
}

void FreeBlock(void* bytes) {
    BlockHead* head = static_cast<BlockHead*>(bytes) - 1;
    if (head->sizeClass < SizeClasses) {
        head->nextFree = std::exchange(freeBlocks[head->sizeClass], head);
    } else {
        std::free(head);
    }
}

} // namespace

void RecycleBulletMemory() {
    btAlignedAllocSetCustom(AllocateBlock, FreeBlock);
}

} // namespace Halvesk
