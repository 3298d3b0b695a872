#pragma once

#include "geometry/ReferenceCounted.h"

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>

namespace resultdb {
class FrameData;
}

class TextureData2d;
class TextureData3d;
class BitmapTextureData2d;
class HeightmapTextureData2d;
class MaskedHeightmapTextureData3d;

struct TextureDataEnums {
    // The grid kinds; the numbers are also what the map shader receives.
    enum TextureDataType : std::int32_t {
        TextureDataNone = -1,
        TextureDataBitmap2d = 0,
        TextureDataHeightmap2d = 1,
        TextureDataBitmap3d = 2,
        TextureDataHeightmap3d = 3,
        TextureDataMaskedHeightmap3d = 4,
    };
};

// A grid of map values placed in the scene, shared through counted handles
// (TextureDataHandle): scene objects show it, the map queries fill it. The
// base holds nothing but the count; the 2D and 3D branches add the layout
// and the values.
class TextureData : public vq::ReferenceCounted, public TextureDataEnums {
public:
    virtual ~TextureData();

    // A new grid of the same class with copies of layout and values, count 0.
    virtual TextureData* Clone() const = 0;
    virtual int GetType() const = 0;
    virtual void ForEachValue(const std::function<void(double)>& fn) const = 0;

    // Typed casts: the grid itself when it is of that class, else null.
    virtual TextureData2d* AsTextureData2d();
    virtual const TextureData2d* AsTextureData2d() const;
    virtual TextureData3d* AsTextureData3d();
    virtual const TextureData3d* AsTextureData3d() const;
    virtual BitmapTextureData2d* AsBitmapTextureData2d();
    virtual const BitmapTextureData2d* AsBitmapTextureData2d() const;
    virtual HeightmapTextureData2d* AsHeightmapTextureData2d();
    virtual const HeightmapTextureData2d* AsHeightmapTextureData2d() const;
    // No class implements the two plain 3D kinds; their casts stay null.
    virtual TextureData3d* AsBitmapTextureData3d();
    virtual const TextureData3d* AsBitmapTextureData3d() const;
    virtual TextureData3d* AsHeightmapTextureData3d();
    virtual const TextureData3d* AsHeightmapTextureData3d() const;
    virtual MaskedHeightmapTextureData3d* AsMaskedHeightmapTextureData3d();
    virtual const MaskedHeightmapTextureData3d* AsMaskedHeightmapTextureData3d() const;

    // Whether the grid is rebuilt for each shown frame; false here.
    virtual bool IsDynamic() const;
    // Per-frame grids rebuild their values from the frame; nothing here.
    virtual void SetFrame(const resultdb::FrameData& frame);

protected:
    TextureData() = default;
    TextureData(const TextureData&) = default;
    TextureData& operator=(const TextureData&) = default;
};

using TextureDataHandle = boost::intrusive_ptr<TextureData>;
