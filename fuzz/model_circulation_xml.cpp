// Circulation elements read from their XML groups (links, paths, stairs,
// ramps, escalators), whose goal vertex indices, goal points and
// transposition come from the file and drive every goal-line operation.
// The first byte chooses the kind; the rest is the document, each group
// under its root one element. Each element is read inside a store with a
// floor under it, then asked for its goal lines and rise angle, rebuilt,
// validated, dumped, converted, swapped and written back.

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzXml.h"

#include "attributes/IssueSet.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "core/Exception.h"
#include "core/Logger.h"
#include "geometry/MeshGeometry.h"
#include "math/Tri3d.h"
#include "model/ObjectDB.h"
#include "model/actors/EscalatorActor.h"
#include "model/actors/FloorActor.h"
#include "model/actors/LinkActor.h"
#include "model/actors/PathActor.h"
#include "model/actors/RampActor.h"
#include "model/actors/StairActor.h"
#include "model/attrs/LinkAttr.h"

#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<CEActor> MakeElement(int kind) {
    switch (kind % 5) {
    case 0: return std::make_unique<LinkActor>(px::GlobalID(), -1, "L");
    case 1: return std::make_unique<PathActor>(px::GlobalID(), -1, "P");
    case 2: return std::make_unique<StairActor>(px::GlobalID(), -1, "S");
    case 3: return std::make_unique<RampActor>(px::GlobalID(), -1, "R");
    default: return std::make_unique<EscalatorActor>(px::GlobalID(), -1, "E");
    }
}

void Exercise(int kind, const xml::Group& group) {
    const auto db = std::make_shared<ObjectDB>();
    db->Init();
    auto* floor = static_cast<FloorActor*>(db->AddObject(std::make_unique<FloorActor>(px::GlobalID(), -1, "F")));
    static_cast<void>(floor);
    auto* element = static_cast<CEActor*>(db->AddObject(MakeElement(kind)));
    bool read = false;
    try {
        read = element->ReadXml(&group);
    } catch (const vq::Exception&) {
        db->Clear();
        return;
    }
    element->GetAlphaGoalLine();
    element->GetOmegaGoalLine();
    element->GetGoalLineWidth(0);
    element->GetAlphaToOmegaVector();
    element->GetMaxFlowRate(1);
    element->GetNeighborRange();
    element->IsSloped();
    element->RebuildNetwork();
    IssueSet issues;
    element->Validate(issues);
    element->DumpToLog(GlobalLog);
    if (element->GetActorType() == 4) {
        auto* link = static_cast<LinkActor*>(element);
        link->GetGoalPoints();
        for (const int type : {LinkActorEnums::RectangleGeometry, LinkActorEnums::MeshGeometry}) {
            link->GetAttribute(LinkAttr::GeometryType::kAttributeID)
                ->SetData(EnumAttributeData<LinkActorEnums::GeometryType>(type));
        }
        link->SetWidth(2.5);
    }
    element->SwapEnds();
    element->UpdateAfterTopologyChange();
    if (read) {
        xml::Group written("Element");
        element->WriteXml(&written);
    }
    db->Clear();
}

}  // namespace

PX_FUZZ_TARGET(data, size)
{
    px::fuzz::Input input(data, size);
    const int kind = input.Byte();
    xml::Document doc;
    const xml::Group* root = px::fuzz::LoadRoot(doc, input.Rest());
    if (root == nullptr) return 0;
    std::vector<xml::Group*> groups;
    root->GetGroups(groups);
    for (const xml::Group* group : groups) Exercise(kind, *group);
    return 0;
}

PX_FUZZ_SEEDS(out)
{
    for (int kind = 0; kind < 5; ++kind) {
        std::string seed(1, static_cast<char>(kind));
        seed += px::fuzz::SavedDocument([kind](xml::Group& root) {
            const std::unique_ptr<CEActor> element = MakeElement(kind);
            element->WriteXml(root.AddGroup("Element"));
            if (kind == 0) {
                auto* link = static_cast<LinkActor*>(element.get());
                link->GetAttribute(LinkAttr::GeometryType::kAttributeID)
                    ->SetData(EnumAttributeData<LinkActorEnums::GeometryType>(LinkActorEnums::RectangleGeometry));
                link->WriteXml(root.AddGroup("Rectangle"));
            }
        });
        out.push_back(seed);
    }
}
