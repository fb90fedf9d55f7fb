#include "Core/Effect/Particle/ParticleNodeDef.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/ExpectNearBasis.h"
#include "Support/OutputCapture.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

Basis MakeBasis(const Vector3& position, float yawRadians)
{
    Basis basis;
    basis.position = position;
    basis.rotation.SetRotationY(yawRadians);
    return basis;
}
}

TEST(ParticleNodeDefTest, AnOrbitOnYCirclesFromTheAnchorsXAxisToItsZAxis)
{
    ParticleNodeDef node;
    node.orbit.isActive = true;
    node.orbit.axis = ParticleNodeOrbitAxis::Y;
    node.orbit.radius = 2.0f;
    node.orbit.speed = 90.0f;
    const Basis anchor = MakeBasis(Vector3(1.0f, 2.0f, 3.0f), 0.5f);
    ExpectVectorNear(anchor.position + anchor.rotation.GetRow(0) * 2.0f, node.GetWorldBasis(anchor, 0.0f).position);
    ExpectVectorNear(anchor.position + anchor.rotation.GetRow(2) * 2.0f, node.GetWorldBasis(anchor, 1.0f).position);

    // Without the orbit the node's own basis is placed in the anchor's frame.
    node.orbit.isActive = false;
    node.basis.position = Vector3(0.0f, 1.0f, 0.0f);
    node.basis.rotation.SetRotationX(0.25f);
    const Basis world = node.GetWorldBasis(anchor, 1.0f);
    ExpectVectorNear(anchor.position + anchor.rotation.GetRow(1), world.position);
    ExpectRotationNear(node.basis.rotation * anchor.rotation, world.rotation);
}

TEST(ParticleNodeDefTest, TheRotationModesChooseWhereTheAnchorTakesItsRotation)
{
    const Basis owner = MakeBasis(Vector3(5.0f, 0.0f, 0.0f), 1.0f);
    Basis meshPoint = MakeBasis(Vector3(5.0f, 2.0f, 1.0f), 0.0f);
    meshPoint.rotation.SetRotationZ(0.3f);
    struct Case
    {
        ParticleNodeRotationMode mode;
        MeshPointId meshPointId;
        Vector3 position;
        Matrix33 rotation;
    };
    const Case cases[] = {
        {ParticleNodeRotationMode::Normal, MeshPointId::Invalid, owner.position, owner.rotation},
        {ParticleNodeRotationMode::Normal, MeshPointId::Overhead, meshPoint.position, meshPoint.rotation},
        // The axes stay fixed in the world while the position follows the owner.
        {ParticleNodeRotationMode::IgnoreParentRotation, MeshPointId::Invalid, owner.position, Matrix33()},
        {ParticleNodeRotationMode::IgnoreParentRotation, MeshPointId::Overhead, meshPoint.position, Matrix33()},
        {ParticleNodeRotationMode::IgnoreMeshPointRotation, MeshPointId::Overhead, meshPoint.position, owner.rotation},
        {ParticleNodeRotationMode::IgnoreMeshPointRotation, MeshPointId::Invalid, owner.position, owner.rotation},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToString(c.mode));
        SCOPED_TRACE(static_cast<int>(c.meshPointId));
        ParticleNodeDef node;
        node.rotation = c.mode;
        node.meshPointId = c.meshPointId;
        const Basis anchor = node.GetAnchorBasis(owner, meshPoint);
        ExpectVectorNear(c.position, anchor.position);
        ExpectRotationNear(c.rotation, anchor.rotation);
    }
}

TEST(ParticleNodeDefTest, TheRenderScaleIsClampedWhenEnabledAndOneOtherwise)
{
    ParticleNodeDef node;
    EXPECT_EQ(1.0f, node.ClampRenderScale(10.0f));
    node.renderScale.isEnabled = true;
    EXPECT_EQ(5.0f, node.ClampRenderScale(10.0f));
    EXPECT_EQ(0.1f, node.ClampRenderScale(0.0f));
    EXPECT_EQ(2.5f, node.ClampRenderScale(2.5f));
}

TEST(ParticleNodeDefTest, TheFileHoldsTheRotationAsANumberBeforeTheBasis)
{
    ParticleNodeDef node;
    node.id = 7;
    node.name = "hand";
    node.meshPointId = MeshPointId::LeftHand;
    node.rotation = ParticleNodeRotationMode::IgnoreMeshPointRotation;
    node.basis.position = Vector3(0.0f, 1.5f, 0.0f);
    node.startDelay = FloatRange(0.25f, 0.5f);
    node.orbit.isActive = true;
    node.orbit.axis = ParticleNodeOrbitAxis::Z;
    node.renderScale.isEnabled = true;
    EXPECT_EQ("Node [hand]", std::string(node.ToString().GetBuffer()));

    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, node);
    EXPECT_EQ((Strings{"id", "name", "meshPointId", "rotation", "basis", "startDelay", "orbit", "renderScale"}),
              TopLevelLabels(text));
    EXPECT_NE(std::string::npos, text.find("meshPointId \"LeftHand\"\r\nrotation 2\r\n")) << text;

    const auto equal = [](const ParticleNodeDef& a, const ParticleNodeDef& b) {
        ParticleNodeDef left = a;
        ParticleNodeDef right = b;
        return RoundTrip::Write(RoundTrip::Form::TextFloatBits, left) ==
               RoundTrip::Write(RoundTrip::Form::TextFloatBits, right);
    };
    ExpectRoundTrip(node, equal);
}

TEST(ParticleNodeDefTest, ARotationOutsideTheThreeModesIsRefused)
{
    ParticleNodeDef written;
    written.id = 1;
    written.rotation = ParticleNodeRotationMode::IgnoreParentRotation;
    std::string text = RoundTrip::Write(RoundTrip::Form::Text, written);
    const size_t at = text.find("\r\nrotation 1\r\n");
    ASSERT_NE(std::string::npos, at);
    text.replace(at, 14, "\r\nrotation 3\r\n");

    ParticleNodeDef node;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, node);
    EXPECT_EQ(ParticleNodeRotationMode::Normal, node.rotation);
    ASSERT_EQ(1u, result.errors.size());
    EXPECT_NE(std::string::npos, result.errors[0].find("rotation")) << result.errors[0];
    EXPECT_EQ(1, node.id);
}
