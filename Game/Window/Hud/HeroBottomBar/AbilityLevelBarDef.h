// An ability level bar's definition: only its place in its parent.
#pragma once

#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowLayout.h"

class AbilityLevelBarDef : public WindowDef
{
public:
    // "layout".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout layout;

private:
    template <typename Io>
    void Visit(Io& io);
};
