// What a skin changes of the unit's in-game texts: its name and description. An empty id keeps
// the unit's own.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/StringId.h"

class UnitSkinUiDef : public Archivable
{
public:
    // "inGameOverrideName", "inGameOverrideDesc".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StringId inGameOverrideName;
    StringId inGameOverrideDesc;

private:
    template <typename Io>
    void Visit(Io& io);
};
