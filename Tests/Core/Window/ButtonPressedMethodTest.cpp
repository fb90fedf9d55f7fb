// A button's pressed callback bound to one method of its owner: each button reaches its own method
// through the root window's routing, with the press type, and the form that takes the button tells
// the buttons of a fixed array apart without asking the owner to look at the sender.
#include "Core/Window/ButtonPressedMethod.h"

#include "Core/Window/Button.h"
#include "Support/OutputCapture.h"
#include "Support/WindowTestBed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Two buttons side by side with a method each, and a row of two whose presses share a method.
class PressedMethodOwner : public Window
{
public:
    PressedMethodOwner()
        : Window("owner")
    {
        SetArea(Rect(0, 0, 400, 100));
        const Rect areas[] = {Rect(0, 0, 100, 100), Rect(100, 0, 200, 100), Rect(200, 0, 300, 100),
                              Rect(300, 0, 400, 100)};
        Button* buttons[] = {&open, &close, &row[0], &row[1]};
        for (int32_t i = 0; i < 4; ++i)
        {
            buttons[i]->SetArea(areas[i]);
            children.Add(*buttons[i]);
        }
        open.SetPressedCallback(&openPressed);
        close.SetPressedCallback(&closePressed);
        row[0].SetPressedCallback(&rowPressed);
        row[1].SetPressedCallback(&rowPressed);
    }

    void Open(ButtonPressType pressType) { calls.push_back(std::string("Open:") + ToString(pressType)); }
    void Close(ButtonPressType pressType) { calls.push_back(std::string("Close:") + ToString(pressType)); }
    void PressRow(Button& button, ButtonPressType pressType)
    {
        calls.push_back("Row" + std::to_string(&button == &row[0] ? 0 : 1) + ":" + ToString(pressType));
    }

    Strings calls;

private:
    Button open{"open"};
    Button close{"close"};
    Button row[2] = {Button("row"), Button("row")};
    ButtonPressedMethod<&PressedMethodOwner::Open> openPressed{*this};
    ButtonPressedMethod<&PressedMethodOwner::Close> closePressed{*this};
    ButtonPressedMethod<&PressedMethodOwner::PressRow> rowPressed{*this};
    ScopedWindowChildren children{*this};
};

// Nothing but the owner: no allocation, no state of its own.
static_assert(sizeof(ButtonPressedMethod<&PressedMethodOwner::Open>) == 2 * sizeof(void*));
static_assert(sizeof(ButtonPressedMethod<&PressedMethodOwner::PressRow>) == 2 * sizeof(void*));
} // namespace

TEST(ButtonPressedMethodTest, EachButtonReachesItsOwnersMethodWithThePressType)
{
    OutputCapture output;
    PressedMethodOwner owner;
    WindowTestBed bed(400, 100);
    bed.Attach(owner);
    bed.Click(MouseButton::Left, Point(50, 50));
    bed.Click(MouseButton::Right, Point(150, 50));
    bed.Click(MouseButton::Middle, Point(250, 50));
    bed.Click(MouseButton::Left, Point(350, 50));
    EXPECT_EQ(owner.calls, (Strings{"Open:Left", "Close:Right", "Row0:Middle", "Row1:Left"}));
    EXPECT_TRUE(output.IsClean());
}
