// A window whose place and looks come from its definition in a ".window" file: it holds the
// definition (Def, a WindowDef with a WindowLayout "layout" and its set name kSetName), registers it
// through its owner's registration table, and applies the layout whenever its parent's area
// changes, after the definitions are loaded and whenever a changed file is read again. A window that
// takes its geometry from data derives from this and adds only what it draws.
#pragma once

#include "Core/Window/Window.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Core/Window/WindowLayout.h"

template <typename Def>
class DefinedWindow : public Window
{
public:
    explicit DefinedWindow(const char* name_)
        : Window(name_)
    {
    }

    // The definition's layout in the parent's area, at the layout scale.
    void OnParentAreaChanged() override
    {
        if (Parent() != nullptr)
            ApplyLayout(def.layout);
    }

    // Under Def::kSetName, taken out again by the table.
    void RegisterDef(WindowDefRegistrations& registrations) { registrations.Register(def, Def::kSetName); }

    Def& GetDef() { return def; }
    const Def& GetDef() const { return def; }

protected:
    Def def;
};
