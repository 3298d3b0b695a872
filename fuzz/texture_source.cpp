// Texture sources: read from project XML (kind, base64 image bytes, wrap
// modes, raw size) or from an image file, then written back to XML and out
// as an image file, whose format is told from the bytes. The first byte
// picks XML (even) or file (odd).

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzXml.h"

#include "math/TextureSource.h"

#include <cstdio>
#include <fstream>
#include <vector>

namespace {

void WriteOut(const TextureSource& source)
{
  xml::Group group("Texture");
  if (source.WriteXml(&group)) {
    const TextureSourceHandle again = TextureSource::S_CreateFromXml(&group);
    px::fuzz::Require(again != nullptr, "a written texture reads back");
    px::fuzz::Require(again->GetImageData() == source.GetImageData(), "a written texture keeps its bytes");
  }
  std::string written;
  if (source.WriteImageFile(px::fuzz::TempPath("texture.px"), &written)) std::remove(written.c_str());
  (void)source.CloneWithWrapModes(2, -1);
}

} // namespace

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input in(data, size);
  const bool fromFile = (in.Byte() & 1) != 0;
  const std::string_view rest = in.Rest();
  TextureSourceHandle source;
  if (fromFile) {
    const std::string path = px::fuzz::TempPath("image.bin");
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(rest.data(), static_cast<std::streamsize>(rest.size()));
    }
    source = TextureSource::S_CreateFromFile(path, 1, 2);
  } else {
    xml::Document doc;
    const xml::Group* root = px::fuzz::LoadRoot(doc, rest);
    if (root == nullptr) return 0;
    source = TextureSource::S_CreateFromXml(root);
  }
  if (source) WriteOut(*source);
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  // Raw pixels and an image file as the writers write them.
  const std::vector<std::uint8_t> pixels = {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9};
  const TextureSourceHandle raw = TextureSource::S_CreateFromRGB(pixels, 2, 2, 0, 1);
  const TextureSourceHandle rgba = TextureSource::S_CreateFromRGBA(pixels, 3, 1, 2, 2);
  for (const TextureSourceHandle& source : {raw, rgba}) {
    if (!source) continue;
    out.push_back(std::string(1, '\0') + px::fuzz::SavedDocument([&](xml::Group& root) { source->WriteXml(&root); }));
    std::string written;
    if (source->WriteImageFile(px::fuzz::TempPath("seed.px"), &written)) {
      std::ifstream in(written, std::ios::binary);
      const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      out.push_back(std::string(1, '\1') + png);
      const TextureSourceHandle file = TextureSource::S_CreateFromFile(written, 0, 0);
      if (file) {
        out.push_back(std::string(1, '\0') +
                      px::fuzz::SavedDocument([&](xml::Group& root) { file->WriteXml(&root); }));
      }
      std::remove(written.c_str());
    }
  }
  // The first bytes of each format the writer tells apart.
  const std::string heads[] = {std::string("BM\x36\0\0\0", 6), std::string("DDS |\0", 6), std::string("8BPS\0\1", 6),
                               std::string("II*\0\x08\0", 6), std::string("MM\0*\0\0", 6),
                               std::string("\xFF\xD8\xFF\xE0\0\x10", 6), std::string("\0\0\x02\0\0\0", 6)};
  for (const std::string& head : heads) out.push_back(std::string(1, '\1') + head + std::string(32, 'x'));
}
