// Every named input of a match, one member per GameInputId: their default bindings, their
// registration with the input system and the queries over several of them that the camera, the HUD
// and the world view ask. The game object makes one with the client's world client and sets it up
// in the start-up order (g_gameInputs while it lives).
//
// The Debug group's inputs get their bindings and stay in the map, but are never registered with
// the input system: they never go down and their actions never run.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Game/Core/GameSlot.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputPreferences.h"
#include "Game/Input/GameInputTargets.h"
#include "Game/UserInterface/UnitSelectionMode.h"

#include <array>
#include <cstdint>
#include <memory>

class InputSystem;
class CameraFollowFriendlyHeroInput;
class CursorInput;
class UseAbilityInput;
class WorldClient;

class GameInputs : public GameSlot
{
public:
    static constexpr int32_t kFriendlyHeroFollowCount = 5;
    // A share of the root window's width or height at its edges that scrolls the camera.
    static constexpr float kEdgeScrollMargin = 0.01f;

    struct CameraStrafeDirections
    {
        bool left = false;
        bool right = false;
        bool up = false;
        bool down = false;
    };

    // Builds every input; the world client may be null (no match).
    explicit GameInputs(WorldClient* worldClient);
    // Also the second virtual operation after OnPreferencesChanged.
    virtual ~GameInputs();
    GameInputs(const GameInputs&) = delete;
    GameInputs& operator=(const GameInputs&) = delete;

    // Runs after the casting preferences changed: the inputs follow them, then the options'
    // key-binding list is refreshed.
    virtual void OnPreferencesChanged();
    // "GameInputs::SyncInputsToPreferences...", then every Preference ability input takes the
    // preferences of the ability now in its slot.
    void SyncInputsToPreferences();
    GameInputPreferences& GetPreferences() { return preferences; }
    const GameInputPreferences& GetPreferences() const { return preferences; }
    // "input.json" of the cloud (InputBindingsFile): read once the user's files load, written when
    // they are saved. A missing file leaves every default.
    void LoadMappings();
    void SaveMappings() const;
    // The key-binding page's restore-defaults: every input's default mappings are copied over its
    // current ones.
    void RestoreDefaultMappings();
    // Asserts "mappings.DoesMatchInputType(inputType)" for each input.
    void ValidateMappings() const;
    // The ability input of id; null for any other input.
    UseAbilityInput* GetUseAbilityInput(GameInputId id) const;

    // Gives every input its default bindings and world client, then reports each id left without
    // ("SetupInput not called for %s").
    void Setup();
    // SetupInput's registration: non-Debug inputs go to the input system; every input enters the map.
    void AddInput(GameInput* input);

    // Null, asserted, outside 0 .. 148.
    GameInput* GetInput(GameInputId id) const;
    // The follow input of index 0 to 4; another index asserts "false" and gives null.
    CameraFollowFriendlyHeroInput* GetCameraFollowFriendlyHeroInput(int32_t index) const;
    bool IsInputDown(GameInputId id) const;
    // The mouse-button input of the world view of id (102, 103, 109 to 112); another id asserts and
    // gives null.
    CursorInput* GetCursorInput(GameInputId id) const;
    // Every frame: the held move's next command and the ping cursors' wheels.
    void UpdateCursorInputs();

    // The keys and the screen edges that strafe the camera; none while a modal dialog is open.
    CameraStrafeDirections GetCameraStrafeDirections() const;
    // The HUD's mode, turned by holding exactly one of the two selection inputs; All without a
    // world client or HUD.
    UnitSelectionMode GetUnitSelectionMode() const;
    // The chat history held open: 0 general, 2 Twitch, 3 Steam, 1 combat log; -1 for none or while
    // a chat entry is open.
    int32_t GetChatHistoryToShow() const;
    bool IsAltWithoutShiftDown() const;
    bool IsCameraPitchAdjustDown() const;
    // Whether the HUD has a chat entry open.
    bool IsChatEntryOpen() const;

    WorldClient* GetWorldClient() const { return worldClient; }
    // The client the inputs act on from now on: the one the program shows. Not owned; may be null.
    void SetWorldClient(WorldClient* client) { worldClient = client; }
    GameInputTargets& GetTargets() { return targets; }
    const GameInputTargets& GetTargets() const { return targets; }
    bool IsDebugInput(GameInputId id) const;

    // 12 (a unit left the world), 29, 42 and 43 (the casting preferences follow); others assert.
    void OnSignal(const GameSignal& signal) override;

private:
    WorldClient* worldClient;
    GameInputTargets targets;
    GameInputPreferences preferences;
    FixedArray<GameInput*, kGameInputIdCount> inputMap;
    FixedVector<GameInputId, kGameInputIdCount> debugInputIds;
    std::array<std::unique_ptr<GameInput>, kGameInputIdCount> inputs;
    // The ability inputs among them by id, null elsewhere; owned by inputs.
    std::array<UseAbilityInput*, kGameInputIdCount> abilityInputs{};
    // Where the inputs were registered, which they leave when they go.
    InputSystem* registeredInputSystem = nullptr;
};

extern GameInputs* g_gameInputs;
