/*
 * Opens one OpenAL device and its context, either on the system's output or as a loopback device,
 * and keeps both behind opaque pointers. Both open methods store the device first, then let
 * CreateContext create the context and make it current; when that fails, Close undoes the
 * half-finished opening. An opening expects a closed device, so Close comes between two openings.
 * Render works only on a loopback device, through an extension function looked up by name at run
 * time.
 */
#include "CorePlatform/OpenAl/OpenAlDevice.h"

#include "Core/Utility/Output.h"
#include "CorePlatform/OpenAl/OpenAlResult.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace
{
ALCdevice* AsDevice(void* device)
{
    return static_cast<ALCdevice*>(device);
}

// The lookup needs no open device, as the function is what creates one; the result is null when
// the library does not have it.
LPALCLOOPBACKOPENDEVICESOFT GetLoopbackOpen()
{
    return reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
}

LPALCRENDERSAMPLESSOFT GetRenderSamples()
{
    return reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
}
} // namespace

OpenAlDevice::~OpenAlDevice()
{
    Close();
}

bool OpenAlDevice::OpenOutput(const char* deviceName)
{
    ASSERT(!IsOpen());
    // OpenAL picks its default device for a null name, so an empty name is turned into null.
    const bool hasName = deviceName != nullptr && deviceName[0] != '\0';
    device = alcOpenDevice(hasName ? deviceName : nullptr);
    if (device == nullptr)
        return false;
    isLoopback = false;
    // A device that refuses the attributes it was asked for gets its own choice.
    if (!CreateContext(nullptr))
    {
        Close();
        return false;
    }
    const ALCchar* specifier = alcGetString(AsDevice(device), ALC_DEVICE_SPECIFIER);
    name = specifier != nullptr ? specifier : "";
    return true;
}

bool OpenAlDevice::OpenLoopback()
{
    ASSERT(!IsOpen());
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        return false;
    LPALCLOOPBACKOPENDEVICESOFT loopbackOpen = GetLoopbackOpen();
    if (loopbackOpen == nullptr)
        return false;
    device = loopbackOpen(nullptr);
    if (device == nullptr)
        return false;
    isLoopback = true;
    // No head-related filtering or output limiter: what is rendered is the plain mix.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackFrequency,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    // The list is key and value pairs ended by 0. A loopback context must be given its channels,
    // sample type and frequency; they have to agree with kLoopbackChannels, kLoopbackFrequency and
    // the float pointer Render takes.
    if (!CreateContext(attributes))
    {
        Close();
        return false;
    }
    name = "Loopback";
    return true;
}

// Needs device to be set. On failure it destroys only the context it made and leaves the device
// open for the caller to close; context is stored last, so IsOpen turns true only for a context
// that is current.
bool OpenAlDevice::CreateContext(const int32_t* attributes)
{
    ALCcontext* newContext = alcCreateContext(AsDevice(device), attributes);
    if (newContext == nullptr)
        return false;
    if (alcMakeContextCurrent(newContext) != ALC_TRUE)
    {
        alcDestroyContext(newContext);
        return false;
    }
    context = newContext;
    // Clear errors left by earlier devices, so the first check reports only ours.
    alGetError();
    return true;
}

// Works from any half-open state and may be called twice, since each handle is checked and then
// nulled. The context goes first, because OpenAL refuses to close a device that still has one.
void OpenAlDevice::Close()
{
    if (context != nullptr)
    {
        // Another context that has become current in the meantime is left in place.
        if (alcGetCurrentContext() == static_cast<ALCcontext*>(context))
            alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context));
        context = nullptr;
    }
    if (device != nullptr)
    {
        alcCloseDevice(AsDevice(device));
        device = nullptr;
    }
    isLoopback = false;
    name.Clear();
}

bool OpenAlDevice::IsConnected() const
{
    if (device == nullptr)
        return false;
    // Without this extension the device cannot tell that it was lost, so it counts as connected.
    if (!alcIsExtensionPresent(AsDevice(device), "ALC_EXT_disconnect"))
        return true;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(AsDevice(device), ALC_CONNECTED, 1, &connected);
    return connected != ALC_FALSE;
}

uint32_t OpenAlDevice::GetVersion() const
{
    if (device == nullptr)
        return 0;
    ALCint major = 0;
    ALCint minor = 0;
    alcGetIntegerv(AsDevice(device), ALC_MAJOR_VERSION, 1, &major);
    alcGetIntegerv(AsDevice(device), ALC_MINOR_VERSION, 1, &minor);
    // Version 1.1 gives (1 << 8) | 1 = 0x0101.
    return (static_cast<uint32_t>(major) << 8) | static_cast<uint32_t>(minor);
}

void OpenAlDevice::Render(float* out, int32_t frameCount)
{
    if (!ASSERT(isLoopback && device != nullptr) || frameCount <= 0)
        return;
    LPALCRENDERSAMPLESSOFT renderSamples = GetRenderSamples();
    if (ASSERT(renderSamples != nullptr))
        renderSamples(AsDevice(device), out, frameCount);
}
