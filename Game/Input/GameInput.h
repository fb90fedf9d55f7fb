// One named input of a match: a key or mouse binding of the core input layer that knows its id, its
// world client and, where it has an action, what a press does. A press of an input with an action
// runs it when its check allows, and is logged as blocked otherwise; a few inputs act without the
// check (the window, screenshot, escape and profiling inputs). Inputs without an action are held
// states that their readers poll.
//
// The per-id values (an index, a ping type, a speed step, a tick jump) are given by GameInputs at
// construction; the escape time and the screenshot counter are the inputs' own.
#pragma once

#include "Core/Input/Input.h"
#include "Core/Input/InputCallback.h"
#include "Core/Input/InputMapping.h"
#include "Game/Input/GameInputId.h"
#include "Game/World/WorldEnums.h"

#include <cstdint>

class GameInputs;
class WorldClient;

class GameInput : public Input, private InputCallback
{
public:
    // The check an action needs before it runs.
    enum class Check : int32_t
    {
        // No action: a held state.
        None,
        // The press acts at once, without a check.
        Unchecked,
        Match,
        Standard,
        Hero,
        Playback,
    };

    // Inputs with an action (any check but None) listen to their own presses.
    GameInput(GameInputId id, InputType inputType, Check check);
    ~GameInput() override;

    GameInputId GetId() const { return id; }
    // The id's name.
    const char* GetName() const override;
    Check GetCheck() const { return check; }
    // Null until SetupInput ran; then the owner's, which follows the client the program shows.
    WorldClient* GetWorldClient() const;

    // Whether the action may run now; true for an input without a check.
    virtual bool CanExecute() const;
    virtual void Execute();

    // The input system's call on every change of a Button input (input, the one that changed): a
    // press runs OnPressed.
    virtual void OnInputChanged(const Input& input);
    // Execute when CanExecute allows, else "Action blocked: %s"; Unchecked inputs always execute.
    virtual void OnPressed();

    // The six shapes of default bindings: none, a mouse axis, a mouse button, a mouse button with
    // modifiers, a key with modifiers, two whole bindings (the primary first). Each takes the world
    // client of gameInputs, sets both the current and the default bindings and registers the input
    // there.
    void SetupInput(GameInputs& gameInputs);
    void SetupInput(GameInputs& gameInputs, MouseAxis axis);
    void SetupInput(GameInputs& gameInputs, MouseButton button);
    void SetupInput(GameInputs& gameInputs, MouseButton button, InputModifiers modifiers);
    void SetupInput(GameInputs& gameInputs, KeyboardKey key, InputModifiers modifiers);
    void SetupInput(GameInputs& gameInputs, const InputMapping& primary, const InputMapping& secondary);

    // Chat channel, special ability, glyph button or follow slot; -1 where none.
    int32_t index = -1;
    WorldPingType pingType = WorldPingType::Invalid;
    // The playback speed step (+1 or -1) or tick jump of the playback inputs.
    int32_t delta = 0;
    // Real seconds of the last escape that closed something; -1 before the first.
    float lastEscapeSeconds = -1.0f;
    // The next screenshot number to try; counts from 0 in every run.
    int32_t screenShotCounter = 0;

protected:
    GameInputs* GetGameInputs() const { return gameInputs; }

private:
    void OnInput(Input& input) override;
    void FinishSetup(GameInputs& gameInputs, const InputMapping* primary, const InputMapping* secondary);

    const GameInputId id;
    const Check check;
    WorldClient* worldClient = nullptr;
    GameInputs* gameInputs = nullptr;
};
