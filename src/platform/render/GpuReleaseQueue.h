// GpuReleaseQueue: GPU copies whose mesh or texture was destroyed, waiting for their backend to free
// them on the render thread (the destroying code may run when no context is current).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/GpuHandle.h"

namespace lanehop {

class GpuReleaseQueue {
public:
    enum class Kind { Mesh, Texture };

    static void Push(Kind kind, const GpuHandle& handle);
    // Moves the slots this backend owns into out (cleared first); others stay queued.
    static void Take(Kind kind, std::uint32_t owner, std::vector<int>& out);
    // A fresh serial for a backend, never 0.
    static std::uint32_t NewOwner();
};

}  // namespace lanehop
