// Sliders of a fixed minimum thumb on the window test bed: the clamp of the value, the thumb's
// size, place and scaled minimum, the value at a point, the jump, the drag that keeps its grab
// offset until any release, the wheel, and a slider without length.
#include "Core/Window/Slider.h"

#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/MouseWheelEvent.h"
#include "Core/Window/SliderValueCallback.h"
#include "Support/OutputCapture.h"
#include "Support/WindowTestBed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class TestSlider : public Slider
{
public:
    TestSlider()
        : Slider("Slider")
    {
    }
    int32_t MinThumbLength() const override { return minThumb; }
    float LayoutScale() const override { return scale; }

    int32_t minThumb = 0;
    float scale = 1.0f;
};

class RecordingValueCallback : public SliderValueCallback
{
public:
    void OnValueChanged(Slider& slider, bool isDragging) override
    {
        log.push_back(std::to_string(slider.Value()) + (isDragging ? " dragging" : ""));
    }
    void OnDragFinished(Slider&) override { log.push_back("finished"); }

    std::vector<std::string> log;
};

class SliderTest : public testing::Test
{
protected:
    SliderTest()
    {
        slider.SetHorizontal(false);
        slider.SetArea(Rect(10, 0, 30, 200));
        slider.SetRange(0, 100);
        slider.SetThumbValueSize(20);
        slider.SetValueChangedCallback(&callback);
        bed.Attach(slider);
    }

    static MouseButtonEvent Press(int32_t x, int32_t y)
    {
        MouseButtonEvent event;
        event.button = MouseButton::Left;
        event.cursorX = x;
        event.cursorY = y;
        return event;
    }

    OutputCapture output;
    RecordingValueCallback callback;
    TestSlider slider;
    WindowTestBed bed;
};
} // namespace

TEST_F(SliderTest, TheValueIsClampedAndTheProportionalThumbEndsAtTheTrackEnd)
{
    slider.SetValue(80, false);
    EXPECT_EQ(Rect(10, 160, 30, 200), slider.ThumbRect());
    slider.SetValue(95, false);
    EXPECT_EQ(80, slider.Value());
    slider.SetValue(-5, false);
    EXPECT_EQ(0, slider.Value());
    EXPECT_EQ((std::vector<std::string>{"80", "0"}), callback.log);
    slider.SetValueSilently(500);
    EXPECT_EQ(80, slider.Value());
    EXPECT_EQ(2u, callback.log.size());

    // A thumb larger than the range holds the value at the minimum.
    slider.SetThumbValueSize(150);
    slider.SetValueSilently(40);
    EXPECT_EQ(0, slider.Value());
    EXPECT_TRUE(output.Asserts().empty());
}

TEST_F(SliderTest, TheScaledMinimumLengthensTheThumbAndShortensItsTravel)
{
    slider.SetThumbValueSize(5);
    slider.minThumb = 30;
    slider.scale = 2.0f;
    // Proportional 10, minimum 60: the 50 added come off the travel of 200.
    EXPECT_EQ(Rect(10, 0, 30, 60), slider.ThumbRect());
    slider.SetValue(50, false);
    EXPECT_EQ(Rect(10, 75, 30, 135), slider.ThumbRect());

    // A minimum longer than the track takes the whole track.
    slider.minThumb = 300;
    slider.SetValue(0, false);
    EXPECT_EQ(Rect(10, 0, 30, 200), slider.ThumbRect());
    slider.minThumb = 150;
    slider.scale = 1.0f;
    slider.SetArea(Rect(10, 0, 30, 100));
    EXPECT_EQ(Rect(10, 0, 30, 100), slider.ThumbRect());
}

TEST_F(SliderTest, APressOutsideTheThumbJumpsAndTheDragKeepsItsGrabOffsetUntilAnyRelease)
{
    EXPECT_EQ(50, slider.ValueAtPoint(Point(20, 100), 0));
    EXPECT_EQ(100, slider.ValueAtPoint(Point(20, 900), 0));
    EXPECT_EQ(0, slider.ValueAtPoint(Point(20, -900), 0));
    EXPECT_EQ(55, slider.ValueAtPoint(Point(20, 100), 5));

    // Below the thumb at 0..40: the jump, then a drag with offset 0.
    EXPECT_TRUE(slider.OnMouseButtonPressed(Press(20, 120)));
    EXPECT_EQ(60, slider.Value());
    EXPECT_TRUE(slider.IsDragging());
    EXPECT_EQ(0, slider.DragOffset());
    bed.Render(Point(20, 140));
    EXPECT_EQ(70, slider.Value());
    // A release anywhere ends the drag.
    bed.Click(MouseButton::Right, Point(600, 600));
    EXPECT_FALSE(slider.IsDragging());
    EXPECT_EQ((std::vector<std::string>{"60", "70 dragging", "finished"}), callback.log);
    bed.Render(Point(20, 0));
    EXPECT_EQ(70, slider.Value());

    // A press on the thumb (140..180) keeps the grab point: 70 - 80.
    callback.log.clear();
    slider.OnMouseButtonPressed(Press(20, 160));
    EXPECT_EQ(70, slider.Value());
    EXPECT_EQ(-10, slider.DragOffset());
    bed.Render(Point(20, 100));
    EXPECT_EQ(40, slider.Value());
    bed.Click(MouseButton::Left, Point(20, 100));
    EXPECT_EQ((std::vector<std::string>{"40 dragging", "finished"}), callback.log);
    EXPECT_TRUE(output.Asserts().empty());
}

TEST_F(SliderTest, TheWheelMovesAVerticalSliderTowardItsMinimum)
{
    slider.SetValue(50, false);
    slider.SetWheelStep(24);
    MouseWheelEvent wheel;
    wheel.delta = 1.0f;
    EXPECT_TRUE(slider.OnMouseWheelMoved(wheel));
    EXPECT_EQ(26, slider.Value());
    wheel.delta = -0.5f;
    slider.OnMouseWheelMoved(wheel);
    EXPECT_EQ(38, slider.Value());
    slider.SetHorizontal(true);
    wheel.delta = 1.0f;
    slider.OnMouseWheelMoved(wheel);
    EXPECT_EQ(62, slider.Value());
    // However far the wheel goes, the value stays inside the range.
    wheel.delta = -1.0e30f;
    slider.OnMouseWheelMoved(wheel);
    EXPECT_EQ(0, slider.Value());
}

TEST_F(SliderTest, ASliderWithoutLengthAnswersSafeValues)
{
    slider.SetArea(Rect(10, 50, 30, 50));
    EXPECT_EQ(0, slider.ValueAtPoint(Point(20, 80), 0));
    slider.SetValue(30, false);
    slider.OnMouseButtonPressed(Press(20, 60));
    EXPECT_EQ(0, slider.Value());
    slider.SetRange(40, 40);
    EXPECT_EQ(slider.Area(), slider.ThumbRect());
    slider.SetRange(0, 0);
    slider.SetArea(Rect(10, 0, 30, 200));
    EXPECT_EQ(slider.Area(), slider.ThumbRect());
    EXPECT_EQ(0, slider.ValueAtPoint(Point(20, 150), 0));
    EXPECT_TRUE(output.Asserts().empty());
}
