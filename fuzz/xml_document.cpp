// XML documents read from text, then written back and read again.

#include "fuzz/FuzzTarget.h"

#include "core/XmlDocument.h"

PX_FUZZ_TARGET(data, size)
{
  xml::Document doc;
  if (doc.LoadBuffer(std::string(px::fuzz::AsText(data, size)), false)) {
    std::string text;
    if (doc.SaveBuffer(text, false)) {
      xml::Document again;
      again.LoadBuffer(text, false);
    }
  }
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  xml::Document doc("Seed");
  doc.SetFormatVersion("1.0");
  doc.SetContentVersion("11.8.1");
  xml::Group* root = doc.CreateRoot("DataRoot");
  (void)root;
  std::string text;
  if (doc.SaveBuffer(text, false)) out.push_back(text);
}
