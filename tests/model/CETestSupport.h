#pragma once

// Circulation elements for the tests of links, paths, stairs, ramps and
// escalators: a bare element and the floors and probes the tests share.

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "core/Logger.h"
#include "math/Segment3d.h"
#include "math/Vec3d.h"
#include "model/ObjectDB.h"
#include "model/actors/CEActor.h"
#include "model/actors/LinkActor.h"
#include "model/attrs/CEActorAttr.h"
#include "model/scene/Body.h"
#include "tests/attributes/AttributeTestSupport.h"

#include <gtest/gtest.h>

#include "WalkableTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace cetest {

// An element with none of the optional attributes (no Direction, no
// priority) on a 1 x 2 plate; it records whether the member-edit guard was
// set when each attribute changed.
class BareElement : public CEActor {
public:
    explicit BareElement(const std::string& name = "E") : CEActor(px::GlobalID(), -1, name) {
        SetGeometry(walkabletest::MakePlate(-0.5, -1, 0.5, 1, 0.02).get(), false);
        SeedGoalVertices({Vec3d(0.5, 0.02, -1), Vec3d(-0.5, 0.02, -1), Vec3d(-0.5, 0.02, 1), Vec3d(0.5, 0.02, 1)});
    }
    std::unique_ptr<SimObject> Clone() const override { return std::make_unique<BareElement>(std::string()); }
    int GetActorType() const override { return 6; }
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override {
        CEActor::HandleAttributeChange(attribute, oldValue);
        guardedChanges.emplace_back(attribute.GetID(), HasStateFlag(FlagUpdateGuard));
    }
    // Opens the protected helpers to the tests.
    using CEActor::AddDirectionAttribute;
    using CEActor::AddPriorityAttributes;

    std::vector<std::pair<int, bool>> guardedChanges;
};

inline LinkActor* AddLink(ObjectDB& db, const std::string& name) {
    return static_cast<LinkActor*>(db.AddObject(std::make_unique<LinkActor>(px::GlobalID(), -1, name)));
}

inline std::vector<int> IndicesOf(const CEActor& element) {
    return element.GetBody()->GetAttributeData(CEActorAttr::GoalVertexIndices::kAttributeID).GetVectorInt();
}

inline std::vector<double> PositionsOf(const CEActor& element) {
    return element.GetBody()->GetAttributeData(CEActorAttr::GoalPointPositions::kAttributeID).GetVectorDouble();
}

inline void SetIndices(CEActor& element, const std::vector<int>& indices) {
    element.GetBody()->SetAttributeDataValue(CEActorAttr::GoalVertexIndices::kAttributeID, indices);
}

inline void SetTransposed(CEActor& element, bool transposed) {
    element.GetBody()->SetAttributeDataValue(CEActorAttr::GoalLineTransposed::kAttributeID, transposed);
}

inline Vec3d VertexOf(const CEActor& element, int index) {
    return element.GetBody()->GetGeometry()->AsMeshGeometry()->GetPoints()[static_cast<std::size_t>(index)];
}

inline void ExpectNear(const Vec3d& expected, const Vec3d& actual, double tolerance = 1e-6) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

inline void ExpectLine(const LineSeg3d& expected, const LineSeg3d& actual, double tolerance = 1e-6) {
    ExpectNear(expected.start, actual.start, tolerance);
    ExpectNear(expected.end, actual.end, tolerance);
}

inline std::string DumpOf(const SimObject& object) {
    attrtest::LogCapture log;
    GlobalLog << vq::Log::INFO;
    object.DumpToLog(GlobalLog);
    GlobalLog << std::endl;
    return log.Text();
}

inline px::GlobalID FloorAlphaOf(const SimObject& element) {
    return element.GetAttributeData(CEActorAttr::FloorAlpha::kAttributeID).GetGlobalID();
}

inline px::GlobalID FloorOmegaOf(const SimObject& element) {
    return element.GetAttributeData(CEActorAttr::FloorOmega::kAttributeID).GetGlobalID();
}

}  // namespace cetest
