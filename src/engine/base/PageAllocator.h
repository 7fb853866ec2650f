#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <new>

namespace Engine {

/// Pages straight from the system, handed back whole, for large buffers that live a moment. One that the heap gave and
/// took back would raise the size from which it maps memory, and the heap would then keep megabytes that later loads
/// free, or keep them in the arena of a thread that has ended.
template <class T>
struct PageAllocator {
    using value_type = T;

    PageAllocator() = default;
    template <class Other>
    PageAllocator(const PageAllocator<Other>&) {}

    T* allocate(std::size_t count) {
        void* pages = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) throw std::bad_alloc();
        return static_cast<T*>(pages);
    }
    void deallocate(T* pages, std::size_t count) { munmap(pages, count * sizeof(T)); }

    template <class Other>
    bool operator==(const PageAllocator<Other>&) const {
        return true;
    }
};

}
