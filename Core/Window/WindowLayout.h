// Where a window sits in its parent: the anchored sides, the margins to them and its size, in
// unscaled pixels. The record as window definitions archive it; a read marks it valid.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Window/WindowAnchors.h"
#include "Core/Window/WindowMargins.h"

class WindowLayout : public Archivable
{
public:
    // "anchors", "margins", "size".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool operator==(const WindowLayout& other) const
    {
        return isValid == other.isValid && anchors == other.anchors && margins == other.margins && size == other.size;
    }

    // False until read from data or filled by code.
    bool isValid = false;
    WindowAnchors anchors;
    WindowMargins margins;
    // Width and height.
    Point size;
};
