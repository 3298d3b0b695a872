#pragma once

#include "attributes/EnumTables.h"
#include "math/BoundingVolumes.h"
#include "math/Vec3d.h"
#include "math/Vec3f.h"
#include "model/actors/Actor.h"

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <memory>
#include <utility>
#include <vector>

class Agent;
class Cordon;
class Crowd;

namespace geometry {
class MeshGeometry;
}

// A counting surface (actor type 22): agents whose movement from one frame
// to the next passes through its mesh are counted, either way or, for a
// one-way cordon, only along the direction derived from the mesh (or
// against it when inverted). It takes no part in the route network.
class CordonActor : public Actor, public CordonEnums {
    PX_OBJECT_TABLE(CordonActor, CordonActor)

public:
    CordonActor(const px::GlobalID& globalId, int id, const std::string& name);
    ~CordonActor() override;

    std::unique_ptr<SimObject> Clone() const override;
    int GetActorType() const override { return 22; }

    // A one-way cordon whose faces do not form exactly one patch along its
    // direction fails with issue 5009.
    bool Validate(IssueSet& issues) override;
    bool ReadXml(const xml::Group* group) override;
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override;
    bool CompileForSimulation(const Settings* settings) override;
    bool DeleteCompile() override;

    int GetDirectionType() const;
    void SetDirectionType(int type);
    bool IsDirectionInverted() const;
    // Only a one-way cordon can be inverted; otherwise nothing changes.
    void SetDirectionInverted(bool inverted);

    // The direction data: current outside any simulation, from geometry 0
    // and the direction type; empty for a two-way cordon.
    void UpdateDirectionData();
    const Vec3d& GetDirection() const { return direction_; }
    int GetPatchCount() const { return patchCount_; }
    const std::vector<int>& GetFrontFaces() const { return frontFaces_; }
    const std::vector<int>& GetBackFaces() const { return backFaces_; }
    const std::vector<int>& GetBoundaryEdges() const { return boundaryEdges_; }
    const std::vector<Vec3d>& GetBoundaryNormals() const { return boundaryNormals_; }
    const std::vector<int>& GetFoldEdges() const { return foldEdges_; }

    // A new crossing test from the current geometry and settings; an empty
    // one (never crossed) when the cordon does not validate.
    std::shared_ptr<Cordon> BuildCordon();

    // Once a frame while compiled: counts the agents of the crowd in the
    // counting box whose step since the last frame crosses the cordon.
    void CountCrossings(const Crowd& crowd);
    // The same from the agents in the counting box.
    void CountCrossings(const std::vector<Agent*>& candidates);
    int GetCrossingsThisFrame() const { return crossings_; }

    // Null until compiled.
    const std::shared_ptr<Cordon>& GetCompiledCordon() const { return cordon_; }
    // The body's box grown by 1.0 on every side; empty until compiled.
    const BoundingBoxImpl<Vec3f>& GetCountingBox() const { return countingBox_; }

    // The mesh's counting axis: the principal axis the faces face most,
    // turned by the first usable edge's winding about the centroid.
    static Vec3d ComputeCordonDirection(const geometry::MeshGeometry& mesh);

private:
    void ClearDirectionData();

    // (agent id, position), ascending by agent id; the list before is kept
    // to reuse its storage.
    std::vector<std::pair<int, Vec3d>> previous_;
    std::vector<std::pair<int, Vec3d>> current_;
    std::vector<Agent*> candidates_;
    int crossings_ = 0;
    BoundingBoxImpl<Vec3f> countingBox_;
    std::shared_ptr<Cordon> cordon_;

    Vec3d direction_;
    int patchCount_ = 0;
    std::vector<int> frontFaces_;
    std::vector<int> backFaces_;
    std::vector<int> boundaryEdges_;
    std::vector<Vec3d> boundaryNormals_;
    std::vector<int> foldEdges_;
};

// The vertical 4 x 2 rectangle new cordons share: x from -2 to 2, y from
// -0.25 to 1.75 in the plane z = 0, both triangles facing +z. Built once,
// on first use.
boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultCordonGeometry();
