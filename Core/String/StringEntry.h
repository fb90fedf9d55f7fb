// One entry of a ".string" file: an id and its text. Line breaks inside a text
// are stored as backslash and n.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/DynamicString.h"

class StringEntry : public Archivable
{
public:
    // "id", then "value" with every backslash-n turned into a line break.
    void Read(Archive& archive) override;
    // "id", then "value" with every line break written as backslash and n.
    void Write(Archive& archive) override;

    DynamicString id;
    DynamicString value;
};
