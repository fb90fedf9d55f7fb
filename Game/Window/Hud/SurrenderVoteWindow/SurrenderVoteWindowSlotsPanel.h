// The five member slots of the surrender vote window ("SlotsPanel"): one per voter of the local
// team's vote (no more than five, none for a count below 1), each showing whether that member has
// not answered, accepted or declined. A member's answer plays its animation once, from the moment
// the slot first sees it, and then shows the static icon; the slots forget every answer when the
// window shows for a new vote. In the debug tools' preview the slots read the tools' sample
// record, and a release of the left (or right) mouse button on a slot answers it yes (or no).
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Window/Hud/SurrenderVoteWindow/SurrenderVoteWindowSlotsPanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"
#include "Game/World/Surrender/TeamMemberSurrenderVote.h"

#include <cstdint>

class Brush;
class SurrenderVoteWindow;

class SurrenderVoteWindowSlotsPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "SlotsPanel";
    static constexpr int32_t kSlotCount = 5;

    struct Slot
    {
        int32_t index = 0;
        bool hasAnswered = false;
        bool accepted = false;
        // Program-clock seconds at which the answer was first seen; -1 for none.
        float animationStartTime = -1.0f;
    };

    // A team's vote as the slots read it: its voters and the five member entries.
    struct VoteRecord
    {
        int32_t validVotingPlayerCount = 0;
        FixedArray<TeamMemberSurrenderVote, kSlotCount> memberVotes;
    };

    // owner: outlives the panel.
    explicit SurrenderVoteWindowSlotsPanel(const SurrenderVoteWindow& owner);
    ~SurrenderVoteWindowSlotsPanel() override;

    // Every slot unanswered, without an animation.
    void ResetSlots();
    // The record's newly answered entries given to their slots; reported, and nothing changed,
    // without a record.
    void TrackAnswers();
    // The slots drawn: kSlotCount at most, none for a count below 1.
    int32_t ShownSlotCount() const;
    // Slot i's rectangle on the screen, at the layout scale.
    Rect SlotArea(int32_t i) const;
    // Reported, and slot 0 answered, for an index outside 0 to 4.
    const Slot& GetSlot(int32_t i) const;
    // The icon slot i draws now, and the rectangle it draws it in.
    Brush* SlotBrush(int32_t i, Rect& iconArea) const;

    void OnRender(const WindowRenderContext& context) override;
    bool OnMouseButtonReleased(const MouseButtonEvent& event) override;

    SurrenderVoteWindowSlotsPanelDef& GetSlotsDef() { return def; }
    // The slot icons drawn so far.
    int64_t DrawnSlotCount() const { return drawnSlotCount; }

private:
    static bool IsIndexValid(int32_t i) { return i >= 0 && i < kSlotCount; }
    // The preview's sample record, or the world's record of the local team; false without one.
    bool ReadRecord(VoteRecord& record) const;

    const SurrenderVoteWindow& owner;
    FixedArray<Slot, kSlotCount> slots;
    SurrenderVoteWindowSlotsPanelDef def;
    int64_t drawnSlotCount = 0;
};
