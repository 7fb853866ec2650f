#pragma once

namespace Engine {

/// Hands memory that has been freed back to the system, where the allocator keeps it otherwise: after large pictures
/// have been let go, and after a scene has gone. Costs a walk over the heap (a few milliseconds), so not for every
/// frame.
void ReturnFreedMemory();

}
