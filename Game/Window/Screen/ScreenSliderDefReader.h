// Told when a styled slider's definition has been read, so that the slider can set its default and
// bring its children in step.
#pragma once

class ScreenSliderDefReader
{
public:
    virtual void OnDefRead() = 0;

protected:
    ~ScreenSliderDefReader() = default;
};
