// The children one owner adds to a parent window, stated once: Add appends each to the parent in
// drawing order, and the list takes them off again in reverse when the owner asks or goes, so no
// teardown repeats the set-up's list by hand and none is left attached to a parent that outlives
// it. A child another owner has already taken off (or moved elsewhere) is left alone. Main thread.
#pragma once

#include "Core/Type/DynamicVector.h"

class Window;

class ScopedWindowChildren
{
public:
    // parent: not owned; it outlives the list.
    explicit ScopedWindowChildren(Window& parent);
    // RemoveAll.
    ~ScopedWindowChildren();
    ScopedWindowChildren(const ScopedWindowChildren&) = delete;
    ScopedWindowChildren& operator=(const ScopedWindowChildren&) = delete;

    // child: not owned; it outlives its stay in the list.
    void Add(Window& child);
    // Last added first; only those still the parent's children are taken off it.
    void RemoveAll();
    // Takes child off the parent and to the end of its children, above its siblings.
    void MoveToTop(Window& child);

    Window& Parent() const { return parent; }
    int32_t Count() const { return children.Count(); }

private:
    Window& parent;
    DynamicVector<Window*> children;
};
