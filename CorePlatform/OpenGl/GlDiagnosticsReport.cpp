/*
 * Builds the report in two steps: Gather fills a tree of named containers from the system, the
 * adapters, OpenAL and SDL, and Write turns that tree into text. The text opens with summary
 * sections, whose lines WritePropertyLine looks up by container path and property name, and ends
 * with a dump of the whole tree. The names used while gathering and those in Write's tables must
 * therefore agree exactly. WriteToFile runs both steps and stores the result through g_fileSystem.
 */
#include "CorePlatform/OpenGl/GlDiagnosticsReport.h"

#include "Core/File/File.h"
#include "Core/File/FileSystem.h"
#include "Core/Utility/Output.h"

#include <AL/alc.h>
#include <SDL.h>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sys/utsname.h>
#include <thread>

namespace
{
constexpr const char* kDivider = "------------------------------------------\r\n";
// Applied by ValueText as the text is written; the containers keep the full value.
constexpr size_t kMaxValueBytes = 256;
constexpr size_t kMaxPathBytes = 256;

// A file that does not open gives an empty string, the same as an empty first line.
std::string ReadFirstLine(const char* path)
{
    std::ifstream file(path);
    std::string line;
    if (file)
        std::getline(file, line);
    return line;
}

// The value after the colon of the first line of a /proc file that starts with key.
std::string ReadProcValue(const char* path, const char* key)
{
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line))
    {
        // Compares the start of the line only, so a key that begins several names takes the first
        // of them in the file.
        if (line.compare(0, std::strlen(key), key) != 0)
            continue;
        const size_t colon = line.find(':');
        // "MemTotal:   16384000 kB" gives "16384000 kB": the padding goes, the unit stays for the
        // caller to deal with.
        return colon == std::string::npos ? std::string() : GlDiagnosticsReport::TrimValue(line.substr(colon + 1));
    }
    return std::string();
}

std::string OsReleaseName()
{
    std::ifstream file("/etc/os-release");
    std::string line;
    while (std::getline(file, line))
    {
        // 12 is the length of "PRETTY_NAME=", here and in the substr below.
        if (line.compare(0, 12, "PRETTY_NAME=") != 0)
            continue;
        std::string value = line.substr(12);
        // The size check keeps a lone quote from counting as both the opening and the closing one,
        // which would make size() - 2 wrap around.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return std::string();
}

// "%d MB" of a /proc/meminfo amount in kB; empty when it is not there.
std::string MegabytesOf(const std::string& kilobytes)
{
    if (kilobytes.empty())
        return std::string();
    char text[64];
    // atoll stops at the blank before the unit, so "16384000 kB" becomes 16384000 / 1024 = "16000
    // MB"; the division rounds down.
    std::snprintf(text, sizeof(text), "%lld MB", std::atoll(kilobytes.c_str()) / 1024);
    return text;
}

// Swap space as used and available amounts; empty when either figure is missing, since one alone
// gives no used amount.
std::string PageFileText()
{
    const std::string total = ReadProcValue("/proc/meminfo", "SwapTotal");
    const std::string free = ReadProcValue("/proc/meminfo", "SwapFree");
    if (total.empty() || free.empty())
        return std::string();
    const long long totalMb = std::atoll(total.c_str()) / 1024;
    // Both amounts are rounded down to MB before subtracting, so the two printed figures add up to
    // totalMb: 2097152 kB in total with 1572864 kB free gives 2048 - 1536 = 512 used and 1536
    // available.
    const long long usedMb = totalMb - std::atoll(free.c_str()) / 1024;
    char text[96];
    std::snprintf(text, sizeof(text), "%lldMB used, %lldMB available", usedMb, totalMb - usedMb);
    return text;
}

// Fills the system container. The order of the Add calls is the order in which Dump lists the
// properties; the summary follows its own table in Write.
void GatherSystem(GlDiagnosticsContainer& system, const std::vector<GlAdapterInfo>& adapters)
{
    // Stays an empty string when the local time cannot be had.
    char time[64] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local = {};
    if (localtime_r(&now, &local) != nullptr)
        std::strftime(time, sizeof(time), "%A, %B %d, %Y, %H:%M:%S", &local);
    utsname names = {};
    const bool hasNames = uname(&names) == 0;
    std::string os = OsReleaseName();
    // Appends the kernel's name, release and version to the distribution's name; the separating
    // blank is left out when there is no distribution name before it.
    if (hasNames)
        os += std::string(os.empty() ? "" : " ") + names.sysname + " " + names.release + " " + names.version;
    const char* language = std::getenv("LANG");
    std::string processor = ReadProcValue("/proc/cpuinfo", "model name");
    // The processor count is added only behind a model name, so an unknown processor stays empty.
    // hardware_concurrency may answer 0 when the count is not known.
    if (!processor.empty())
        processor += " (" + std::to_string(std::thread::hardware_concurrency()) + " CPUs)";
    system.Add("szTimeEnglish", time);
    system.Add("szMachineNameEnglish", hasNames ? names.nodename : "");
    system.Add("szOSExLongEnglish", os);
    system.Add("szLanguagesEnglish", language != nullptr ? language : "");
    system.Add("szSystemManufacturerEnglish", ReadFirstLine("/sys/class/dmi/id/sys_vendor"));
    system.Add("szSystemModelEnglish", ReadFirstLine("/sys/class/dmi/id/product_name"));
    system.Add("szProcessorEnglish", processor);
    system.Add("szPhysicalMemoryEnglish", MegabytesOf(ReadProcValue("/proc/meminfo", "MemTotal")));
    system.Add("szPageFileEnglish", PageFileText());
    system.Add("szWindowsDir", "");
    // The first adapter's version string speaks for the whole machine; the check keeps front()
    // from being called on an empty list.
    system.Add("szDirectXVersionLongEnglish",
               adapters.empty() ? std::string() : std::string("OpenGL ") + adapters.front().version.GetBuffer());
    system.Add("szSetupParamEnglish", "");
    system.Add("szDxDiagVersion", "");
}

// One child per adapter, named by its ordinal, which becomes part of the path in the dump.
void GatherDisplays(GlDiagnosticsContainer& displays, const std::vector<GlAdapterInfo>& adapters)
{
    for (const GlAdapterInfo& adapter : adapters)
    {
        // The reference points into the children's vector and the next AddChild may move that
        // storage, so it is used only within this pass of the loop.
        GlDiagnosticsContainer& display = displays.AddChild(std::to_string(adapter.adapterOrdinal));
        char mode[96] = "";
        if (adapter.hasDesktopDisplayMode)
            std::snprintf(mode, sizeof(mode), "%d x %d (%d Hz)", adapter.desktopDisplayMode.width,
                          adapter.desktopDisplayMode.height, adapter.desktopDisplayMode.refreshRate);
        display.Add("szDescription", adapter.description.GetBuffer());
        display.Add("szManufacturer", adapter.vendor.GetBuffer());
        display.Add("szChipType", adapter.renderer.GetBuffer());
        display.Add("szDriverVersion", adapter.version.GetBuffer());
        display.Add("szDisplayModeEnglish", mode);
        display.Add("szNotesEnglish",
                    adapter.deviceInfos.Count() > 0 ? "No problems found." : "No OpenGL 3.3 core context.");
    }
}

void GatherSound(GlDiagnosticsContainer& sound)
{
    // A list of names, each ended by a zero and the list by a second one.
    const ALCchar* names = alcGetString(nullptr, ALC_DEVICE_SPECIFIER);
    // With "A", zero, "B", zero, zero the loop adds children "0" and "1", then stops at the empty
    // name; a null list adds none.
    for (int32_t i = 0; names != nullptr && *names != '\0'; ++i)
    {
        GlDiagnosticsContainer& device = sound.AddChild(std::to_string(i));
        device.Add("szDescription", names);
        device.Add("szNotesEnglish", "No problems found.");
        // Steps over the name and its ending zero to the next name.
        names += std::strlen(names) + 1;
    }
}

void GatherInput(GlDiagnosticsContainer& input)
{
    input.Add("szInputNotesEnglish", "No problems found.");
    GlDiagnosticsContainer& devices = input.AddChild("DxDiag_DirectInputDevices");
    // Without the joystick subsystem the device container is still there but empty, so its path
    // can be found.
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0)
        return;
    for (int32_t i = 0; i < SDL_NumJoysticks(); ++i)
    {
        const char* name = SDL_JoystickNameForIndex(i);
        // SDL may have no name for a device; the null is replaced because a std::string cannot be
        // built from it.
        devices.AddChild(std::to_string(i)).Add("szInstanceName", name != nullptr ? name : "");
    }
}

// Lets the compiler check the arguments against the format: the format is parameter 2 and its
// arguments start at 3.
void AppendFormat(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Formats in two passes, first to measure and then to write, so a line has no fixed length limit.
// No argument may point into text, whose storage can move when it grows.
void AppendFormat(std::string& text, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    // The measuring pass uses up its argument list, so it runs on a copy and leaves args for the
    // second pass.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length > 0)
    {
        const size_t start = text.size();
        // One byte more than the text needs, for the zero vsnprintf writes; the last resize drops
        // it again. A 5-character result behind 10 characters grows the string to 16, then back to
        // 15.
        text.resize(start + static_cast<size_t>(length) + 1);
        std::vsnprintf(&text[start], static_cast<size_t>(length) + 1, format, args);
        text.resize(start + static_cast<size_t>(length));
    }
    va_end(args);
}

// Cuts before trimming, so leading blanks count towards the limit: 10 blanks followed by 290
// letters come out as 246 letters.
std::string ValueText(const std::string& value)
{
    return GlDiagnosticsReport::TrimValue(value.substr(0, kMaxValueBytes));
}

// The label right-aligned in 20 columns ("%+20s" to the C library, whose plus flag means nothing for text).
void WritePropertyLine(const GlDiagnosticsContainer& root, const char* label, const char* path, const char* property,
                       std::string& text)
{
    // Walks down from root one path part at a time. "DxDiag_DirectSound.DxDiag_SoundDevices" has
    // its dot at 18, so the first part is 18 characters long and the second starts at 19.
    const GlDiagnosticsContainer* container = &root;
    const std::string fullPath = path;
    size_t start = 0;
    while (start <= fullPath.size())
    {
        const size_t dot = fullPath.find('.', start);
        const std::string part = fullPath.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        container = container->FindChild(part);
        // A path that leads nowhere is reported and its line left out; the rest of the report goes
        // on.
        if (!ASSERT_AS(container != nullptr, "SUCCEEDED(hr)"))
            return;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    // A property of the container itself wins; the children are searched only when it has none by
    // that name.
    if (const std::string* value = container->FindProperty(property))
    {
        AppendFormat(text, "%20s: %s\r\n", label, ValueText(*value).c_str());
        return;
    }
    // A container of several devices: the property of each, numbered from 1.
    int32_t number = 1;
    // No children means no line at all. The numbers are positions, not names: the sound device
    // that is child "0" in the dump reads "1:" here.
    for (const GlDiagnosticsContainer& child : container->children)
    {
        if (const std::string* value = child.FindProperty(property))
        {
            AppendFormat(text, "%20s: %d: %s\r\n", label, number, ValueText(*value).c_str());
        }
        else
        {
            AppendFormat(text, "%s: Bad property name: %s\r\n", label, property);
            ASSERT_AS(false, "false");
        }
        // Counts a child without the property too, so the later numbers still match the positions.
        ++number;
    }
}

// Depth first, with a container's own properties before its children. The root has an empty path
// and adds no prefix, so lines read like "DxDiag_DisplayDevices.0.szDescription = ...".
void Dump(const GlDiagnosticsContainer& container, const std::string& path, std::string& text)
{
    for (const auto& property : container.properties)
    {
        if (path.empty())
            AppendFormat(text, "%s = %s\r\n", property.first.c_str(), ValueText(property.second).c_str());
        else
            AppendFormat(text, "%s.%s = %s\r\n", path.c_str(), property.first.c_str(),
                         ValueText(property.second).c_str());
    }
    for (const GlDiagnosticsContainer& child : container.children)
    {
        std::string childPath = path.empty() ? child.name : path + "." + child.name;
        // Limits the container path to 255 bytes; the property name is added afterwards and does
        // not count.
        if (childPath.size() > kMaxPathBytes - 1)
            childPath.resize(kMaxPathBytes - 1);
        Dump(child, childPath, text);
    }
}

void Section(std::string& text, const char* title)
{
    text += kDivider;
    text += title;
    text += "\r\n";
    text += kDivider;
}
}

GlDiagnosticsContainer GlDiagnosticsReport::Gather(const std::vector<GlAdapterInfo>& adapters)
{
    // Each AddChild result is used up within its own statement, because the next AddChild on root
    // may move the children.
    GlDiagnosticsContainer root;
    GatherSystem(root.AddChild("DxDiag_SystemInfo"), adapters);
    GatherDisplays(root.AddChild("DxDiag_DisplayDevices"), adapters);
    GatherSound(root.AddChild("DxDiag_DirectSound").AddChild("DxDiag_SoundDevices"));
    GatherInput(root.AddChild("DxDiag_DirectInput"));
    root.AddChild("DxDiag_DirectXFiles").Add("szDXFileNotesEnglish", "");
    return root;
}

void GlDiagnosticsReport::Write(const GlDiagnosticsContainer& root, std::string& text)
{
    struct Line
    {
        const char* label;
        const char* path;
        const char* property;
    };
    // Lines are printed in table order. Each path and property must match what the gathering
    // functions add, letter for letter.
    static constexpr Line kSystemLines[] = {
        {"Time of this report", "DxDiag_SystemInfo", "szTimeEnglish"},
        {"Machine Name", "DxDiag_SystemInfo", "szMachineNameEnglish"},
        {"Operating System", "DxDiag_SystemInfo", "szOSExLongEnglish"},
        {"Language", "DxDiag_SystemInfo", "szLanguagesEnglish"},
        {"System Manufacturer", "DxDiag_SystemInfo", "szSystemManufacturerEnglish"},
        {"System Model", "DxDiag_SystemInfo", "szSystemModelEnglish"},
        {"Processor", "DxDiag_SystemInfo", "szProcessorEnglish"},
        {"Memory", "DxDiag_SystemInfo", "szPhysicalMemoryEnglish"},
        {"Page File", "DxDiag_SystemInfo", "szPageFileEnglish"},
        {"Windows Dir", "DxDiag_SystemInfo", "szWindowsDir"},
        {"DirectX Version", "DxDiag_SystemInfo", "szDirectXVersionLongEnglish"},
        {"DX Setup Parameters", "DxDiag_SystemInfo", "szSetupParamEnglish"},
        {"DxDiag Version", "DxDiag_SystemInfo", "szDxDiagVersion"},
    };
    // The first two paths lead to containers with one child per device, so they print numbered
    // lines; the other two hold the property themselves.
    static constexpr Line kNoteLines[] = {
        {"Display Tab", "DxDiag_DisplayDevices", "szNotesEnglish"},
        {"Sound Tab", "DxDiag_DirectSound.DxDiag_SoundDevices", "szNotesEnglish"},
        {"Input Tab", "DxDiag_DirectInput", "szInputNotesEnglish"},
        {"DirectX Files", "DxDiag_DirectXFiles", "szDXFileNotesEnglish"},
    };
    text += kDivider;
    text += "Varnholt Games DirectX Diagnostic Data\r\n";
    text += kDivider;
    text += "\r\n";
    Section(text, "System Information");
    for (const Line& line : kSystemLines)
        WritePropertyLine(root, line.label, line.path, line.property, text);
    text += "\r\n";
    Section(text, "DxDiag Notes");
    for (const Line& line : kNoteLines)
        WritePropertyLine(root, line.label, line.path, line.property, text);
    text += "\r\n";
    Section(text, "Display Devices");
    WritePropertyLine(root, "Card name", "DxDiag_DisplayDevices", "szDescription", text);
    text += "\r\n";
    Section(text, "Sound Devices");
    WritePropertyLine(root, "Description", "DxDiag_DirectSound.DxDiag_SoundDevices", "szDescription", text);
    text += "\r\n";
    Section(text, "All DirectX Diagnostic Data");
    Dump(root, std::string(), text);
    text += "\r\n";
}

bool GlDiagnosticsReport::WriteToFile(const char* fileName, const std::vector<GlAdapterInfo>& adapters)
{
    if (!ASSERT(g_fileSystem != NULL) || fileName == nullptr)
        return false;
    File* file = g_fileSystem->OpenFile(fileName, FileAccess::Write, FileTranslation::Text);
    // Opened before anything is gathered, so a file that cannot be opened costs no gathering.
    if (file == nullptr)
        return false;
    std::string text;
    Write(Gather(adapters), text);
    const bool isWritten = file->WriteText(text.c_str());
    // The file is closed whether or not the write succeeded; a failed write also answers false.
    g_fileSystem->CloseFile(file);
    return isWritten;
}

std::string GlDiagnosticsReport::TrimValue(const std::string& value)
{
    const size_t first = value.find_first_not_of(" \t\r\n");
    // A value of blanks only must leave here, since substr throws when it starts at npos. Past
    // this point last is always found.
    if (first == std::string::npos)
        return std::string();
    const size_t last = value.find_last_not_of(" \t\r\n");
    return value.substr(first, last - first + 1);
}
