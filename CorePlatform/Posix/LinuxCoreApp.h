// The application on Linux (stands in for the Windows application object): the
// version and product name are compiled in from the build, memory figures and
// debugger presence come from /proc/self/status, and the string resources are a
// table compiled into the program. The main window is the SDL one; web addresses
// go to the desktop's default program through SdlDesktopOpener.
#pragma once

#include "Core/Utility/CoreApp.h"

class SdlMainWindow;

class LinuxCoreApp : public CoreApp
{
public:
    // Entries of the string table.
    static constexpr int32_t kMessageEndpointString = 132;
    static constexpr int32_t kRestBaseAddressString = 133;
    static constexpr int32_t kContentStoreAddressString = 134;

    // The main window may be null: the window operations then report and do nothing.
    explicit LinuxCoreApp(SdlMainWindow* window = nullptr)
        : window(window)
    {
    }
    ~LinuxCoreApp() override = default;

    const char* GetTimeStamp() override;
    const ExeVersion& GetExeVersion() override;
    const char* GetProductName() override;
    int32_t GetDataVersion() override;
    FixedString<1025> GetProcessMemoryReport() override;
    const char* LoadResourceString(FixedString<256>& out, int32_t id) override;
    bool IsDebuggerAttached() override;
    void CloseMainWindow() override;
    void BringToFront() override;
    void OpenInShell(const char* text) override;

    // The memory report over the text of a status file and the page-fault count.
    static FixedString<1025> FormatMemoryReport(const char* statusText, uint64_t pageFaultCount);

private:
    SdlMainWindow* window = nullptr;
    FixedString<256> timeStamp;
    bool isTimeStampMade = false;
    ExeVersion exeVersion;
    bool isExeVersionRead = false;
    FixedString<256> productName;
    bool isProductNameRead = false;
};
