#include "framework/data/TableMemory.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace Halvern {
namespace {

std::size_t RoundUp(std::size_t bytes, std::size_t to) { return (bytes + to - 1) / to * to; }

}  // namespace

TableMemory& TableMemory::Get() {
    static TableMemory s_Memory;
    return s_Memory;
}

void* TableMemory::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (bytes < kLargeBlock || alignment > kLargeBlock) return ::operator new(bytes, std::align_val_t(alignment));
    // Map one huge page more than needed and trim both ends, so the block starts on a huge
    // page boundary and the kernel can back it with huge pages.
    const std::size_t size = RoundUp(bytes, kLargeBlock);
    void* mapped = ::mmap(nullptr, size + kLargeBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = RoundUp(start, kLargeBlock);
    if (aligned > start) ::munmap(mapped, aligned - start);
    const std::uintptr_t end = start + size + kLargeBlock;
    if (end > aligned + size) ::munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
    auto* block = reinterpret_cast<void*>(aligned);
    ::madvise(block, size, MADV_HUGEPAGE);
    return block;
}

void TableMemory::do_deallocate(void* block, std::size_t bytes, std::size_t alignment) {
    if (bytes < kLargeBlock || alignment > kLargeBlock) {
        ::operator delete(block, std::align_val_t(alignment));
        return;
    }
    ::munmap(block, RoundUp(bytes, kLargeBlock));
}

}  // namespace Halvern
