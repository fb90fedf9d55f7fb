// An ability level bar's definition: only its place in its parent. Read as a file of its own or
// inside the hero ability bar's definition.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowLayout.h"

class AbilityLevelBarDef : public WindowDef, public Archivable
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
