// The online platform under the game's Steam wrapper: whether it started for this user, and one
// accessor for each service it offers (user, friends, utilities, apps, cloud files, user
// statistics, networking), null when the service is absent so that every caller tests for it
// first. Its callbacks reach the listeners only inside RunCallbacks. The game reaches the
// platform only through here; the platform layer decides what the services answer. Main thread
// only.
#pragma once

#include <cstdint>
#include <vector>

class OnlinePlatformApps;
class OnlinePlatformFriends;
class OnlinePlatformListener;
class OnlinePlatformNetworking;
class OnlinePlatformRemoteStorage;
class OnlinePlatformUser;
class OnlinePlatformUserStats;
class OnlinePlatformUtils;

class OnlinePlatform
{
public:
    // The platform's warnings, as severity and text.
    using WarningHook = void (*)(int32_t severity, const char* text);

    OnlinePlatform() = default;
    // Its listeners are left listening to nothing.
    virtual ~OnlinePlatform();
    OnlinePlatform(const OnlinePlatform&) = delete;
    OnlinePlatform& operator=(const OnlinePlatform&) = delete;

    // False when the platform cannot run for this user; every call below then fails.
    virtual bool Start() = 0;
    virtual void Shutdown() = 0;
    // Delivers the events that arrived since the last call to the listeners.
    virtual void RunCallbacks() {}
    // The platform's own warnings go to hook from now on; a platform without warnings keeps none.
    virtual void SetWarningMessageHook(WarningHook /*hook*/) {}
    // Settings of the platform's own, with the program's other settings.
    virtual void RegisterSettings() {}
    virtual void UnregisterSettings() {}

    virtual OnlinePlatformUser* User() { return nullptr; }
    virtual OnlinePlatformFriends* Friends() { return nullptr; }
    virtual OnlinePlatformUtils* Utils() { return nullptr; }
    virtual OnlinePlatformApps* Apps() { return nullptr; }
    virtual OnlinePlatformRemoteStorage* RemoteStorage() { return nullptr; }
    virtual OnlinePlatformUserStats* UserStats() { return nullptr; }
    virtual OnlinePlatformNetworking* Networking() { return nullptr; }

    int32_t ListenerCount() const { return static_cast<int32_t>(listeners.size()); }

protected:
    // Hands one event to every listener, in the order they were added; a listener that a call
    // removes is not called afterwards.
    template <typename Event>
    void Notify(Event event)
    {
        const std::vector<OnlinePlatformListener*> current = listeners;
        for (OnlinePlatformListener* listener : current)
            if (IsListening(listener))
                event(*listener);
    }

private:
    friend class OnlinePlatformListener;

    void AddListener(OnlinePlatformListener* listener);
    void RemoveListener(OnlinePlatformListener* listener);
    bool IsListening(const OnlinePlatformListener* listener) const;

    std::vector<OnlinePlatformListener*> listeners;
};

// Null until the platform layer creates it.
extern OnlinePlatform* g_onlinePlatform;
