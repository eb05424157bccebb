#pragma once

#include <cstddef>
#include <memory_resource>

namespace Halvern {

// Memory for the contents of tables. Blocks of 2 MB and more come straight from the system
// with transparent huge pages asked for, so a large table read first in a process costs a
// few page faults instead of one per 4 KB; smaller blocks come from the heap. One instance,
// stateless; any thread.
class TableMemory final : public std::pmr::memory_resource {
public:
    static constexpr std::size_t kLargeBlock = std::size_t{2} << 20;

    [[nodiscard]] static TableMemory& Get();

private:
    TableMemory() = default;
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override;
    [[nodiscard]] bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }
};

// A standard allocator over TableMemory (the row lists of tables).
template <class T>
struct TableAllocator {
    using value_type = T;

    TableAllocator() = default;
    template <class U>
    TableAllocator(const TableAllocator<U>&) noexcept {}  // NOLINT: rebinding

    [[nodiscard]] T* allocate(std::size_t n) {
        return static_cast<T*>(TableMemory::Get().allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept { TableMemory::Get().deallocate(block, n * sizeof(T), alignof(T)); }
    template <class U>
    bool operator==(const TableAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace Halvern
