/*
 * Fills the team's rows from one template row and attaches them as child windows. Setup copies
 * first, so a row already has its definition when its own setup runs; CopyTemplate can be repeated
 * alone later, since it leaves the child list as it is.
 */
#include "Game/Window/Hud/ScoreWindow/ScoreWindowTeamPanel.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Utility/Output.h"

ScoreWindowTeamPanel::ScoreWindowTeamPanel(const Hud& hud_, ScoreWindowTeamMemberPanelSharedDef& sharedDef_,
                                           int32_t relation_)
    : ScreenPanel(kWindowName)
    , hud(hud_)
    , sharedDef(sharedDef_)
    , relation(relation_)
{
}

ScoreWindowTeamPanel::~ScoreWindowTeamPanel()
{
    // The rows are members and are destroyed before the base class, so they are detached while
    // they still exist.
    RemoveAllChildren();
}

ScoreWindowTeamMemberPanel& ScoreWindowTeamPanel::Row(int32_t i)
{
    if (!ASSERT_AS(i >= 0 && i < kRowCount, "IsIndexValid(i)"))
        return rows[0];
    return rows[i];
}

void ScoreWindowTeamPanel::CopyTemplate(ScoreWindowTeamMemberPanel& templateRow)
{
    // A deep copy of every field, the cells' definitions too; no row edits the template.
    ArchivableImage image;
    // Written once; the same image then serves every row.
    image.Write(&templateRow.GetDef());
    for (int32_t i = 0; i < kRowCount; ++i)
        image.Read(&rows[i].GetDef());
}

void ScoreWindowTeamPanel::Setup(ScoreWindowTeamMemberPanel& templateRow)
{
    CopyTemplate(templateRow);
    for (int32_t i = 0; i < kRowCount; ++i)
    {
        rows[i].Setup(hud, relation, sharedDef, i);
        AddChild(rows[i]);
    }
}
