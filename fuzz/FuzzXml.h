#pragma once

// Shared steps of the targets whose reader takes an XML group: the input is
// read as a document (without raising), and seeds are documents saved by the
// project's own writer.

#include "core/XmlDocument.h"

#include <string>
#include <string_view>

namespace px::fuzz {

// The input's root group, or null when the text is not a document.
inline const xml::Group* LoadRoot(xml::Document& doc, std::string_view text)
{
  if (!doc.LoadBuffer(std::string(text), false)) return nullptr;
  return doc.GetRoot();
}

// A document whose root "DataRoot" the writer fills, saved as a file would be.
template <class Write>
std::string SavedDocument(Write&& write)
{
  xml::Document doc("Seed");
  doc.SetContentVersion("11.8.1");
  write(*doc.CreateRoot("DataRoot"));
  std::string text;
  doc.SaveBuffer(text, false);
  return text;
}

} // namespace px::fuzz
