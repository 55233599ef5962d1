// RenderStats: what the last frame drew and the most any frame drew, for the run report.
#pragma once

#include <cstdint>

namespace lanehop {

struct RenderStats {
    int drawCalls = 0;
    std::int64_t triangles = 0;
    int instances = 0;
    int drawCallsMax = 0;
    std::int64_t trianglesMax = 0;
    std::int64_t frames = 0;
};

}  // namespace lanehop
