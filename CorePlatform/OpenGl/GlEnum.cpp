/*
 * Builds a list of what each display can do, then scores that list against a request. Enumerate
 * reads each SDL display's modes through EnumerateModes, then has EnumerateCombos try the format
 * pairs on real framebuffer objects, so the OpenGL context must be current while it runs. The
 * result lives entirely in the caller's vector. FindBestDeviceSettings later walks that vector
 * without touching OpenGL, ranks each combination and has BuildDeviceSettings write out a winner
 * whenever the best rank rises. The order of the format tables below carries through to the list
 * and so decides ties.
 */
#include "CorePlatform/OpenGl/GlEnum.h"

#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/GlFormats.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <epoxy/gl.h>

namespace
{
// These are the formats GlFormats::FromSdlPixelFormat can return besides Invalid. EnumerateModes
// keeps only modes whose format is listed here, so a new mapping there needs an entry here or its
// modes are dropped.
constexpr RenderFormat kAdapterFormats[] = {RenderFormat::X8R8G8B8, RenderFormat::X1R5G5B5, RenderFormat::R5G6B5,
                                            RenderFormat::A2R10G10B10};
// Order settles ties, because the first of several equal ranks is kept: a request for A8B8G8R8
// scores 0.9 against both A8R8G8B8 and X8R8G8B8, and the former wins.
constexpr RenderFormat kBackBufferFormats[] = {RenderFormat::A8R8G8B8,    RenderFormat::X8R8G8B8,
                                               RenderFormat::A2R10G10B10, RenderFormat::R5G6B5,
                                               RenderFormat::A1R5G5B5,    RenderFormat::X1R5G5B5};
// D15S1 and D24X4S4 have no OpenGL internal format in GlFormats, so they fail the renderable test
// and never reach a combination.
constexpr RenderFormat kDepthStencilFormats[] = {RenderFormat::D16,   RenderFormat::D15S1,   RenderFormat::D24X8,
                                                 RenderFormat::D24S8, RenderFormat::D24X4S4, RenderFormat::D32};
constexpr GlPresentInterval kWindowedPresentIntervals[] = {GlPresentInterval::Immediate, GlPresentInterval::Default,
                                                           GlPresentInterval::One};
constexpr GlPresentInterval kFullScreenPresentIntervals[] = {GlPresentInterval::Immediate, GlPresentInterval::Default,
                                                             GlPresentInterval::One,       GlPresentInterval::Two,
                                                             GlPresentInterval::Three,     GlPresentInterval::Four};

// Pairs one creation flag with the text BehaviorFlagsText appends for it.
struct BehaviorFlagName
{
    uint32_t flag;
    const char* name;
};
// Each name ends in a space because BehaviorFlagsText joins them without adding a separator. The
// table's order is the order of the names in the text.
constexpr BehaviorFlagName kBehaviorFlagNames[] = {
    {kGlCreateAdapterGroupDevice, "ADAPTERGROUP_DEVICE "},
    {kGlCreateDisableDriverManagement, "DISABLE_DRIVER_MANAGEMENT "},
    {kGlCreateDisableDriverManagementEx, "DISABLE_DRIVER_MANAGEMENT_EX "},
    {kGlCreateFpuPreserve, "FPU_PRESERVE "},
    {kGlCreateHardwareVertexProcessing, "HARDWARE_VERTEXPROCESSING "},
    {kGlCreateMixedVertexProcessing, "MIXED_VERTEXPROCESSING "},
    {kGlCreateMultithreaded, "MULTITHREADED "},
    {kGlCreateNoWindowChanges, "NOWINDOWCHANGES "},
    {kGlCreatePureDevice, "PUREDEVICE "},
    {kGlCreateSoftwareVertexProcessing, "SOFTWARE_VERTEXPROCESSING "},
};

// The channel-depth class of a colour format; 0 for every format outside the classes.
int32_t ColorChannelClass(RenderFormat format)
{
    // The class is the depth of the shallowest colour channel, with alpha ignored: R5G6B5 counts
    // as 5, R3G3B2 as 2 and A2R10G10B10 as 10.
    switch (format)
    {
    case RenderFormat::R8G8B8:
    case RenderFormat::A8R8G8B8:
    case RenderFormat::X8R8G8B8:
    case RenderFormat::A8B8G8R8:
        return 8;
    case RenderFormat::R5G6B5:
    case RenderFormat::X1R5G5B5:
    case RenderFormat::A1R5G5B5:
        return 5;
    case RenderFormat::A4R4G4B4:
    case RenderFormat::X4R4G4B4:
        return 4;
    case RenderFormat::R3G3B2:
    case RenderFormat::A8R3G3B2:
        return 2;
    case RenderFormat::A2B10G10R10:
    case RenderFormat::A2R10G10B10:
        return 10;
    case RenderFormat::A16B16G16R16:
        return 16;
    default:
        return 0;
    }
}

// Depth bits of a format, used to measure how far an offered format is from the requested one; 0
// for anything that is not a depth format listed here.
int32_t DepthBits(RenderFormat format)
{
    switch (format)
    {
    case RenderFormat::D16_LOCKABLE:
    case RenderFormat::D16:
        return 16;
    case RenderFormat::D32:
    case RenderFormat::D32F_LOCKABLE:
        return 32;
    case RenderFormat::D15S1:
        return 15;
    case RenderFormat::D24S8:
    case RenderFormat::D24X8:
    case RenderFormat::D24X4S4:
    case RenderFormat::D24FS8:
        return 24;
    default:
        return 0;
    }
}

// The stencil counterpart of DepthBits; formats without stencil, such as D16 and D24X8, give 0.
int32_t StencilBits(RenderFormat format)
{
    switch (format)
    {
    case RenderFormat::D15S1:
        return 1;
    case RenderFormat::D24S8:
    case RenderFormat::D24FS8:
        return 8;
    case RenderFormat::D24X4S4:
        return 4;
    default:
        return 0;
    }
}

// The sign is tested before the cast, since -1 would become 4294967295 and pass an unbounded
// maximum.
bool IsWithin(int32_t value, uint32_t minimum, uint32_t maximum)
{
    return value >= 0 && static_cast<uint32_t>(value) >= minimum && static_cast<uint32_t>(value) <= maximum;
}

bool IsModeWithin(const GlDisplayMode& mode, const GlEnumConstraints& constraints)
{
    return IsWithin(mode.width, constraints.minWidth, constraints.maxWidth) &&
           IsWithin(mode.height, constraints.minHeight, constraints.maxHeight) &&
           IsWithin(mode.refreshRate, constraints.minRefreshRate, constraints.maxRefreshRate);
}

// A strict ordering, as std::stable_sort requires: two equal modes are not before each other.
// Width decides first, then height, format and refresh rate.
bool IsModeBefore(const GlDisplayMode& a, const GlDisplayMode& b)
{
    if (a.width != b.width)
        return a.width < b.width;
    if (a.height != b.height)
        return a.height < b.height;
    if (a.format != b.format)
        return a.format < b.format;
    return a.refreshRate < b.refreshRate;
}

// Fills mode completely even when it returns false for a format without a name here.
// EnumerateModes relies on that for the desktop mode, where it ignores the result and replaces the
// format.
bool ReadDisplayMode(const SDL_DisplayMode& sdlMode, GlDisplayMode& mode)
{
    mode.width = sdlMode.w;
    mode.height = sdlMode.h;
    mode.refreshRate = sdlMode.refresh_rate;
    mode.format = GlFormats::FromSdlPixelFormat(sdlMode.format);
    return mode.format != RenderFormat::Invalid;
}

// Looks for the names of known software rasterizers anywhere in the string, because drivers put
// further details around them. The comparison is case-sensitive.
bool IsSoftwareRenderer(const char* renderer)
{
    return std::strstr(renderer, "llvmpipe") != nullptr || std::strstr(renderer, "softpipe") != nullptr ||
           std::strstr(renderer, "Software Rasterizer") != nullptr || std::strstr(renderer, "swrast") != nullptr;
}

// Never returns null, although glGetString does on an error; the callers pass the result on to
// strstr and to string formatting.
const char* GlText(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

// Fills the adapter's modes, adapter formats and desktop mode. It must run before EnumerateCombos,
// which reads the first two.
void EnumerateModes(int32_t display, GlAdapterInfo& adapter, const GlEnumConstraints& constraints)
{
    // SDL returns a negative count on failure; the loop below then does nothing and the desktop
    // mode serves as the fallback.
    const int32_t modeCount = SDL_GetNumDisplayModes(display);
    for (RenderFormat adapterFormat : kAdapterFormats)
    {
        for (int32_t i = 0; i < modeCount; ++i)
        {
            SDL_DisplayMode sdlMode;
            GlDisplayMode mode;
            if (SDL_GetDisplayMode(display, i, &sdlMode) != 0 || !ReadDisplayMode(sdlMode, mode) ||
                mode.format != adapterFormat || !IsModeWithin(mode, constraints))
                continue;
            adapter.displayModes.push_back(mode);
            if (!adapter.adapterFormats.Contains(mode.format))
                adapter.adapterFormats.PushBack(mode.format);
        }
        // The sort covers modes added by earlier passes too, so the finished list runs by size
        // first and mixes the formats, rather than following kAdapterFormats.
        std::stable_sort(adapter.displayModes.begin(), adapter.displayModes.end(), IsModeBefore);
    }
    SDL_DisplayMode desktop;
    // Leaving here means hasDesktopDisplayMode is not set, and FindBestDeviceSettings passes over
    // an adapter without it.
    if (SDL_GetDesktopDisplayMode(display, &desktop) != 0)
        return;
    GlDisplayMode desktopMode;
    ReadDisplayMode(desktop, desktopMode);
    // A display whose format has no name here is taken as the usual 32-bit one.
    if (desktopMode.format == RenderFormat::Invalid)
        desktopMode.format = RenderFormat::X8R8G8B8;
    adapter.hasDesktopDisplayMode = true;
    adapter.desktopDisplayMode = desktopMode;
    // A display listing no usable mode (the offscreen driver lists one of 0 x 0) offers its current one.
    if (adapter.displayModes.empty() && IsModeWithin(desktopMode, constraints))
        adapter.displayModes.push_back(desktopMode);
    // The desktop format is needed even when no listed mode uses it, because windowed combinations
    // are considered only in that format.
    if (!adapter.adapterFormats.Contains(desktopMode.format))
        adapter.adapterFormats.PushBack(desktopMode.format);
}

// Appends to device each pairing of an adapter format with a back buffer format that the current
// context can render to, for either windowed or full-screen use. device.presentationIntervals must
// already be set.
void EnumerateCombos(const GlAdapterInfo& adapter, bool isWindowed, GlDeviceInfo& device)
{
    for (RenderFormat adapterFormat : adapter.adapterFormats)
    {
        for (RenderFormat backBufferFormat : kBackBufferFormats)
        {
            // A full-screen combination needs a mode to switch to; BuildDeviceSettings asserts
            // that one exists.
            if (!isWindowed && adapter.displayModes.empty())
                continue;
            // A framebuffer object accepting the format also blends into it: the core profile
            // requires blending on every colour format it renders to.
            if (!GlFormats::IsColorFormatRenderable(backBufferFormat))
                continue;
            GlDeviceCombo combo;
            combo.adapterFormat = adapterFormat;
            combo.backBufferFormat = backBufferFormat;
            combo.isWindowed = isWindowed;
            for (RenderFormat depthStencilFormat : kDepthStencilFormats)
            {
                if (GlFormats::IsDepthStencilFormatRenderable(backBufferFormat, depthStencilFormat))
                    combo.depthStencilFormats.PushBack(depthStencilFormat);
            }
            const GlPresentInterval* intervals = isWindowed ? kWindowedPresentIntervals : kFullScreenPresentIntervals;
            const size_t intervalCount =
                isWindowed ? std::size(kWindowedPresentIntervals) : std::size(kFullScreenPresentIntervals);
            for (size_t i = 0; i < intervalCount; ++i)
            {
                // Default is accepted without a capability bit, so the interval list is never
                // empty. The others need their bit, and Enumerate sets only those of One and,
                // where supported, Immediate.
                if (intervals[i] == GlPresentInterval::Default ||
                    (device.presentationIntervals & GlPresentIntervalBit(intervals[i])) != 0)
                    combo.presentIntervals.PushBack(intervals[i]);
            }
            // A back buffer format that accepts none of the depth-stencil formats is left out
            // altogether, so every combination stored has at least one to choose from.
            if (combo.depthStencilFormats.Count() > 0 && combo.presentIntervals.Count() > 0)
                device.deviceCombos.push_back(combo);
        }
    }
}

// Scores a combination so that each criterion outweighs all those below it together. The small
// points at the end add up to at most 6, less than the 10 for matching windowed mode; with that
// they make 16, less than the 100 for a hardware device, and so on upwards. A new criterion or a
// larger weight has to keep these gaps.
float Rank(const GlUserSettings& request, const GlAdapterInfo& adapter, const GlDeviceInfo& device,
           const GlDeviceCombo& combo)
{
    float rank = 0.0f;
    if (std::strstr(adapter.description, "PerfHUD") != nullptr)
        rank += 10000.0f;
    if (adapter.adapterOrdinal == request.adapterOrdinal)
        rank += 1000.0f;
    if (device.deviceType == GlDeviceType::HAL)
        rank += 100.0f;
    if (combo.isWindowed == request.isWindowed)
        rank += 10.0f;
    rank += GlEnum::FormatMatch(request.adapterFormat, combo.adapterFormat, 1.0f);
    rank += GlEnum::FormatMatch(request.backBufferFormat, combo.backBufferFormat, 1.0f);
    if (device.hasHardwareTransformAndLight)
        rank += 1.0f;
    // Size and refresh rate count only for a full-screen request, among modes in the combination's
    // adapter format. Each earns its point separately, so they may be met by two different modes.
    if (!request.isWindowed)
    {
        bool hasSize = false;
        bool hasRefreshRate = false;
        for (const GlDisplayMode& mode : adapter.displayModes)
        {
            if (mode.format != combo.adapterFormat)
                continue;
            hasSize = hasSize || (mode.width == request.width && mode.height == request.height);
            hasRefreshRate = hasRefreshRate || mode.refreshRate == request.refreshRate;
        }
        if (hasSize)
            rank += 1.0f;
        if (hasRefreshRate)
            rank += 1.0f;
    }
    if (combo.depthStencilFormats.Contains(request.depthStencilFormat))
        rank += 1.0f;
    return rank;
}

// Turns the chosen combination into creation parameters, filling in what the combination leaves
// open: the size, the refresh rate and the depth-stencil format nearest to the request. It may run
// several times in one search, each run overwriting the previous winner's values.
void BuildDeviceSettings(const GlUserSettings& request, const GlAdapterInfo& adapter, const GlDeviceInfo& device,
                         const GlDeviceCombo& combo, GlDeviceSettings& settings)
{
    // The limit of 512 holds the whole description, which Enumerate caps at 200 + 300 characters
    // plus 3 for the space and brackets.
    settings.adapterDescription.Format("%.512s", adapter.description.GetBuffer());
    if (std::strstr(adapter.description, "PerfHUD") != nullptr)
        settings.deviceType = GlDeviceType::REF;
    settings.adapterOrdinal = adapter.adapterOrdinal;
    settings.adapterFormat = combo.adapterFormat;
    settings.behaviorFlags =
        device.hasHardwareTransformAndLight ? kGlCreateHardwareVertexProcessing : kGlCreateSoftwareVertexProcessing;
    GlPresentParameters& present = settings.presentParameters;
    present.windowed = combo.isWindowed;
    present.backBufferFormat = combo.backBufferFormat;
    present.backBufferCount = 2;
    present.swapEffect = GlSwapEffect::Discard;
    present.presentationInterval = GlPresentInterval::Default;
    present.multiSampleType = 0;
    present.multiSampleQuality = 0;
    if (combo.isWindowed)
    {
        // A window takes the requested size as it is; no display mode has to match it.
        present.backBufferWidth = request.width;
        present.backBufferHeight = request.height;
    }
    else if (ASSERT(adapter.displayModes.size() > 0))
    {
        // Takes the mode with the smallest summed difference in width, height and refresh rate.
        // For 1280 x 720 at 60, a mode of 1280 x 800 at 60 is 80 away and 1360 x 768 at 60 is 128
        // away, so the former is used. Equal distances keep the earlier mode.
        const GlDisplayMode* best = nullptr;
        int32_t bestDistance = 0;
        for (const GlDisplayMode& mode : adapter.displayModes)
        {
            const int32_t distance = std::abs(mode.width - request.width) + std::abs(mode.height - request.height) +
                                     std::abs(mode.refreshRate - request.refreshRate);
            if (best == nullptr || distance < bestDistance)
            {
                best = &mode;
                bestDistance = distance;
            }
        }
        present.backBufferWidth = best->width;
        present.backBufferHeight = best->height;
        present.fullScreenRefreshRate = best->refreshRate;
    }
    // The same nearest-match search over depth and stencil bits. The extra 1 for a different
    // format makes an exact match beat one with the same bits. For D24S8, D24X8 is 0 + 8 + 1 = 9
    // away and D16 is 8 + 8 + 1 = 17, so D24X8 is the second choice.
    const RenderFormat* bestDepthStencil = nullptr;
    int32_t bestDistance = 0;
    for (const RenderFormat& format : combo.depthStencilFormats)
    {
        const int32_t distance = std::abs(DepthBits(format) - DepthBits(request.depthStencilFormat)) +
                                 std::abs(StencilBits(format) - StencilBits(request.depthStencilFormat)) +
                                 (format != request.depthStencilFormat ? 1 : 0);
        if (bestDepthStencil == nullptr || distance < bestDistance)
        {
            bestDepthStencil = &format;
            bestDistance = distance;
        }
    }
    present.enableAutoDepthStencil = bestDepthStencil != nullptr;
    present.autoDepthStencilFormat = bestDepthStencil != nullptr ? *bestDepthStencil : RenderFormat::Invalid;
    present.flags = bestDepthStencil != nullptr ? kGlPresentFlagDiscardDepthStencil : 0;
}
}

void GlEnum::Enumerate(std::vector<GlAdapterInfo>& adapters, const GlEnumConstraints& constraints)
{
    // Appending to a filled list would repeat displays, so a second call without clearing it is
    // reported and changes nothing.
    if (!ASSERT_AS(adapters.empty(), "adapterInfo.Count() == 0"))
        return;
    const bool hasContext = SDL_GL_GetCurrentContext() != nullptr;
    const char* renderer = hasContext ? GlText(GL_RENDERER) : "";
    GlDeviceInfo device;
    // Without a context the type has no effect, since no device is added to any adapter then.
    device.deviceType = IsSoftwareRenderer(renderer) ? GlDeviceType::SW : GlDeviceType::HAL;
    device.hasHardwareTransformAndLight = device.deviceType == GlDeviceType::HAL;
    device.presentationIntervals = GlPresentIntervalBit(GlPresentInterval::One);
    // Support for immediate presentation is found by switching to it, so a success leaves the
    // current context with vertical sync off.
    if (hasContext && SDL_GL_SetSwapInterval(0) == 0)
        device.presentationIntervals |= GlPresentIntervalBit(GlPresentInterval::Immediate);
    const int32_t displayCount = SDL_GetNumVideoDisplays();
    for (int32_t display = 0; display < displayCount; ++display)
    {
        GlAdapterInfo adapter;
        adapter.adapterOrdinal = display;
        const char* name = SDL_GetDisplayName(display);
        adapter.description.Format("%.200s (%.300s)", name != nullptr ? name : "", renderer);
        if (hasContext)
        {
            adapter.vendor.Format("%.255s", GlText(GL_VENDOR));
            adapter.renderer.Format("%.255s", renderer);
            adapter.version.Format("%.255s", GlText(GL_VERSION));
        }
        EnumerateModes(display, adapter, constraints);
        if (hasContext)
        {
            // Each display starts from a fresh copy, so one display's combinations do not leak
            // into the next one's.
            GlDeviceInfo adapterDevice = device;
            EnumerateCombos(adapter, true, adapterDevice);
            EnumerateCombos(adapter, false, adapterDevice);
            if (!adapterDevice.deviceCombos.empty())
                adapter.deviceInfos.PushBack(adapterDevice);
        }
        // Displays without a device are added too: their modes still serve GetDisplayModeSizes.
        adapters.push_back(adapter);
    }
}

bool GlEnum::FindBestDeviceSettings(const GlUserSettings& request, const std::vector<GlAdapterInfo>& adapters,
                                    GlDeviceSettings& settings)
{
    // Ranks are never negative, so the first combination ranked always beats this start value, and
    // a best still below 0 at the end means nothing was ranked and settings is untouched.
    float best = -1.0f;
    for (const GlAdapterInfo& adapter : adapters)
    {
        if (!ASSERT_AS(adapter.hasDesktopDisplayMode,
                       "d3d->GetAdapterDisplayMode(iAdapterInfo.adapterOrdinal, &adapterDesktopDisplayMode)"))
            continue;
        for (const GlDeviceInfo& device : adapter.deviceInfos)
        {
            for (const GlDeviceCombo& combo : device.deviceCombos)
            {
                // A window shares the desktop, so only combinations in the desktop's current
                // format can be used for it.
                if (combo.isWindowed && combo.adapterFormat != adapter.desktopDisplayMode.format)
                    continue;
                const float rank = Rank(request, adapter, device, combo);
                // Strictly greater, so the earliest of equal combinations stays.
                if (rank > best)
                {
                    best = rank;
                    BuildDeviceSettings(request, adapter, device, combo, settings);
                }
            }
        }
    }
    return best >= 0.0f;
}

float GlEnum::FormatMatch(RenderFormat requested, RenderFormat offered, float weight)
{
    if (requested == offered)
        return weight;
    const int32_t requestedClass = ColorChannelClass(requested);
    // A request outside the classes has no depth to compare against: it scores nothing rather
    // than dividing by zero.
    if (requestedClass == 0)
        return 0.0f;
    // The distance is relative to the request, so the score is not symmetric: R5G6B5 offered for
    // X8R8G8B8 gives 3 / 8 = 0.375 and scores 0.525, while the reverse gives 3 / 5 = 0.6 and
    // scores 0.3. An offered format outside the classes counts as 0, giving a distance of 1 and no
    // score.
    const float distance =
        static_cast<float>(std::abs(requestedClass - ColorChannelClass(offered))) / static_cast<float>(requestedClass);
    return std::max(0.0f, 0.9f - distance) * weight;
}

void GlEnum::BehaviorFlagsText(uint32_t flags, char* text, int32_t capacity)
{
    if (capacity <= 0)
        return;
    // strncat searches for the end of the existing text, so the buffer must hold an empty string
    // first.
    text[0] = '\0';
    for (const BehaviorFlagName& name : kBehaviorFlagNames)
    {
        // strncat writes a terminator beyond its count, hence the 1 taken off. With a capacity of
        // 8, "PUREDEVICE " is cut to its first 7 characters, and later names add nothing.
        if ((flags & name.flag) != 0)
            std::strncat(text, name.name, static_cast<size_t>(capacity) - 1 - std::strlen(text));
    }
}

const char* GlEnum::DeviceTypeName(GlDeviceType deviceType)
{
    // ToString is reached only for the listed values; a number cast to the type gets the
    // placeholder, and so does a new type until it is listed here.
    switch (deviceType)
    {
    case GlDeviceType::HAL:
    case GlDeviceType::REF:
    case GlDeviceType::SW:
    case GlDeviceType::NULLREF:
        return ToString(deviceType);
    default:
        return "???";
    }
}

void GlEnum::GetDisplayModeSizes(const std::vector<GlAdapterInfo>& adapters, const Size& minimumSize,
                                 std::vector<Size>& list)
{
    if (adapters.empty())
        return;
    for (const GlDisplayMode& mode : adapters.front().displayModes)
    {
        if (mode.width < minimumSize.width || mode.height < minimumSize.height)
            continue;
        const Size size(mode.width, mode.height);
        // Modes that differ only in refresh rate or format collapse into one size. The list is not
        // cleared, so sizes the caller already put there are not repeated either.
        if (std::find(list.begin(), list.end(), size) == list.end())
            list.push_back(size);
    }
}
