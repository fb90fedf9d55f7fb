#include "Fuzz/FuzzInputBindingsFile.h"

#include "CorePlatform/Sdl/SdlInputSystem.h"
#include "Fuzz/FuzzCheck.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputs.h"
#include "Game/Input/InputBindingsFile.h"
#include "Support/MemoryOnlinePlatform.h"
#include "Support/ScopedSteam.h"

#include <string>

namespace
{
// Set-up game inputs, with no match, registered with their own input system for one load.
class FuzzBindingsInputs
{
public:
    FuzzBindingsInputs()
        : previousInputSystem(g_inputSystem)
        , previousGameInputs(g_gameInputs)
    {
        g_inputSystem = &system;
        g_gameInputs = &inputs;
        inputs.Setup();
    }
    ~FuzzBindingsInputs()
    {
        g_gameInputs = previousGameInputs;
        g_inputSystem = previousInputSystem;
    }
    FuzzBindingsInputs(const FuzzBindingsInputs&) = delete;
    FuzzBindingsInputs& operator=(const FuzzBindingsInputs&) = delete;

    // The file the inputs write after loading what the cloud holds.
    std::string LoadAndSave(MemoryOnlinePlatform& platform)
    {
        inputs.LoadMappings();
        inputs.ValidateMappings();
        inputs.SaveMappings();
        return platform.files[InputBindingsFile::kFileName];
    }

private:
    InputSystem* previousInputSystem;
    GameInputs* previousGameInputs;
    SdlInputSystem system{nullptr};
    GameInputs inputs{nullptr};
};
} // namespace

void FuzzInputBindingsFile(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    MemoryOnlinePlatform platform;
    platform.files[InputBindingsFile::kFileName] = std::string(reinterpret_cast<const char*>(data), size);
    ScopedSteam steam(platform);

    std::string saved;
    {
        FuzzBindingsInputs first;
        saved = first.LoadAndSave(platform);
    }
    FuzzBindingsInputs second;
    FUZZ_CHECK(second.LoadAndSave(platform) == saved);
}
