// The texts of an ability level-up button's card: the title's format, whose one parameter is the
// ability's name, and the text shown once the ability has reached its top level.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/StringId.h"

class IncreaseAbilityLevelCardDef : public Archivable
{
public:
    // "titleFormat", "maxLevelDescription".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StringId titleFormat;
    StringId maxLevelDescription;

private:
    template <typename Io>
    void Visit(Io& io);
};
