/*
 * Connects one binding to its owner and turns a press into an action. Each SetupInput overload
 * ends in FinishSetup, which fills the bindings and registers the input with its owner. A change
 * then arrives through OnInput, passes OnInputChanged and OnPressed, and reaches GameInputActions,
 * which holds the checks and the actions. Until an owner is set, a press has no effect.
 */
#include "Game/Input/GameInput.h"

#include "Core/Utility/Output.h"
#include "Game/Input/GameInputActions.h"
#include "Game/Input/GameInputs.h"

GameInput::GameInput(GameInputId id, InputType inputType, Check check)
    : Input(inputType, nullptr)
    , id(id)
    , check(check)
{
    if (check != Check::None)
        SetCallback(this);
}

GameInput::~GameInput()
{
    SetCallback(nullptr);
}

const char* GameInput::GetName() const
{
    return ToString(id);
}

bool GameInput::CanExecute() const
{
    // Before setup there is no owner to ask, so the answer is true, and it is Execute that then
    // does nothing.
    return gameInputs == nullptr || GameInputActions::PassesCheck(*this, *gameInputs);
}

void GameInput::Execute()
{
    if (gameInputs != nullptr)
        GameInputActions::Execute(*this, *gameInputs);
}

void GameInput::OnInput(Input& input)
{
    OnInputChanged(input);
}

void GameInput::OnInputChanged(const Input&)
{
    if (!ASSERT_AS(GetInputType() == InputType::Button, "inputType == InputType::Button"))
        return;
    // A release is a change too, so the button's state is tested; without this an action would
    // also run on release.
    if (IsDown())
        OnPressed();
}

void GameInput::OnPressed()
{
    // Unchecked is tested first, so even an override of CanExecute cannot hold such an input back.
    if (check == Check::Unchecked || CanExecute())
        Execute();
    else
        OUTPUT_PRINT("Action blocked: %s", GetName());
}

void GameInput::SetupInput(GameInputs& owner)
{
    FinishSetup(owner, nullptr, nullptr);
}

void GameInput::SetupInput(GameInputs& owner, MouseAxis axis)
{
    InputMapping mapping;
    mapping.device = InputDeviceType::MouseAxis;
    mapping.mouseAxis = axis;
    FinishSetup(owner, &mapping, nullptr);
}

void GameInput::SetupInput(GameInputs& owner, MouseButton button)
{
    SetupInput(owner, button, InputModifiers::None);
}

void GameInput::SetupInput(GameInputs& owner, MouseButton button, InputModifiers modifiers)
{
    InputMapping mapping;
    mapping.device = InputDeviceType::MouseButton;
    mapping.mouseButton = button;
    mapping.modifiers = modifiers;
    FinishSetup(owner, &mapping, nullptr);
}

void GameInput::SetupInput(GameInputs& owner, KeyboardKey key, InputModifiers modifiers)
{
    const InputMapping mapping(key, modifiers);
    FinishSetup(owner, &mapping, nullptr);
}

WorldClient* GameInput::GetWorldClient() const
{
    return gameInputs != nullptr ? gameInputs->GetWorldClient() : worldClient;
}

void GameInput::SetupInput(GameInputs& owner, const InputMapping& primary, const InputMapping& secondary)
{
    FinishSetup(owner, &primary, &secondary);
}

void GameInput::FinishSetup(GameInputs& owner, const InputMapping* primary, const InputMapping* secondary)
{
    ASSERT_AS(worldClient == nullptr && gameInputs == nullptr, "worldClient == NULL");
    worldClient = owner.GetWorldClient();
    gameInputs = &owner;
    for (InputMappingList* list : {&Mappings(), &DefaultMappings()})
    {
        list->Clear();
        // Null bindings are skipped and Count() is the next free place: a primary lands at 0, a
        // secondary at 1.
        for (const InputMapping* mapping : {primary, secondary})
        {
            if (mapping != nullptr)
                list->SetMapping(list->Count(), *mapping);
        }
    }
    ASSERT_AS(DefaultMappings().DoesMatchInputType(GetInputType()), "defaultMappings.DoesMatchInputType(inputType)");
    owner.AddInput(this);
}
