#include "Fuzz/FuzzCloudSettingFile.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzSettingGroup.h"
#include "Game/Core/GameSettingArchiver.h"
#include "Support/MemoryOnlinePlatform.h"
#include "Support/ScopedSteam.h"

#include <string>

void FuzzCloudSettingFile(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    MemoryOnlinePlatform platform;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    platform.files["setting_Input.json"] = bytes;
    ScopedSteam steam(platform);
    GameSettingArchiver archiver;

    FuzzSettingGroup loaded("Input");
    archiver.LoadGroup(loaded.Group());
    const std::string kept = platform.files["setting_Input.json"];
    // A damaged file keeps what it held whole and is rewritten from what was kept: no number a
    // setting cannot mean is taken, and the next load neither rewrites nor changes anything.
    FUZZ_CHECK(loaded.HasValuesItsSettingsAllow());

    FuzzSettingGroup loadedAgain("Input");
    archiver.LoadGroup(loadedAgain.Group());
    FUZZ_CHECK(platform.files["setting_Input.json"] == kept);
    FUZZ_CHECK(loadedAgain.HasValuesOf(loaded));
}
