// The name and the description with which the user interface shows one game input or one group of
// inputs.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/StringId.h"

class GameInputObjectStrings : public Archivable
{
public:
    // "name", "desc".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StringId name;
    StringId desc;

private:
    template <typename Fields>
    void Visit(Fields fields);
};
