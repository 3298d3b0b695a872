#pragma once

#include "engine/ImageGridAccess.h"

// The approach kind: a cell holds its walking distance to a goal line. It
// adds nothing to the interface; it gives approach rasters a type of their own.
class ApproachImageGridAccess : public ImageGridAccess {
public:
    ApproachImageGridAccess() = default;
    ~ApproachImageGridAccess() override;

protected:
    ApproachImageGridAccess(const ApproachImageGridAccess&) = default;
};
