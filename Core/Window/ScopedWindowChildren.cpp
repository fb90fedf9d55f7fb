#include "Core/Window/ScopedWindowChildren.h"

#include "Core/Utility/Output.h"
#include "Core/Window/Window.h"

ScopedWindowChildren::ScopedWindowChildren(Window& parent_)
    : parent(parent_)
{
}

ScopedWindowChildren::~ScopedWindowChildren()
{
    RemoveAll();
}

void ScopedWindowChildren::Add(Window& child)
{
    parent.AddChild(child);
    children.PushBack(&child);
}

void ScopedWindowChildren::RemoveAll()
{
    for (int32_t i = children.Count() - 1; i >= 0; --i)
    {
        if (children[i]->Parent() == &parent)
            parent.RemoveChild(*children[i]);
    }
    children.Clear();
}

void ScopedWindowChildren::MoveToTop(Window& child)
{
    if (!ASSERT(child.Parent() == &parent))
        return;
    const DynamicVector<Window*>& siblings = parent.Children();
    if (siblings[siblings.Count() - 1] == &child)
        return;
    parent.RemoveChild(child);
    parent.AddChild(child);
}
