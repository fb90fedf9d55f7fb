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
// Game inputs with no match and their own input system, set up once for the process: setting up and
// tearing down every input for each load cost more than the load. Installed as the globals only
// while an input uses them.
class FuzzBindingsInputs
{
public:
    FuzzBindingsInputs()
    {
        const Installed installed(*this);
        inputs.Setup();
    }
    FuzzBindingsInputs(const FuzzBindingsInputs&) = delete;
    FuzzBindingsInputs& operator=(const FuzzBindingsInputs&) = delete;

    // The file the inputs write after loading what the cloud holds, from the state of inputs just
    // set up.
    std::string LoadAndSave(MemoryOnlinePlatform& platform)
    {
        const Installed installed(*this);
        RestoreDefaults();
        inputs.LoadMappings();
        inputs.ValidateMappings();
        inputs.SaveMappings();
        return platform.files[InputBindingsFile::kFileName];
    }

private:
    class Installed
    {
    public:
        explicit Installed(FuzzBindingsInputs& owner)
            : previousInputSystem(g_inputSystem)
            , previousGameInputs(g_gameInputs)
        {
            g_inputSystem = &owner.system;
            g_gameInputs = &owner.inputs;
        }
        ~Installed()
        {
            g_gameInputs = previousGameInputs;
            g_inputSystem = previousInputSystem;
        }
        Installed(const Installed&) = delete;
        Installed& operator=(const Installed&) = delete;

    private:
        InputSystem* previousInputSystem;
        GameInputs* previousGameInputs;
    };

    // All a load can change: the bindings and the preferences.
    void RestoreDefaults()
    {
        inputs.RestoreDefaultMappings();
        inputs.GetPreferences().ClearAbilityPreferences();
        inputs.GetPreferences().SetShouldQuickCastOnKeyUp(false);
    }

    SdlInputSystem system{nullptr};
    GameInputs inputs{nullptr};
};

FuzzBindingsInputs& SharedInputs()
{
    static FuzzBindingsInputs shared;
    return shared;
}
} // namespace

void FuzzInputBindingsFile(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    MemoryOnlinePlatform platform;
    platform.files[InputBindingsFile::kFileName] = std::string(reinterpret_cast<const char*>(data), size);
    ScopedSteam steam(platform);

    FuzzBindingsInputs& inputs = SharedInputs();
    const std::string saved = inputs.LoadAndSave(platform);
    // Loaded again from the state just set up, the file written gives itself.
    FUZZ_CHECK(inputs.LoadAndSave(platform) == saved);
}
