#pragma once

#include "attributes/Issue.h"

#include <memory>

// Problems in the geometry of a scene object (codes 11001 to 11014): no
// geometry or surface, line work that cannot be spanned or built into a
// stair, escalator, ramp, path or surface, and walkable surfaces that are
// very large, too large or not walkable. The issues carry no values of
// their own: the issue set stamps the object as subject. Texts translate in
// "ctxGeometryIssue"; the description stays empty.
class GeometryIssue : public Issue {
public:
    enum Code : int {
        NoGeometry = 11001,
        NoTopSurface = 11002,
        NoBottomSurface = 11003,
        ColinearLines = 11004,
        UnspannableLines = 11005,
        StairNotBuilt = 11006,
        EscalatorNotBuilt = 11007,
        RampNotBuilt = 11008,
        ZeroLengthEdges = 11009,
        VerticalLines = 11010,
        VeryLarge = 11011,
        TooLarge = 11012,
        NotWalkable = 11013,
        MultiBranchPathsNotBuilt = 11014,
    };

    // Category 3.
    explicit GeometryIssue(int code);
    ~GeometryIssue() override;

    // Title: the subject, or "Geometry" without one. Other codes leave the
    // texts alone.
    void Render(const ContainerHandle& container, CompiledIssue& out) const override;

    using Ptr = std::shared_ptr<GeometryIssue>;

    // Category 3 unless said otherwise.
    static Ptr MakeNoGeometry();
    static Ptr MakeNoTopSurface();
    static Ptr MakeNoBottomSurface();
    static Ptr MakeColinearLines();
    static Ptr MakeUnspannableLines();
    static Ptr MakeStairNotBuilt();
    static Ptr MakeEscalatorNotBuilt();
    static Ptr MakeRampNotBuilt();
    static Ptr MakeZeroLengthEdges();
    static Ptr MakeVerticalLines();
    // Category 2.
    static Ptr MakeVeryLarge();
    static Ptr MakeTooLarge();
    static Ptr MakeNotWalkable();
    static Ptr MakeMultiBranchPathsNotBuilt();
};
