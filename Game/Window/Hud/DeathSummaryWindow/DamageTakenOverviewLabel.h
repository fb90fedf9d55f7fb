// The death summary's overview line: a label that shows its own text, set by the window at each
// build from the definition's format, instead of its definition's text.
#pragma once

#include "Core/String/DynamicString.h"
#include "Game/Window/Screen/ScreenLabel.h"

class DamageTakenOverviewLabel : public ScreenLabel
{
public:
    static constexpr const char* kWindowName = "DamageTakenOverviewLabel";

    DamageTakenOverviewLabel();

    void GetText(char* buffer, int32_t capacity) const override;

    DynamicString& Text() { return text; }
    const DynamicString& Text() const { return text; }

private:
    DynamicString text;
};
