// One short-lived text rising from a unit in the main view: its kind, its text, the unit it belongs
// to, where it has moved to on the screen from the unit's position and how fast (screen units, y
// up), when it was added, its opacity and, on an arcing path, its downward acceleration. The kind's
// data (the user-interface constants' "%sFloatingText") says how it moves and fades. Its draws come
// from the render random stream: it is presentation, never world state.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector2.h"
#include "Core/String/FixedString.h"
#include "Core/Type/Checksum.h"
#include "Game/Render/MainViewFloatingTextEnums.h"

#include <cstdint>

class Entity;
class MainViewFloatingTextData;
class RandomStream;

class MainViewFloatingTextInstance : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kTextCapacity = 256;

    // The kind's start: its travel direction (an arc's turned by up to "angleVariance" degrees
    // from the x axis toward the y axis, with its gravity drawn), its speed drawn, and its start
    // offset, each component drawn within [0, c) when the kind asks for a random one, signed as an
    // arc's velocity or, on a straight path, at random. Without the constants or for a kind
    // outside the table, reported, only the three values given are set.
    void Setup(MainViewFloatingTextType newType, Entity* newSourceUnit, const char* newText);
    // The same from the kind's data and a stream of draws.
    void Setup(const MainViewFloatingTextData& data, RandomStream& stream);

    // "type" (by name), "text", "sourceUnit" (the unit's id, -1 for none; reading keeps the unit it
    // has), "screenSpaceOffset", "velocity", "startTime", "alpha", "gravityAcceleration".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The Fletcher-32 terms of the same fields.
    void GetChecksum(int32_t& checksum) const override;

    // The kind's data in the user-interface constants; null without them or for a kind outside
    // the table.
    MainViewFloatingTextData* Data() const;

    MainViewFloatingTextType type = MainViewFloatingTextType::Invalid;
    FixedString<kTextCapacity> text;
    // Not owned; the floating text drops the unit's instances when the unit leaves the world.
    Entity* sourceUnit = nullptr;
    Vector2 screenSpaceOffset;
    Vector2 velocity;
    // Seconds of the client's world time.
    float startTime = 0.0f;
    float alpha = 1.0f;
    float gravityAcceleration = 0.0f;

private:
    template <typename Fields>
    void Visit(Fields fields);
};
