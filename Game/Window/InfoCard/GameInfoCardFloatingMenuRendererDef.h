// The floating menu's part of the card definition ("floatingMenuRendererDef"): one action
// definition under each action's name, and the label of the web-address line.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/StringId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Game/Window/FrontEnd/FloatingMenuAction.h"
#include "Game/Window/InfoCard/FloatingMenuActionDef.h"

class GameInfoCardFloatingMenuRendererDef : public Archivable
{
public:
    // "actionDefs", "urlLabelText".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    EnumIndexedArray<FloatingMenuAction, FloatingMenuActionDef, kFloatingMenuActionCount> actionDefs;
    StringId urlLabelText;

private:
    template <typename Io>
    void Visit(Io& io);
};
