/*
 * Keeps the platform's listeners in the order they were added, and detaches those still listening
 * when the platform goes first.
 */
#include "Core/Network/OnlinePlatform.h"

#include "Core/Network/OnlinePlatformListener.h"

#include <algorithm>

OnlinePlatform* g_onlinePlatform = nullptr;

OnlinePlatform::~OnlinePlatform()
{
    // Otherwise a listener destroyed later would call RemoveListener on a platform that is gone.
    for (OnlinePlatformListener* listener : listeners)
        listener->listenedPlatform = nullptr;
}

void OnlinePlatform::AddListener(OnlinePlatformListener* listener)
{
    // A second entry would deliver every event twice.
    if (!IsListening(listener))
        listeners.push_back(listener);
}

void OnlinePlatform::RemoveListener(OnlinePlatformListener* listener)
{
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

bool OnlinePlatform::IsListening(const OnlinePlatformListener* listener) const
{
    return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}
