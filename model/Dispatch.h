#pragma once

#include "core/GlobalID.h"
#include "math/Vec3d.h"
#include "model/ObjectTables.h"
#include "model/scene/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

class Color;
class ServerActor;

// Hands agents over from its source servers to its sink servers (object
// type 10). Servers and dispatches name each other: a server in Sources
// names the dispatch in its SinkDispatch, a server in Sinks in its
// SourceDispatch; either side's change writes the other, and the list
// operations do nothing for a link that already holds, so one exchange
// settles it. Drawn as a small cylinder; its handles link it to its servers.
class Dispatch : public SceneObject {
    PX_OBJECT_TABLE(Dispatch, Dispatch)

public:
    // Handle kind of the links and of the centre.
    static constexpr int kLinkHandleKind = 2048;
    // Handle roles: a source link, a sink link, the centre.
    static constexpr int kSourceRole = 2;
    static constexpr int kSinkRole = 3;
    static constexpr int kCentreRole = 4;

    Dispatch(const px::GlobalID& globalId, int id, const std::string& name);
    ~Dispatch() override;

    std::unique_ptr<SimObject> Clone() const override;
    int GetObjectType() const override { return 10; }
    // The scene object's checks, then 10004 (servers over several floors),
    // 10005 (floorless servers), 10006 or 10007 (no sinks); disabled
    // servers take no part.
    bool Validate(IssueSet& issues) override;
    // Sources and Sinks changes write the servers' dispatch links.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override;
    // A listed server that moved redraws the links.
    void OnAttributeChanged(int attributeId, SimObject* changed, const Attribute& attribute,
                            const AttributeData& oldValue) override;

    Dispatch* AsDispatch() override { return this; }
    const Dispatch* AsDispatch() const override { return this; }

    // --- handles: one link per source, the centre, one link per sink

    int GetHandleKinds() const override { return kLinkHandleKind; }
    int GetHandleCount(int kind) const override;
    int GetHandleType(const geometry::ComponentID& id) const override;
    // The centre handle stands for the cylinder.
    ComponentList GetOwnHandleComponents(const ComponentList& ids) const override;
    HandlePtr CreateOverlayItems(const geometry::ComponentID& id) const override;

    // --- the server lists

    const std::vector<px::GlobalID>& GetSources() const;
    const std::vector<px::GlobalID>& GetSinks() const;
    void SetSources(const std::vector<px::GlobalID>& ids);
    void SetSinks(const std::vector<px::GlobalID>& ids);
    // Append or drop through the write path with the update guard set (and
    // restored); nothing when the list already holds, or lacks, the id.
    void AddSource(const px::GlobalID& id);
    void AddSink(const px::GlobalID& id);
    void RemoveSource(const px::GlobalID& id);
    void RemoveSink(const px::GlobalID& id);
    bool HasSource(const px::GlobalID& id) const;
    bool HasSink(const px::GlobalID& id) const;
    int GetServerCount() const;

    // The mean of the points just past the sources' exits and of those just
    // before the sinks' entrances (each side divided by its list length),
    // averaged over the sides that found a server; the origin without any.
    Vec3d ComputeDefaultPosition() const;
    // The default cylinder at ComputeDefaultPosition.
    void ResetToDefaultGeometry();

private:
    ServerActor* FindServer(const px::GlobalID& id) const;
    void AddToList(int attributeId, const px::GlobalID& id);
    void RemoveFromList(int attributeId, const px::GlobalID& id);
    // The centre of the cylinder; the origin without one.
    Vec3d GetCentre() const;
    Color GetDefaultColor() const;
    HandlePtr CreateCentreOverlay(const Vec3d& centre) const;
};
