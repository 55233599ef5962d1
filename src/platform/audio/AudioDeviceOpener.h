// AudioDeviceOpener: opens the sound device on a thread of its own and hands it to the game at the
// start of a frame, so no frame waits for it. Finding a device, or finding there is none and falling
// back to the silent driver, can take a tenth of a second or more (the sound system's device watcher
// is waited for); until the device is there the current backend (the silent one) plays on, and
// looping sources carry over to the device once it is installed.
//
//   AudioDeviceOpener opener;
//   GameLoop::AddSystem(&opener);
//   opener.Start([] { return OpenSdlBackend(); });   // returns nullptr when nothing opened
//   ...
//   opener.Finish();   // before the sound system is shut down
#pragma once

#include <functional>
#include <future>
#include <memory>

#include "platform/engine/EngineSystem.h"

namespace lanehop {

class AudioBackend;

class AudioDeviceOpener final : public EngineSystem {
public:
    using Open = std::function<std::unique_ptr<AudioBackend>()>;

    ~AudioDeviceOpener() override;

    // Runs open on a worker thread (at once on this one if no thread can be had). Once per opener.
    void Start(Open open);
    // Installs the opened backend if it is ready; called at the start of every frame.
    void ReadInput() override;
    // Waits for an opening under way; a backend not installed by then is dropped, not installed.
    void Finish();

    bool opening() const { return pending_.valid(); }

private:
    void Install(std::unique_ptr<AudioBackend> backend);

    std::future<std::unique_ptr<AudioBackend>> pending_;
};

}  // namespace lanehop
