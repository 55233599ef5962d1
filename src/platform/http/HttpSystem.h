// HttpSystem: ties an HttpClient to the frame loop, so its answers arrive at the start of a frame,
// before any Update reads them.
#pragma once

#include "platform/engine/EngineSystem.h"
#include "platform/http/HttpClient.h"

namespace lanehop {

class HttpSystem final : public EngineSystem {
public:
    explicit HttpSystem(HttpClient& client) : client_(client) {}
    void ReadInput() override { client_.Poll(); }

private:
    HttpClient& client_;
};

}  // namespace lanehop
