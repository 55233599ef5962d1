// AdNetworkB: the advertising network that serves full-screen videos by placement identifier. A
// placement is loaded, then shown; listeners hear how start-up, loads and shows went. One provider is
// chosen at start-up; the built-in one has no network behind it: start-up never completes and every
// load and show fails. Its one rule: results arrive on a later frame, and only to listeners that still
// exist (a listener that goes away is simply not called).
#pragma once

#include <memory>
#include <string_view>

namespace lanehop {

class AdNetworkB {
public:
    enum class InitError { Internal, InvalidArgument };
    enum class LoadError { NotInitialized, Internal, NoFill, Timeout };
    enum class ShowError { NotInitialized, NotReady, AlreadyShowing, Internal };
    // Completed is 1, as the network numbers it.
    enum class ShowCompletion { Skipped = 0, Completed = 1, Unknown = 2 };

    // The error's name as the log shows it.
    static std::string_view NameOf(InitError error);
    static std::string_view NameOf(LoadError error);
    static std::string_view NameOf(ShowError error);

    // Providers reach a listener only while it exists; its lifetime is watched through this token.
    class Listener {
    public:
        Listener();
        virtual ~Listener();
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        std::weak_ptr<const void> lifetime() const { return alive_; }

    private:
        std::shared_ptr<const int> alive_;
    };
    class InitListener : public Listener {
    public:
        virtual void OnInitializationComplete() = 0;
        virtual void OnInitializationFailed(InitError error, std::string_view message) = 0;
    };
    class LoadListener : public Listener {
    public:
        virtual void OnAdLoaded(std::string_view placementId) = 0;
        virtual void OnAdFailedToLoad(std::string_view placementId, LoadError error,
                                      std::string_view message) = 0;
    };
    class ShowListener : public Listener {
    public:
        virtual void OnShowFailure(std::string_view placementId, ShowError error,
                                   std::string_view message) = 0;
        virtual void OnShowStart(std::string_view placementId) = 0;
        virtual void OnShowClick(std::string_view placementId) = 0;
        virtual void OnShowComplete(std::string_view placementId, ShowCompletion state) = 0;
    };

    virtual ~AdNetworkB();

    // The installed provider, else the built-in one that has nothing to show.
    static AdNetworkB& Provider();
    // nullptr puts the built-in provider back.
    static void Install(AdNetworkB* provider);

    virtual void SetMetaData(std::string_view category, std::string_view key, std::string_view value) = 0;
    virtual void Initialize(std::string_view gameId, bool testMode, InitListener& listener) = 0;
    virtual void Load(std::string_view placementId, LoadListener& listener) = 0;
    // A placement that is not loaded fails to show.
    virtual void Show(std::string_view placementId, ShowListener& listener) = 0;

private:
    static inline AdNetworkB* installed_ = nullptr;
};

}  // namespace lanehop
