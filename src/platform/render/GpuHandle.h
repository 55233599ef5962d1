// GpuHandle: where a backend keeps the GPU copy of a mesh or texture. The CPU object owns the data;
// a backend compares version numbers to know when to upload again.
#pragma once

#include <cstdint>

namespace lanehop {

struct GpuHandle {
    std::uint32_t owner = 0;  // serial of the backend that made the copy; 0 for none
    int slot = -1;
    std::uint32_t uploadedVersion = 0;
};

}  // namespace lanehop
