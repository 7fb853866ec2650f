#pragma once

#include <cstddef>

namespace Engine {

/// Blocks of at least this size get pages of their own, which go back to the system as soon as they are freed.
inline constexpr std::size_t LargeBlockBytes = 2 << 20;

/// Keeps every block of `LargeBlockBytes` or more apart from the heap, for the rest of the process. Left to itself, the
/// allocator raises that limit to the size of each large block that is freed, and from then on carves blocks of
/// megabytes, such as pictures being made, out of the heap. Freed there, they leave holes between long-lived objects
/// that the process keeps holding. The world calls it as it starts.
void KeepLargeBlocksApart();

/// Hands memory that has been freed back to the system, where the allocator keeps it otherwise: after large pictures
/// have been let go. Costs a walk over the heap, so not for every frame.
void ReturnFreedMemory();

}
