/*
 * Draws one icon per voting member and plays an animation when a member's answer comes in. Each
 * render copies new answers from the vote record into the slots, then picks every shown slot's
 * brush from its state and the time since its answer. ReadRecord hides where the record comes
 * from, the world's vote or the debug sample, so the rest works alike for both. In the preview,
 * clicks edit the sample and take the same path.
 */
#include "Game/Window/Hud/SurrenderVoteWindow/SurrenderVoteWindowSlotsPanel.h"

#include "Core/Render/Color.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Debug/Debug.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/SurrenderVoteWindow/SurrenderVoteWindow.h"
#include "Game/World/Surrender/WorldSurrender.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

SurrenderVoteWindowSlotsPanel::SurrenderVoteWindowSlotsPanel(const SurrenderVoteWindow& owner_)
    : ScreenPanel(kWindowName, def)
    , owner(owner_)
{
    for (int32_t i = 0; i < kSlotCount; ++i)
        slots[i].index = i;
    ResetSlots();
}

SurrenderVoteWindowSlotsPanel::~SurrenderVoteWindowSlotsPanel() = default;

// Leaves each slot's index alone, since the constructor sets it once. The start time of -1 is
// never used for drawing, because SlotBrush returns before reading it while hasAnswered is false.
void SurrenderVoteWindowSlotsPanel::ResetSlots()
{
    for (int32_t i = 0; i < kSlotCount; ++i)
    {
        slots[i].hasAnswered = false;
        slots[i].accepted = false;
        slots[i].animationStartTime = -1.0f;
    }
}

const SurrenderVoteWindowSlotsPanel::Slot& SurrenderVoteWindowSlotsPanel::GetSlot(int32_t i) const
{
    // A bad index is reported and answered with the first slot, so the returned reference always
    // names a real one.
    if (!ASSERT_AS(IsIndexValid(i), "IsIndexValid(i)"))
        return slots[0];
    return slots[i];
}

// Returns false when there is no world, no valid team or no surrender entry for the team; the
// record then keeps what the caller put in it.
bool SurrenderVoteWindowSlotsPanel::ReadRecord(VoteRecord& record) const
{
    if (SurrenderVoteWindow::IsPreviewing())
    {
        const DebugHudTestState& state = g_debug->GetHudTestState();
        record.validVotingPlayerCount = state.sampleSurrenderVotingPlayerCount;
        for (int32_t i = 0; i < kSlotCount; ++i)
            record.memberVotes[i] = state.sampleSurrenderVotes[i];
        return true;
    }
    const int32_t team = owner.ActiveTeamIndex();
    WorldClient* client = owner.GetHud().GetWorldClient();
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    if (world == nullptr || team < 0 || team >= WorldSurrender::kTeamCount)
        return false;
    const WorldTeamSurrender* teamSurrender = world->Surrender().FindTeam(team);
    if (teamSurrender == nullptr)
        return false;
    record.validVotingPlayerCount = teamSurrender->GetValidVotingPlayerCount();
    for (int32_t i = 0; i < kSlotCount; ++i)
        record.memberVotes[i] = teamSurrender->MemberVote(i);
    return true;
}

// Takes over answers the slots don't hold yet and stamps them with the current time. Must be
// called only while a record can be read, as a missing one is reported.
void SurrenderVoteWindowSlotsPanel::TrackAnswers()
{
    VoteRecord record;
    if (!ASSERT_AS(ReadRecord(record), "teamSurrender != NULL"))
        return;
    const bool isPreviewing = SurrenderVoteWindow::IsPreviewing();
    const float now = RealTime::GetSeconds();
    for (int32_t i = 0; i < kSlotCount; ++i)
    {
        const TeamMemberSurrenderVote& vote = record.memberVotes[i];
        Slot& slot = slots[i];
        // An entry with index -1 holds no answer, so its slot stays as it is.
        if (vote.playerIndexOnTeam == -1)
            continue;
        // A vote's answer never changes, so a slot takes it once. The preview's sample answers may
        // be clicked over, each change played anew.
        const bool isNew =
            isPreviewing ? !slot.hasAnswered || vote.desiresSurrender != slot.accepted : !slot.hasAnswered;
        // In the preview, a right click on an accepted slot makes the two answers differ and
        // replays the animation; a second right click changes nothing and stops here.
        if (!isNew)
            continue;
        slot.hasAnswered = true;
        slot.animationStartTime = now;
        slot.accepted = vote.desiresSurrender;
    }
}

// Clamps the count to the slots that exist: -1 gives 0, and kSlotCount + 2 gives kSlotCount.
int32_t SurrenderVoteWindowSlotsPanel::ShownSlotCount() const
{
    VoteRecord record;
    if (!ReadRecord(record) || record.validVotingPlayerCount < 0)
        return 0;
    return record.validVotingPlayerCount < kSlotCount ? record.validVotingPlayerCount : kSlotCount;
}

// Steps from the first slot by a fixed stride, before scaling. With slotsTopLeft (10, 4) and
// slotsStride (30, 0), slot 2 has a left margin of 70 and a top margin of 4. Rendering and clicks
// both use this area, so they agree on where a slot lies.
Rect SurrenderVoteWindowSlotsPanel::SlotArea(int32_t i) const
{
    WindowLayout layout;
    layout.isValid = true;
    layout.anchors = WindowAnchors(WindowAnchors::Sides::TopLeft);
    layout.margins.left = def.slotsTopLeft.x + i * def.slotsStride.x;
    layout.margins.top = def.slotsTopLeft.y + i * def.slotsStride.y;
    layout.size = Point(def.slotsSize.width, def.slotsSize.height);
    return layout.CalculateArea(Area(), LayoutScale());
}

// Picks the waiting icon, a frame of the answer's animation or the answer's still icon, in that
// order, and sets iconArea to match.
Brush* SurrenderVoteWindowSlotsPanel::SlotBrush(int32_t i, Rect& iconArea) const
{
    const Slot& slot = GetSlot(i);
    const Rect area = SlotArea(i);
    iconArea = def.iconLayout.CalculateArea(area, LayoutScale());
    if (!slot.hasAnswered)
        return def.notAnsweredSlotIcon.GetBrush();
    const BrushAnimationId& animation = slot.accepted ? def.acceptedSlotIconAnimation : def.declinedSlotIconAnimation;
    Brush* frame = animation.GetFrameBrushSince(1, slot.animationStartTime, RealTime::GetSeconds());
    // Without a frame for this moment, the still icon below is used with the area already set; a
    // frame has a layout of its own, so the area is worked out again.
    if (frame != nullptr)
    {
        iconArea = def.iconAnimationLayout.CalculateArea(area, LayoutScale());
        return frame;
    }
    return slot.accepted ? def.acceptedSlotIcon.GetBrush() : def.declinedSlotIcon.GetBrush();
}

void SurrenderVoteWindowSlotsPanel::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    // Runs before the slots are drawn, so a new answer shows in the same frame. It covers all
    // slots, including those beyond the shown count.
    TrackAnswers();
    const int32_t count = ShownSlotCount();
    for (int32_t i = 0; i < count; ++i)
    {
        Rect iconArea;
        Brush* brush = SlotBrush(i, iconArea);
        // A missing brush is reported and costs only that icon; the outline and the other slots
        // are still drawn.
        if (ASSERT_AS(brush != nullptr, "iconRenderData._icon != NULL"))
            RenderBrushInRect(context, brush, iconArea);
        RenderDebugOutline(context, SlotArea(i), Color::FromColorId(ColorId::MediumGreen));
    }
}

bool SurrenderVoteWindowSlotsPanel::OnMouseButtonReleased(const MouseButtonEvent& event)
{
    // Outside the preview the click is left unhandled. Past this line g_debug is known to be set,
    // since IsPreviewing requires it.
    if (!SurrenderVoteWindow::IsPreviewing())
        return false;
    DebugHudTestState& state = g_debug->GetHudTestState();
    const int32_t count = ShownSlotCount();
    for (int32_t i = 0; i < count; ++i)
    {
        if (!SlotArea(i).Contains(event.Cursor()))
            continue;
        if (event.button == MouseButton::Left || event.button == MouseButton::Right)
        {
            // Giving the entry an index other than -1 is what makes TrackAnswers count it as
            // answered. Left accepts and right declines.
            state.sampleSurrenderVotes[i].playerIndexOnTeam = i;
            state.sampleSurrenderVotes[i].desiresSurrender = event.button == MouseButton::Left;
        }
        // A click belongs to the first slot that contains it, whichever button was used.
        break;
    }
    // Tracked at once so that the animation starts from the click, not from the next render. The
    // click counts as handled even if it hit no slot.
    TrackAnswers();
    return true;
}
