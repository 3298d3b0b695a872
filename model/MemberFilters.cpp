#include "model/MemberFilters.h"

namespace MemberFilters {

namespace {

template <class F>
std::shared_ptr<ObjectFilter> Make(const char* suffix) {
    return std::make_shared<ObjectFilterWithDisplayText<F>>(suffix);
}

}  // namespace

#define PX_MEMBER_FILTER(Name)                                                       \
    const std::shared_ptr<ObjectFilter>& Name() {                                    \
        static const std::shared_ptr<ObjectFilter> filter = Make<Name##Test>(#Name); \
        return filter;                                                               \
    }

PX_MEMBER_FILTER(Floors)
PX_MEMBER_FILTER(Portals)
PX_MEMBER_FILTER(ExitPortals)
PX_MEMBER_FILTER(Servers)
PX_MEMBER_FILTER(Cordons)
PX_MEMBER_FILTER(Elevators)
PX_MEMBER_FILTER(WaitSpaces)
PX_MEMBER_FILTER(Events)
PX_MEMBER_FILTER(Tokens)
PX_MEMBER_FILTER(Tallys)
PX_MEMBER_FILTER(Profiles)
PX_MEMBER_FILTER(SimRuns)
PX_MEMBER_FILTER(Networks)
PX_MEMBER_FILTER(Areas)
PX_MEMBER_FILTER(SeekableAreas)
PX_MEMBER_FILTER(Walkables)
PX_MEMBER_FILTER(Surfaces)
PX_MEMBER_FILTER(PortalsAndAreas)
PX_MEMBER_FILTER(EndObjects)

const std::shared_ptr<ObjectFilter>& SceneSurfaces() {
    static const std::shared_ptr<ObjectFilter> filter = Make<SceneSurfacesTest>("Surfaces");
    return filter;
}
PX_MEMBER_FILTER(Gates)
PX_MEMBER_FILTER(SceneObjects)
PX_MEMBER_FILTER(NetworkObjects)
PX_MEMBER_FILTER(VerticalNetworkObjects)

#undef PX_MEMBER_FILTER

}  // namespace MemberFilters
