// The input system's own rules, driven through its event entry points with the
// held modifiers given by the test.
#include "Core/Input/InputSystem.h"

#include "Core/Input/CharacterEvent.h"
#include "Core/Input/Input.h"
#include "Core/Input/InputCallback.h"
#include "Core/Input/InputListener.h"
#include "Core/Input/InputMappingRequestCallback.h"
#include "Core/Input/InputPressedCallback.h"
#include "Core/Input/KeyEvent.h"
#include "Support/HeldModifiersInputSystem.h"
#include "Support/NamedInput.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using TestInputSystem = HeldModifiersInputSystem;

// Notes what it was told, in order.
class RecordingCallback : public InputCallback
{
public:
    void OnInput(Input& input) override
    {
        std::string text = input.GetName();
        if (input.GetInputType() == InputType::Button)
            text += input.IsDown() ? " down" : " up";
        else if (input.GetInputType() == InputType::Delta)
            text += " delta " + std::to_string(input.GetDelta());
        else
            text += " absolute " + std::to_string(input.GetAbsolute());
        calls.push_back(text);
    }
    std::vector<std::string> calls;
};

class RecordingListener : public InputListener
{
public:
    void OnCharacterTyped(const CharacterEvent& event) override { characters.push_back(event.character); }
    bool OnKeyPressed(const KeyEvent& event) override
    {
        keys.push_back(event.key);
        return consumes;
    }
    bool OnMouseButtonPressed(MouseButton button) override
    {
        pressedButtons.push_back(button);
        return consumes;
    }
    bool OnMouseButtonReleased(MouseButton button) override
    {
        releasedButtons.push_back(button);
        return consumes;
    }
    void OnMouseMoved(int32_t, int32_t) override {}
    void OnRawMouseMoved(int32_t, int32_t) override {}
    void OnMouseWheelMoved(float notches) override { wheel.push_back(notches); }

    bool consumes = false;
    std::vector<char16_t> characters;
    std::vector<KeyboardKey> keys;
    std::vector<MouseButton> pressedButtons;
    std::vector<MouseButton> releasedButtons;
    std::vector<float> wheel;
};

class RecordingRequest : public InputMappingRequestCallback
{
public:
    void OnMappingRequested(const InputMapping& mapping) override { mappings.push_back(mapping); }
    std::vector<InputMapping> mappings;
};

InputMapping KeyEventMapping(KeyboardKey key)
{
    return InputMapping(key, InputModifiers::None);
}

InputMapping ButtonEventMapping(MouseButton button)
{
    InputMapping mapping;
    mapping.device = InputDeviceType::MouseButton;
    mapping.mouseButton = button;
    return mapping;
}

InputMapping AxisMapping(MouseAxis axis, InputModifiers modifiers = InputModifiers::None)
{
    InputMapping mapping;
    mapping.device = InputDeviceType::MouseAxis;
    mapping.mouseAxis = axis;
    mapping.modifiers = modifiers;
    return mapping;
}

class InputSystemTest : public testing::Test
{
protected:
    // A key going down or up as the platform layer reports it; answers whether a listener consumed it.
    bool Key(KeyboardKey key, bool isDown)
    {
        bool handled = false;
        if (isDown)
        {
            KeyEvent event;
            event.key = key;
            event.isDown = true;
            handled = system.OnKeyPressed(event);
        }
        system.UpdateButtonInputs(KeyEventMapping(key), isDown, handled);
        return handled;
    }

    OutputCapture capture;
    TestInputSystem system;
    RecordingCallback callback;
};

TEST_F(InputSystemTest, ExactModifiersWinOverOtherBindingsOfTheKey)
{
    NamedInput a("A", InputType::Button, &callback);
    NamedInput b("B", InputType::Button, &callback);
    a.SetMapping(0, InputMapping(KeyboardKey::Q, InputModifiers::None));
    b.SetMapping(0, InputMapping(KeyboardKey::Q, InputModifiers::Shift));
    system.AddInput(&a);
    system.AddInput(&b);

    system.held = InputModifiers::Shift;
    Key(KeyboardKey::Q, true);
    EXPECT_FALSE(a.IsDown());
    EXPECT_TRUE(b.IsDown());
    system.FireQueuedCallbacks();
    EXPECT_EQ((std::vector<std::string>{"B down"}), callback.calls);

    system.held = InputModifiers::None;
    Key(KeyboardKey::Q, false);
    system.FireQueuedCallbacks();
    EXPECT_EQ((std::vector<std::string>{"B down", "B up"}), callback.calls);

    Key(KeyboardKey::Q, true);
    EXPECT_TRUE(a.IsDown());
    EXPECT_FALSE(b.IsDown());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(InputSystemTest, WithoutAnExactMatchTheModifierMaskDecides)
{
    NamedInput masked("Masked", InputType::Button, &callback);
    NamedInput plain("Plain", InputType::Button, &callback);
    masked.SetMapping(0, InputMapping(KeyboardKey::Left, InputModifiers::None));
    masked.SetModifierMask(InputModifiers::Shift);
    plain.SetMapping(0, InputMapping(KeyboardKey::Left, InputModifiers::None));
    system.AddInput(&masked);
    system.AddInput(&plain);

    system.held = InputModifiers::ShiftAlt;
    Key(KeyboardKey::Left, true);
    EXPECT_TRUE(masked.IsDown());
    EXPECT_FALSE(plain.IsDown());
    system.FireQueuedCallbacks();

    // The release ignores the modifiers: every input of the key that is down comes up.
    system.held = InputModifiers::Ctrl;
    Key(KeyboardKey::Left, false);
    EXPECT_FALSE(masked.IsDown());
    system.FireQueuedCallbacks();
    EXPECT_EQ((std::vector<std::string>{"Masked down", "Masked up"}), callback.calls);
}

TEST_F(InputSystemTest, AConsumedPressReachesNoInputButItsReleaseStillCounts)
{
    NamedInput input("Input", InputType::Button, &callback);
    input.SetMapping(0, InputMapping(KeyboardKey::Enter, InputModifiers::None));
    system.AddInput(&input);
    RecordingListener listener;
    system.AddListener(&listener);

    Key(KeyboardKey::Enter, true);
    EXPECT_TRUE(input.IsDown());
    listener.consumes = true;
    Key(KeyboardKey::Enter, true);
    Key(KeyboardKey::Enter, false);
    EXPECT_FALSE(input.IsDown());

    NamedInput other("Other", InputType::Button, &callback);
    other.SetMapping(0, InputMapping(KeyboardKey::Escape, InputModifiers::None));
    system.AddInput(&other);
    EXPECT_TRUE(Key(KeyboardKey::Escape, true));
    EXPECT_FALSE(other.IsDown());
    system.RemoveListener(&listener);
}

TEST_F(InputSystemTest, PressAndReleaseBetweenFramesIsToldAsAPressThenTheRelease)
{
    class Pressed : public InputPressedCallback
    {
    public:
        void OnPressed() override { ++count; }
        int count = 0;
    } pressed;
    NamedInput input("Input", InputType::Button, &pressed);
    input.SetMapping(0, InputMapping(KeyboardKey::Space, InputModifiers::None));
    system.AddInput(&input);

    Key(KeyboardKey::Space, true);
    Key(KeyboardKey::Space, false);
    system.FireQueuedCallbacks();
    EXPECT_EQ(1, pressed.count);
    EXPECT_FALSE(input.IsDown());
    system.FireQueuedCallbacks();
    EXPECT_EQ(1, pressed.count) << "told once";

    // A repeat while held queues nothing more.
    Key(KeyboardKey::Space, true);
    system.FireQueuedCallbacks();
    Key(KeyboardKey::Space, true);
    system.FireQueuedCallbacks();
    EXPECT_EQ(2, pressed.count);
    // A release told, then a second tap before the next frame: the tap is told down, then up.
    Key(KeyboardKey::Space, false);
    system.FireQueuedCallbacks();
    NamedInput recorded("Recorded", InputType::Button, &callback);
    recorded.SetMapping(0, InputMapping(KeyboardKey::Space, InputModifiers::None));
    system.AddInput(&recorded);
    Key(KeyboardKey::Space, true);
    system.FireQueuedCallbacks();
    Key(KeyboardKey::Space, false);
    Key(KeyboardKey::Space, true);
    Key(KeyboardKey::Space, false);
    system.FireQueuedCallbacks();
    EXPECT_EQ(callback.calls, (std::vector<std::string>{"Recorded down", "Recorded down", "Recorded up"}));
    EXPECT_EQ(4, pressed.count);
    system.RemoveInput(&recorded);
    system.RemoveInput(&input);
}

TEST_F(InputSystemTest, MouseButtonsFollowThePressesAndBindInputs)
{
    NamedInput select("Select", InputType::Button, &callback);
    InputMapping left = ButtonEventMapping(MouseButton::Left);
    select.SetMapping(0, left);
    system.AddInput(&select);
    RecordingListener listener;
    system.AddListener(&listener);

    EXPECT_FALSE(system.OnMouseButtonPressed(MouseButton::Left));
    system.UpdateButtonInputs(left, true, false);
    EXPECT_TRUE(system.IsMouseButtonDown(MouseButton::Left));
    EXPECT_FALSE(system.IsMouseButtonDown(MouseButton::Right));
    EXPECT_TRUE(select.IsDown());

    system.OnMouseButtonReleased(MouseButton::Left);
    system.UpdateButtonInputs(left, false, false);
    EXPECT_FALSE(system.IsMouseButtonDown(MouseButton::Left));
    EXPECT_FALSE(select.IsDown());
    EXPECT_EQ((std::vector<MouseButton>{MouseButton::Left}), listener.pressedButtons);
    EXPECT_EQ((std::vector<MouseButton>{MouseButton::Left}), listener.releasedButtons);
    EXPECT_TRUE(capture.IsClean());

    system.OnMouseButtonPressed(MouseButton::Invalid);
    EXPECT_EQ((std::vector<std::string>{"IsIndexValid(i)"}), capture.Asserts());
    system.RemoveListener(&listener);
}

TEST_F(InputSystemTest, EveryListenerIsAskedAndAnyConsumes)
{
    RecordingListener first;
    RecordingListener second;
    first.consumes = true;
    system.AddListener(&first);
    system.AddListener(&second);

    KeyEvent event;
    event.key = KeyboardKey::F2;
    event.isDown = true;
    EXPECT_TRUE(system.OnKeyPressed(event));
    EXPECT_EQ(1u, second.keys.size());
    EXPECT_TRUE(system.OnMouseButtonPressed(MouseButton::Middle));
    EXPECT_EQ(1u, second.pressedButtons.size());

    CharacterEvent character;
    character.character = u'x';
    system.OnCharacterTyped(character);
    system.OnMouseWheelMoved(-2.0f);
    EXPECT_EQ((std::vector<char16_t>{u'x'}), second.characters);
    EXPECT_EQ((std::vector<float>{-2.0f}), second.wheel);

    system.RemoveListener(&first);
    system.RemoveListener(&second);
}

TEST_F(InputSystemTest, AMappingRequestTakesTheReleaseWithTheHeldModifiers)
{
    NamedInput input("Input", InputType::Button, &callback);
    input.SetMapping(0, InputMapping(KeyboardKey::A, InputModifiers::None));
    system.AddInput(&input);
    RecordingListener listener;
    system.AddListener(&listener);
    RecordingRequest request;
    system.BeginMappingRequest(&request);

    system.held = InputModifiers::Ctrl;
    EXPECT_FALSE(Key(KeyboardKey::Ctrl, true));
    EXPECT_FALSE(Key(KeyboardKey::A, true));
    Key(KeyboardKey::A, false);
    ASSERT_EQ(1u, request.mappings.size());
    EXPECT_EQ(InputMapping(KeyboardKey::A, InputModifiers::Ctrl), request.mappings[0]);
    EXPECT_FALSE(input.IsDown());
    EXPECT_TRUE(listener.keys.empty());

    // Ctrl released first: the Ctrl key itself, with nothing held any more.
    system.held = InputModifiers::None;
    Key(KeyboardKey::Ctrl, false);
    ASSERT_EQ(2u, request.mappings.size());
    EXPECT_EQ(InputMapping(KeyboardKey::Ctrl, InputModifiers::None), request.mappings[1]);

    // Typed characters still reach the listeners.
    CharacterEvent character;
    character.character = u'a';
    system.OnCharacterTyped(character);
    EXPECT_EQ(1u, listener.characters.size());

    system.EndMappingRequest();
    system.EndMappingRequest();
    EXPECT_EQ((std::vector<std::string>{"InputSystem::BeginMappingRequest\n", "InputSystem::EndMappingRequest\n"}),
              capture.Prints());
    system.RemoveListener(&listener);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(InputSystemTest, AConsumedReleaseIsNoBinding)
{
    RecordingRequest request;
    system.BeginMappingRequest(&request);
    system.UpdateButtonInputs(KeyEventMapping(KeyboardKey::B), false, true);
    EXPECT_TRUE(request.mappings.empty());
    system.EndMappingRequest();
}

TEST_F(InputSystemTest, OnlyOneMappingRequestAtATime)
{
    RecordingRequest first;
    RecordingRequest second;
    system.BeginMappingRequest(&first);
    system.BeginMappingRequest(&second);
    EXPECT_EQ((std::vector<std::string>{"mappingRequestCallback == NULL"}), capture.Asserts());
    system.EndMappingRequest();
}

TEST_F(InputSystemTest, DestroyingTheSystemDuringARequestIsReported)
{
    RecordingRequest request;
    {
        TestInputSystem shortLived;
        shortLived.BeginMappingRequest(&request);
    }
    EXPECT_EQ((std::vector<std::string>{"mappingRequestCallback == NULL"}), capture.Asserts());
}

TEST_F(InputSystemTest, WheelAndCursorValuesAreToldAtOnce)
{
    NamedInput zoom("Zoom", InputType::Delta, &callback);
    NamedInput shiftZoom("ShiftZoom", InputType::Delta, &callback);
    NamedInput mouseX("MouseX", InputType::Absolute, &callback);
    NamedInput mouseY("MouseY", InputType::Absolute, &callback);
    zoom.SetMapping(0, AxisMapping(MouseAxis::ScrollWheel));
    shiftZoom.SetMapping(0, AxisMapping(MouseAxis::ScrollWheel, InputModifiers::Shift));
    mouseX.SetMapping(0, AxisMapping(MouseAxis::X));
    mouseY.SetMapping(0, AxisMapping(MouseAxis::Y));
    for (Input* input : {static_cast<Input*>(&zoom), static_cast<Input*>(&shiftZoom), static_cast<Input*>(&mouseX),
                         static_cast<Input*>(&mouseY)})
        system.AddInput(input);

    system.UpdateDeltaInputs(-1.5f);
    system.UpdateAbsoluteInputs(MouseAxis::X, 320.0f);
    system.UpdateAbsoluteInputs(MouseAxis::Y, 200.0f);
    EXPECT_EQ(
        (std::vector<std::string>{"Zoom delta -1.500000", "MouseX absolute 320.000000", "MouseY absolute 200.000000"}),
        callback.calls);
    EXPECT_EQ(0.0f, shiftZoom.GetDelta());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(InputSystemTest, ReleaseAllButtonsTellsNoOne)
{
    NamedInput input("Input", InputType::Button, &callback);
    input.SetMapping(0, InputMapping(KeyboardKey::W, InputModifiers::None));
    system.AddInput(&input);
    Key(KeyboardKey::W, true);
    system.FireQueuedCallbacks();
    system.ReleaseAllButtons();
    EXPECT_FALSE(input.IsDown());
    system.FireQueuedCallbacks();
    EXPECT_EQ((std::vector<std::string>{"Input down"}), callback.calls);
}

TEST_F(InputSystemTest, RegistryByTypeAndName)
{
    NamedInput button("Attack", InputType::Button, &callback);
    NamedInput oddType("Odd", static_cast<InputType>(1), &callback);
    // Bound directly: SetMapping would refuse a binding for this type.
    oddType.Mappings().SetMapping(0, InputMapping(KeyboardKey::A, InputModifiers::None));
    button.SetMapping(0, InputMapping(KeyboardKey::A, InputModifiers::None));
    system.AddInput(&button);
    system.AddInput(&oddType);
    EXPECT_EQ((std::vector<std::string>{"false"}), capture.Asserts());
    EXPECT_EQ(2, system.Inputs().Count());

    // An input of type 1 is in no typed list, so no event reaches it.
    Key(KeyboardKey::A, true);
    system.FireQueuedCallbacks();
    EXPECT_EQ((std::vector<std::string>{"Attack down"}), callback.calls);

    EXPECT_EQ(&button, system.FindInput("Attack"));
    EXPECT_EQ(nullptr, system.FindInput("attack"));
    EXPECT_EQ(nullptr, system.FindInput("Defend"));

    // A second registration is refused: one event still changes the input once.
    system.AddInput(&button);
    EXPECT_EQ((std::vector<std::string>{"false", "inputs.Find(input) == inputs.End()"}), capture.Asserts());
    EXPECT_EQ(2, system.Inputs().Count());
    Key(KeyboardKey::A, false);
    system.FireQueuedCallbacks();
    EXPECT_EQ((std::vector<std::string>{"Attack down", "Attack up"}), callback.calls);
}
}
