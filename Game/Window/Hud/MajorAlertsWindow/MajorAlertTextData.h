// One text line of a major alert: where it stands, and its colour and text for viewers on the
// alert's side and for the others.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Color.h"
#include "Core/String/StringId.h"
#include "Core/Window/WindowLayout.h"

class MajorAlertTextData : public Archivable
{
public:
    // "layout", "friendlyColor", "enemyColor", "friendlyText", "enemyText".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout layout;
    Color friendlyColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color enemyColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    StringId friendlyText;
    StringId enemyText;

private:
    template <typename Io>
    void Visit(Io& io);
};
