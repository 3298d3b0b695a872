#include "model/issues/GeometryIssue.h"

#include "core/Translator.h"

namespace {

std::string Tr(const char* text) { return Translator::Translate("ctxGeometryIssue", text); }

GeometryIssue::Ptr Make(int code) { return std::make_shared<GeometryIssue>(code); }

const char* Summary(int code) {
    switch (code) {
    case GeometryIssue::NoGeometry: return "No geometry found.";
    case GeometryIssue::NoTopSurface: return "No top surface found.";
    case GeometryIssue::NoBottomSurface: return "No bottom surface found.";
    case GeometryIssue::ColinearLines: return "Unable to span colinear lines.";
    case GeometryIssue::UnspannableLines: return "Unable to span selected lines.";
    case GeometryIssue::StairNotBuilt: return "Could not build stair from geometry.";
    case GeometryIssue::EscalatorNotBuilt: return "Could not build escalator from geometry.";
    case GeometryIssue::RampNotBuilt: return "Could not build ramp from geometry.";
    case GeometryIssue::ZeroLengthEdges: return "Could not build geometry from zero length edges.";
    case GeometryIssue::VerticalLines: return "Could not build geometry from vertical lines.";
    case GeometryIssue::VeryLarge:
        return "Geometry is very large - consider reducing size or increasing map resolution.";
    case GeometryIssue::TooLarge: return "Geometry is too large - reduce size or increase map resolution.";
    case GeometryIssue::NotWalkable: return "Geometry is not walkable.";
    case GeometryIssue::MultiBranchPathsNotBuilt: return "Could not build multi branch paths from edges.";
    default: return nullptr;
    }
}

}  // namespace

GeometryIssue::GeometryIssue(int code) : Issue(code, CategoryError) {}

GeometryIssue::~GeometryIssue() = default;

void GeometryIssue::Render(const ContainerHandle& container, CompiledIssue& out) const {
    const char* summary = Summary(GetCode());
    if (summary == nullptr) return;
    GetSubject(container, out);
    if (out.title.empty()) out.title = Tr("Geometry");
    out.summary = Tr(summary);
}

GeometryIssue::Ptr GeometryIssue::MakeNoGeometry() { return Make(NoGeometry); }
GeometryIssue::Ptr GeometryIssue::MakeNoTopSurface() { return Make(NoTopSurface); }
GeometryIssue::Ptr GeometryIssue::MakeNoBottomSurface() { return Make(NoBottomSurface); }
GeometryIssue::Ptr GeometryIssue::MakeColinearLines() { return Make(ColinearLines); }
GeometryIssue::Ptr GeometryIssue::MakeUnspannableLines() { return Make(UnspannableLines); }
GeometryIssue::Ptr GeometryIssue::MakeStairNotBuilt() { return Make(StairNotBuilt); }
GeometryIssue::Ptr GeometryIssue::MakeEscalatorNotBuilt() { return Make(EscalatorNotBuilt); }
GeometryIssue::Ptr GeometryIssue::MakeRampNotBuilt() { return Make(RampNotBuilt); }
GeometryIssue::Ptr GeometryIssue::MakeZeroLengthEdges() { return Make(ZeroLengthEdges); }
GeometryIssue::Ptr GeometryIssue::MakeVerticalLines() { return Make(VerticalLines); }

GeometryIssue::Ptr GeometryIssue::MakeVeryLarge() {
    auto issue = Make(VeryLarge);
    issue->Reset(VeryLarge, CategoryWarning);
    return issue;
}

GeometryIssue::Ptr GeometryIssue::MakeTooLarge() { return Make(TooLarge); }
GeometryIssue::Ptr GeometryIssue::MakeNotWalkable() { return Make(NotWalkable); }
GeometryIssue::Ptr GeometryIssue::MakeMultiBranchPathsNotBuilt() { return Make(MultiBranchPathsNotBuilt); }
