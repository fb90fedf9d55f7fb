/*
 * Keeps a listener's pointer and the platform's list in step: the old platform is left before the
 * new one is joined.
 */
#include "Core/Network/OnlinePlatformListener.h"

#include "Core/Network/OnlinePlatform.h"

OnlinePlatformListener::~OnlinePlatformListener()
{
    StopListening();
}

void OnlinePlatformListener::Listen(OnlinePlatform* platform)
{
    if (listenedPlatform == platform)
        return;
    if (listenedPlatform != nullptr)
        listenedPlatform->RemoveListener(this);
    listenedPlatform = platform;
    if (platform != nullptr)
        platform->AddListener(this);
}
