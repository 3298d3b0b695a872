#include "query/TextureData.h"

TextureData::~TextureData() = default;

TextureData2d* TextureData::AsTextureData2d() { return nullptr; }
const TextureData2d* TextureData::AsTextureData2d() const { return nullptr; }
TextureData3d* TextureData::AsTextureData3d() { return nullptr; }
const TextureData3d* TextureData::AsTextureData3d() const { return nullptr; }
BitmapTextureData2d* TextureData::AsBitmapTextureData2d() { return nullptr; }
const BitmapTextureData2d* TextureData::AsBitmapTextureData2d() const { return nullptr; }
HeightmapTextureData2d* TextureData::AsHeightmapTextureData2d() { return nullptr; }
const HeightmapTextureData2d* TextureData::AsHeightmapTextureData2d() const { return nullptr; }
TextureData3d* TextureData::AsBitmapTextureData3d() { return nullptr; }
const TextureData3d* TextureData::AsBitmapTextureData3d() const { return nullptr; }
TextureData3d* TextureData::AsHeightmapTextureData3d() { return nullptr; }
const TextureData3d* TextureData::AsHeightmapTextureData3d() const { return nullptr; }
MaskedHeightmapTextureData3d* TextureData::AsMaskedHeightmapTextureData3d() { return nullptr; }
const MaskedHeightmapTextureData3d* TextureData::AsMaskedHeightmapTextureData3d() const { return nullptr; }

bool TextureData::IsDynamic() const { return false; }

void TextureData::SetFrame(const resultdb::FrameData&) {}
