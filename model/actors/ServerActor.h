#pragma once

#include "geometry/GeometryParameters.h"
#include "math/Vec3d.h"
#include "math/Vec3f.h"
#include "model/actors/NetworkActor.h"
#include "model/enums/ServerEnums.h"

#include <memory>
#include <string>
#include <vector>

class Color;

namespace geometry {
class CurveGeometry;
class MeshGeometry;
class PipeGeometry;
}  // namespace geometry

// A queue line with a processing point (actor type 20): agents walk to the
// line's first point (the entrance), queue along it and are processed at its
// last point (the exit). It is linked with the floor below its exit gate
// (Floor, and the floor's ConnectedOut) and with the floors below its two
// ends (EntranceFloor, ExitFloor), and it shows two handles, one per end,
// coloured by whether its ends lie over one floor and whether a dispatch
// feeds it. New servers share one 2 m line.
class ServerActor : public NetworkActor, public px::ServerEnums {
    PX_OBJECT_TABLE(ServerActor, ServerActor)

public:
    // Handle components of kind 2048: the entrance (0) and the exit (1).
    static constexpr int kEntranceHandle = 0;
    static constexpr int kExitHandle = 1;

    ServerActor(const px::GlobalID& globalId, int id, const std::string& name);
    ~ServerActor() override;

    std::unique_ptr<SimObject> Clone() const override;
    int GetActorType() const override { return 20; }

    // The scene object's checks, then 10001 (no entrance floor), 10002 (no
    // exit floor) and 10003 (two different floors); false on any of them.
    bool Validate(IssueSet& issues) override;
    using SimObject::IsAttributeEnabled;
    bool IsAttributeEnabled(const Attribute& attribute) const override;
    // Refuses counts below 1 for CapacityCount and ProcessorCapacityCount.
    bool IsAttributeValueAllowed(const Attribute& attribute, const AttributeData& candidate) const override;
    // SourceDispatch and SinkDispatch changes (inside a store) move the
    // server between the dispatches' Sinks or Sources.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override;
    // A named dispatch that is switched, gains or loses sinks, or moves
    // redraws the handles.
    void OnAttributeChanged(int attributeId, SimObject* changed, const Attribute& attribute,
                            const AttributeData& oldValue) override;
    // The network start, then the dispatches it names list it.
    bool Init(const Settings* settings) override;

    // Floor, when set; never an outgoing connection.
    void ForEachNetworkConnectedGlobalID(GlobalIDFunction function) const override;
    void ForEachNetworkConnectedInGlobalID(GlobalIDFunction function) const override;
    void ForEachNetworkConnectedOutGlobalID(GlobalIDFunction function) const override;
    bool CanBePrimaryZoneMember() const override { return false; }
    bool CanBeSecondaryZoneMember() const override { return true; }
    // Leaves the old floor's ConnectedOut, then joins the floor found within
    // 1 m below the exit gate points and records the floors below the two
    // ends. A server without a line logs an error and only drops Floor.
    void UpdateFloorConnections() override;

    // --- handles and overlay

    int GetHandleKinds() const override;
    int GetHandleCount(int kind) const override;
    // DrawServerBegin for the entrance, DrawServerEnd for the exit.
    int GetHandleAttributeID(const geometry::ComponentID& id) const override;
    // Style 5 for the entrance, 6 for the exit.
    int GetHandleType(const geometry::ComponentID& id) const override;
    // A selected end handle stands for its end vertex of the line, both
    // handles for every vertex.
    ComponentList GetOwnHandleComponents(const ComponentList& ids) const override;
    // The end's marker and the ring around it, coloured by floor and
    // dispatch; empty outside a store, for another kind or index, or when the
    // first geometry is no polyline.
    HandlePtr CreateOverlayItems(const geometry::ComponentID& id) const override;

    // --- derived values (current attribute values; no compile needed)

    // Agents held in all. Automatic: floor(line length / (2 radius + mean
    // spacing)), -1 when the divisor is 0.
    int GetCapacity() const;
    // Agents processed at once; -1 for no limit.
    int GetProcessorCapacity() const;
    // Gate state 2 (open) for CommandOpen, 0 (closed) for CommandClose.
    int GetAccessDefaultState() const;
    int GetHoldDefaultState() const;
    bool IsContactTimeEnabled() const;
    bool IsSpacingValid() const;
    // Single precision; 0 without a curve as the first geometry.
    float GetLineLength() const;
    // CapacityCountFromGeometry = GetCapacity().
    void UpdateCapacityFromGeometry();

    // Written with the member-edit guard set; the guard is restored after.
    void SetSourceDispatch(const px::GlobalID& id);
    void SetSinkDispatch(const px::GlobalID& id);
    // An enabled dispatch of the store with at least one sink.
    bool HasUsableDispatch(const px::GlobalID& id) const;

    // --- the line

    // The line's first or last point and its direction there, widened from
    // single precision; zero without a polyline as the first geometry.
    Vec3d GetEntrancePoint() const;
    Vec3d GetExitPoint() const;
    Vec3d GetEntranceDirection() const;
    Vec3d GetExitDirection() const;
    // Appends the two gate points across an end of the line (the end point
    // plus and minus 0.2 m across its direction); nothing without a curve.
    void GetEntranceGatePoints(std::vector<Vec3f>& points) const;
    void GetExitGatePoints(std::vector<Vec3f>& points) const;

    // --- shared shapes

    // The line new servers start with: 2 m along z, made once.
    static const PipeGeometryHandle& GetDefaultLineGeometry();
    // Markers placed at the ends of a curve, turned to face along it; and
    // the ring around a point.
    static MeshGeometryHandle CreateEntranceMarker(const geometry::CurveGeometry& curve);
    static MeshGeometryHandle CreateExitMarker(const geometry::CurveGeometry& curve);
    static MeshGeometryHandle CreatePointRing(const Vec3d& point);
    static const Color& GetServerEntranceColor();
    static const Color& GetServerExitColor();
    static const Color& GetRingColor();

private:
    const geometry::CurveGeometry* GetCurve() const;
    void SetDispatchGuarded(int attributeId, const px::GlobalID& id);
    Dispatch* FindDispatch(const px::GlobalID& id) const;
    // The two items of one end's handle.
    HandlePtr CreateEndOverlay(int index) const;
};
