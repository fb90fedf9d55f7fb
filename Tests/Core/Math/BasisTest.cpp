/*
 * Checks a frame made of a position and a rotation: how it is built, moves points between local
 * and parent space, combines, blends, and is stored and edited. The rows of the rotation are the
 * local axes seen from the parent, and much of the expected arithmetic follows from that. Most
 * tests start from one general frame, because a turn about a main axis could hide swapped rows or
 * a wrong order of multiplication. An OutputCapture shows which checks fire, and they report
 * without changing the value.
 */
#include "Core/Math/Basis.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix44.h"
#include "Core/Reflect/ReflectionValue.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/String/FixedString.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// Keeps the vector and matrix fields a basis visits, in order.
class VectorFieldArchive : public Archive
{
public:
    // One written field. Only the member that fits the call is filled, and the other keeps its
    // default; the label has to tell which one counts.
    struct Field
    {
        std::string label;
        Vector3 vector3;
        Matrix33 matrix33;
    };

    const char* GetLocation(char* out) override
    {
        std::snprintf(out, kArchiveLocationCapacity, "VectorFieldArchive");
        return out;
    }
    void ReportError(const char* message) override { errors.emplace_back(message); }
    void WriteVector3(const char* label, const Vector3& value) override { fields.push_back({label, value, {}}); }
    void WriteMatrix33(const char* label, const Matrix33& value) override { fields.push_back({label, {}, value}); }
    // Leaves the value untouched when the label is not the next one; the miss is noted in
    // missedLabels.
    void ReadVector3(const char* label, Vector3& value) override
    {
        if (const Field* field = Next(label))
            value = field->vector3;
    }
    void ReadMatrix33(const char* label, Matrix33& value) override
    {
        if (const Field* field = Next(label))
            value = field->matrix33;
    }

    std::vector<Field> fields;
    std::vector<std::string> errors;
    std::vector<std::string> missedLabels;

private:
    // Reads strictly in the order of writing. The position moves on only when the label matches,
    // so after one mismatch the same field is offered again. The returned pointer is into fields,
    // so nothing may be written while it is in use.
    const Field* Next(const char* label)
    {
        if (readPosition < fields.size() && fields[readPosition].label == label)
            return &fields[readPosition++];
        missedLabels.emplace_back(label);
        return nullptr;
    }

    // Shared by both read methods, so vectors and matrices are replayed as one sequence.
    size_t readPosition = 0;
};

// Enough for rounding near size 1. Tests with larger coordinates pass a wider tolerance.
constexpr float kTolerance = 1e-5f;

::testing::AssertionResult IsNear(const Vector3& expected, const Vector3& actual, float tolerance = kTolerance)
{
    // Written as "within tolerance" so that a NaN fails: any comparison with NaN is false, which
    // leads to the failure below.
    if (std::fabs(expected.x - actual.x) <= tolerance && std::fabs(expected.y - actual.y) <= tolerance &&
        std::fabs(expected.z - actual.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << ") got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

::testing::AssertionResult IsNear(const Matrix33& expected, const Matrix33& actual, float tolerance = kTolerance)
{
    // Compares row by row, so a failure names the row that differs and its values.
    for (int r = 0; r < 3; ++r)
    {
        const ::testing::AssertionResult row = IsNear(expected.GetRow(r), actual.GetRow(r), tolerance);
        if (!row)
            return ::testing::AssertionFailure() << "row " << r << " " << row.message();
    }
    return ::testing::AssertionSuccess();
}

Matrix33 AxisAngle(const Vector3& axis, float angle)
{
    Matrix33 m;
    m.SetAxisAngle(axis, angle);
    return m;
}

// A frame turned about a general axis and moved away from the origin.
Basis SampleBasis()
{
    // The axis is not of unit length and the position is not zero, so a missing normalization or a
    // forgotten translation shows up in the results.
    return Basis(AxisAngle(Vector3(1.0f, -2.0f, 0.5f), 0.8f), Vector3(4.0f, -1.5f, 9.0f));
}
}

TEST(BasisTest, ConstructorsAndTheirChecks)
{
    OutputCapture capture;
    const Basis origin;
    EXPECT_TRUE(origin.position.IsEqual(Vector3()));
    EXPECT_TRUE(origin.rotation.IsEqual(Matrix33()));

    // Looking along +X with Y up: right is -Z.
    const Basis lookAt(Vector3(1.0f, 2.0f, 3.0f), Vector3(5.0f, 2.0f, 3.0f), Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_TRUE(lookAt.position.IsEqual(Vector3(1.0f, 2.0f, 3.0f)));
    // The rows are right, up and forward. Forward is the target minus the position, (4, 0, 0),
    // normalized to (1, 0, 0), and up cross forward gives (0, 0, -1).
    EXPECT_TRUE(IsNear(Vector3(0, 0, -1), lookAt.rotation.GetRow(0)));
    EXPECT_TRUE(IsNear(Vector3(0, 1, 0), lookAt.rotation.GetRow(1)));
    EXPECT_TRUE(IsNear(Vector3(1, 0, 0), lookAt.rotation.GetRow(2)));

    // A target on the position: forward becomes X and the rotation is still valid.
    const Basis degenerate(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.0f, 3.0f), Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_TRUE(IsNear(Vector3(1, 0, 0), degenerate.rotation.GetRow(2)));
    // Without the fallback the zero direction would be normalized by a length of 0 and fill the
    // rotation with NaN.
    EXPECT_TRUE(degenerate.rotation.IsFiniteAndNormalized());

    // The trip through the 4x4 form and back must keep both parts.
    Matrix44 m = SampleBasis().ToMatrix44();
    const Basis fromMatrix(m);
    EXPECT_TRUE(fromMatrix.position.IsEqual(SampleBasis().position));
    EXPECT_TRUE(fromMatrix.rotation.IsEqual(SampleBasis().rotation));
    EXPECT_TRUE(capture.IsClean());

    // Each of the two bad frames breaks one part only, so exactly one assert is expected and its
    // text tells which part was checked.
    Basis invalidPosition(Matrix33(), Vector3(NAN, 0.0f, 0.0f));
    EXPECT_EQ(std::vector<std::string>{"position.IsFinite()"}, capture.Asserts());
    capture.Clear();
    Matrix33 scaled;
    scaled.m[1][1] = 2.0f;
    Basis invalidRotation(scaled, Vector3());
    EXPECT_EQ(std::vector<std::string>{"rotation.IsFiniteAndNormalized()"}, capture.Asserts());
    // The constructor reports the scaled row but does not repair it; the 2 is still in place.
    // Callers have to pass a clean rotation.
    EXPECT_EQ(2.0f, invalidRotation.rotation.m[1][1]);
}

TEST(BasisTest, SelfAssignmentIsReported)
{
    OutputCapture capture;
    Basis a = SampleBasis();
    Basis b;
    b = a;
    EXPECT_TRUE(b.position.IsEqual(a.position));
    EXPECT_TRUE(b.rotation.IsEqual(a.rotation));
    EXPECT_TRUE(capture.IsClean());
    // Goes through a reference so that the compiler does not warn about a plain a = a.
    Basis& alias = a;
    a = alias;
    // Assigning a frame to itself is treated as a mistake of the caller, yet the frame keeps its
    // values.
    EXPECT_EQ(std::vector<std::string>{"this != &rhs"}, capture.Asserts());
    EXPECT_TRUE(a.position.IsEqual(SampleBasis().position));
}

TEST(BasisTest, SetRotationOrthonormalizesAndUncheckedKeepsTheShear)
{
    OutputCapture capture;
    Basis basis;
    // The nine numbers are three rows. Row 0 keeps its direction and shrinks from length 2 to 1.
    // Row 1, (1, 1, 0), loses its part along row 0 and becomes (0, 1, 0), and row 2 shrinks from 3
    // to 1. The result is the identity.
    basis.SetRotation(2.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 3.0f);
    EXPECT_TRUE(IsNear(Matrix33(), basis.rotation));
    basis.SetRotationUnchecked(2.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 3.0f);
    // The unchecked form keeps the slanted row and raises no assert, although the rotation is not
    // normalized.
    EXPECT_TRUE(basis.rotation.GetRow(1).IsEqual(Vector3(1.0f, 1.0f, 0.0f)));
    EXPECT_TRUE(capture.IsClean());

    // Unchecked refers to the shape only; an infinite element is still reported.
    basis.SetRotationUnchecked(1.0f, 0.0f, 0.0f, 0.0f, INFINITY, 0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(std::vector<std::string>{"rotation.IsFinite()"}, capture.Asserts());
}

TEST(BasisTest, TransformsTable)
{
    OutputCapture capture;
    const Basis basis = SampleBasis();
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {-3, 2.5f, 7}, {100, -200, 50}};
    for (const Vector3& p : points)
    {
        const Vector3 parent = basis.TransformPoint(p);
        // Parent and back again must give the start point. The wider tolerance allows for float
        // rounding with coordinates up to 200.
        EXPECT_TRUE(IsNear(p, basis.InverseTransformPoint(parent), 1e-4f));
        // Through the matrix form: the same point.
        Vector3 viaMatrix;
        Matrix44::TransformPoint(&viaMatrix, basis.ToMatrix44(), p);
        EXPECT_TRUE(IsNear(viaMatrix, parent, 1e-4f));
    }
    // The local axes land on the rotation rows.
    EXPECT_TRUE(IsNear(basis.position + basis.rotation.GetRow(2), basis.TransformPoint(Vector3(0, 0, 1))));

    const Matrix33 turn = AxisAngle(Vector3(0, 1, 0), 0.3f);
    // The order of the product matters: with rows as axes, the left factor acts first, so the turn
    // takes place in the local frame before the frame's own rotation.
    EXPECT_TRUE(basis.RotateMatrix(turn).IsEqual(turn * basis.rotation));
    EXPECT_TRUE(capture.IsClean());
}

TEST(BasisTest, ScaledMatrixLeavesThePositionUnscaled)
{
    const Basis basis = SampleBasis();
    const Matrix44 scaled = basis.ToScaledMatrix44(2.0f);
    for (int r = 0; r < 3; ++r)
    {
        // Exact equality is fine here, since multiplying a float by 2 loses no bits.
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(basis.rotation.m[r][c] * 2.0f, scaled.m[r][c]);
        // Points are treated as row vectors, so the translation is in the last row and the fourth
        // column is 0, 0, 0, 1. The scale must stay out of that row, or the object would move as
        // it grows.
        EXPECT_EQ(0.0f, scaled.m[r][3]);
    }
    EXPECT_EQ(basis.position.x, scaled.m[3][0]);
    EXPECT_EQ(basis.position.z, scaled.m[3][2]);
    EXPECT_EQ(1.0f, scaled.m[3][3]);
}

TEST(BasisTest, CombinePlacesTheLocalFrameInTheParent)
{
    OutputCapture capture;
    const Basis frame = SampleBasis();
    const Basis identity;
    // The identity changes nothing on either side. Both orders are tried because a mix-up of the
    // two arguments would show in at least one of the paths.
    Basis combined = Basis::Combine(frame, identity);
    EXPECT_TRUE(combined.position.IsEqual(frame.position));
    EXPECT_TRUE(combined.rotation.IsEqual(frame.rotation));
    combined = Basis::Combine(identity, frame);
    EXPECT_TRUE(combined.position.IsEqual(frame.position));
    EXPECT_TRUE(combined.rotation.IsEqual(frame.rotation));

    const Basis local(AxisAngle(Vector3(0, 0, 1), -0.4f), Vector3(1.0f, 2.0f, 3.0f));
    // The first argument is the local frame and the second its parent. A point sent through the
    // combined frame must land where it does when local is applied first and then frame.
    combined = Basis::Combine(local, frame);
    const Vector3 p(0.5f, -6.0f, 2.0f);
    EXPECT_TRUE(IsNear(frame.TransformPoint(local.TransformPoint(p)), combined.TransformPoint(p), 1e-4f));
    EXPECT_TRUE(capture.IsClean());
}

TEST(BasisTest, InterpolateBlendsPositionAndRotation)
{
    OutputCapture capture;
    const Basis a(AxisAngle(Vector3(0, 1, 0), 0.2f), Vector3(0.0f, 0.0f, 0.0f));
    const Basis b(AxisAngle(Vector3(0, 1, 0), 1.4f), Vector3(10.0f, -4.0f, 3.0f));
    // Halfway, the position is the plain average, (5, -2, 1.5). Both rotations turn about Y, so
    // the blend must have the middle angle, (0.2 + 1.4) / 2 = 0.8. Averaging the matrix elements
    // alone would leave rows shorter than 1.
    const Basis middle = Basis::Interpolate(a, b, 0.5f);
    EXPECT_TRUE(middle.position.IsEqual(Vector3(5.0f, -2.0f, 1.5f)));
    EXPECT_TRUE(IsNear(AxisAngle(Vector3(0, 1, 0), 0.8f), middle.rotation));
    // The ends of the range give back the two frames, so an animation starts and stops without a
    // jump.
    EXPECT_TRUE(IsNear(a.rotation, Basis::Interpolate(a, b, 0.0f).rotation));
    EXPECT_TRUE(IsNear(b.rotation, Basis::Interpolate(a, b, 1.0f).rotation));
    EXPECT_TRUE(Basis::Interpolate(a, b, 1.0f).position.IsEqual(b.position));
    EXPECT_TRUE(capture.IsClean());
}

TEST(BasisTest, ChecksumCoversPositionThenRowMajorRotation)
{
    const Basis basis = SampleBasis();
    const float position[3] = {basis.position.x, basis.position.y, basis.position.z};
    float rotation[9];
    // Flattens the rotation row by row; i = 5 is row 1, column 2. A column order would give
    // another checksum.
    for (int i = 0; i < 9; ++i)
        rotation[i] = basis.rotation.m[i / 3][i % 3];
    int32_t checksum = 0;
    basis.GetChecksum(checksum);
    // Position and rotation are summed up separately and the two results added, which is not the
    // same as one checksum over all twelve floats.
    EXPECT_EQ(static_cast<int32_t>(ComputeFletcher32(position, 3) + ComputeFletcher32(rotation, 9)), checksum);

    // Every one of the twelve floats counts.
    for (int i = 0; i < 12; ++i)
    {
        // Changes one float in each round: 0 to 2 are x, y and z, and the rest go to the matrix
        // after subtracting 3. For i = 7 that is 4, so row 1, column 1.
        Basis changed = basis;
        if (i < 3)
            (i == 0 ? changed.position.x : i == 1 ? changed.position.y : changed.position.z) += 1.0f;
        else
            changed.rotation.m[(i - 3) / 3][(i - 3) % 3] += 0.5f;
        int32_t other = 0;
        changed.GetChecksum(other);
        EXPECT_NE(checksum, other) << i;
    }
}

TEST(BasisTest, ArchiveRoundTrip)
{
    Basis basis = SampleBasis();
    VectorFieldArchive archive;
    basis.Write(archive);
    // Exactly two fields, position first. The order is part of the stored form, as the archive
    // replays fields in sequence.
    ASSERT_EQ(2u, archive.fields.size());
    EXPECT_EQ("position", archive.fields[0].label);
    EXPECT_EQ("rotation", archive.fields[1].label);

    Basis restored;
    restored.Read(archive);
    EXPECT_TRUE(restored.position.IsEqual(basis.position));
    EXPECT_TRUE(restored.rotation.IsEqual(basis.rotation));
    // An empty list means that Read asked for the same labels in the same order as Write.
    EXPECT_TRUE(archive.missedLabels.empty());
    EXPECT_TRUE(archive.errors.empty());
}

TEST(BasisTest, TextFormIsThePositionOnly)
{
    OutputCapture capture;
    Basis basis = SampleBasis();
    // The text leaves out the rotation, so it can't be used to store a whole frame.
    EXPECT_STREQ(basis.position.ToString(), basis.ToString());
    const Matrix33 rotation = basis.rotation;
    basis.FromString("1.5, -2, 8");
    EXPECT_TRUE(basis.position.IsEqual(Vector3(1.5f, -2.0f, 8.0f)));
    // Reading from text replaces the position and must leave the rotation as it was.
    EXPECT_TRUE(basis.rotation.IsEqual(rotation));
    EXPECT_TRUE(capture.IsClean());
}

TEST(BasisTest, EditorsShowThePositionAndEditPositionAndRotation)
{
    OutputCapture capture;
    Basis basis = SampleBasis();
    const Matrix33 rotation = basis.rotation;
    ReflectionValueList list;
    // The list entry refers to the frame itself, so edits through it show up in basis at once. The
    // entry takes index 0.
    ReflectionValue* value = list.AddObject("frame", "Camera", &basis);
    char text[ReflectionValue::kTextCapacity];
    EXPECT_STREQ(basis.position.ToString(), value->ToString(text));
    EXPECT_TRUE(value->SetFromString("1, 2, 3"));
    EXPECT_TRUE(basis.position.IsEqual(Vector3(1.0f, 2.0f, 3.0f)));
    EXPECT_TRUE(basis.rotation.IsEqual(rotation)) << "the rotation is no part of the text";

    // Expanding the entry appends its parts behind it, the position at 1 and the rotation at 2.
    value->Adaptor()->AddValues(list);
    ASSERT_EQ(3, list.Count());
    ReflectionValue* position = list[1];
    ReflectionValue* turn = list[2];
    EXPECT_STREQ("Position", position->GetName());
    EXPECT_STREQ("Basis", position->GetGroupName());
    EXPECT_STREQ("Rotation", turn->GetName());
    EXPECT_STREQ("Basis", turn->GetGroupName());

    // A part edits the same frame as the whole entry does.
    EXPECT_TRUE(position->SetFromString("4, 5, 6"));
    EXPECT_TRUE(basis.position.IsEqual(Vector3(4.0f, 5.0f, 6.0f)));
    // The rotation is edited through its three angles.
    turn->Adaptor()->AddValues(list);
    // One entry for the frame, two for its parts and three for the angles make six.
    ASSERT_EQ(6, list.Count());
    EXPECT_STREQ("Yaw", list[3]->GetName());
    EXPECT_TRUE(list[3]->SetFromString("90"));
    EXPECT_FALSE(basis.rotation.IsEqual(rotation));
    // The angle is read back from the text with a small tolerance, as it may carry float rounding
    // after the rotation is rebuilt.
    EXPECT_NEAR(90.0f, std::strtof(list[3]->ToString(text), nullptr), 0.01f);
    EXPECT_TRUE(capture.IsClean());
}
