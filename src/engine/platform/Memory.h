#pragma once

namespace Engine {

/// Hands memory that has been freed back to the system, where the allocator keeps it otherwise: after large pictures
/// have been let go. Costs a walk over the heap, so not for every frame.
void ReturnFreedMemory();

}
