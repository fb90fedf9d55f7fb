// A core window (Window, Button, ...) joined with a styled widget's definition: the definition's
// layout is applied whenever the parent's area changes (unless the widget sets its layout by code),
// and its style is answered by Style. The definition is the derived widget's member, handed in by
// reference; the base only borrows it and touches it after construction.
#pragma once

#include "Core/Window/WindowDefRegistrations.h"
#include "Game/Window/Screen/ScreenComponentDef.h"
#include "Game/Window/Screen/ScreenStyle.h"

template <typename Base>
class ScreenComponent : public Base
{
public:
    ScreenComponent(const char* name, ScreenComponentDef& def)
        : Base(name)
        , componentDef(def)
    {
    }

    void OnParentAreaChanged() override
    {
        Base::OnParentAreaChanged();
        if (!componentDef.isLayoutSetByCode && this->Parent() != nullptr)
            this->ApplyLayout(componentDef.layout);
    }

    // Null for a widget without a kind of style.
    virtual ScreenStyle* Style()
    {
        return componentDef.style.ComponentType() != ScreenStyleComponentType::None ? &componentDef.style : nullptr;
    }

    // For a widget that is the root of a ".window" file: its definition under setName, taken out
    // again by the table.
    void RegisterDef(WindowDefRegistrations& registrations, const char* setName)
    {
        registrations.Register(componentDef, setName);
    }

    ScreenComponentDef& ComponentDef() { return componentDef; }
    const ScreenComponentDef& ComponentDef() const { return componentDef; }

private:
    ScreenComponentDef& componentDef;
};
