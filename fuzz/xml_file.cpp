// XML documents read from a file, in both error modes, then saved to a file
// and read again.

#include "fuzz/FuzzTarget.h"

#include "core/Exception.h"
#include "core/XmlDocument.h"

#include <fstream>
#include <memory>
#include <vector>

PX_FUZZ_TARGET(data, size)
{
  const std::string path = px::fuzz::TempPath("in.px");
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  xml::Document quiet;
  const bool loaded = quiet.LoadFile(path, false);
  try {
    xml::Document strict;
    strict.LoadFile(path, true);
  } catch (const vq::Exception&) {
  }
  if (!loaded) return 0;
  const std::string saved = px::fuzz::TempPath("out.px");
  if (quiet.SaveFile(saved, false)) {
    xml::Document again;
    px::fuzz::Require(again.LoadFile(saved, false), "a saved document reads back");
  }
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  xml::Document doc("Seed");
  doc.SetContentVersion("9.5.1");
  xml::Group* root = doc.CreateRoot("DataRoot");
  xml::Group* objects = root->AddGroup("Objects");
  objects->AddElement(std::make_unique<xml::Element>("Count", 2));
  objects->AddElement(std::make_unique<xml::Element>("Width", -0.25));
  objects->AddElement(std::make_unique<xml::Element>("Name", "Gate <A> & \"B\""));
  objects->AddElement(std::make_unique<xml::Element>("Ids", std::vector<int>{1, -2, 3}));
  objects->AddGroup("Floor")->AddElement(std::make_unique<xml::Element>("Title", "\xC3\xA9tage"));
  root->AddComment("kept");
  std::string text;
  if (doc.SaveBuffer(text, false)) out.push_back(text);
}
