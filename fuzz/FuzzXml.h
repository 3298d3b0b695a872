#pragma once

// Shared steps of the targets whose reader takes an XML group: the input is
// read as a document (without raising), and seeds are documents saved by the
// project's own writer.

#include "core/Exception.h"
#include "core/XmlDocument.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace px::fuzz {

// The input's root group, or null when the text is not a document.
inline const xml::Group* LoadRoot(xml::Document& doc, std::string_view text)
{
  if (!doc.LoadBuffer(std::string(text), false)) return nullptr;
  return doc.GetRoot();
}

// The group and the groups below it, nine levels down at most: deeper
// nesting shows a reader nothing new and would only slow the target.
inline void ForEachGroup(const xml::Group& group, const std::function<void(const xml::Group&)>& read,
                         int depth = 0)
{
  read(group);
  if (depth > 8) return;
  std::vector<xml::Group*> children;
  group.GetGroups(children);
  for (const xml::Group* child : children) ForEachGroup(*child, read, depth + 1);
}

// Each of the first `most` groups below the input's root, read on its own:
// a reader that raises on one group does not keep the others from being read.
inline void ReadFirstGroups(std::string_view text, std::size_t most,
                            const std::function<void(const xml::Group&)>& read)
{
  xml::Document doc;
  const xml::Group* root = LoadRoot(doc, text);
  if (root == nullptr) return;
  std::vector<xml::Group*> groups;
  root->GetGroups(groups);
  if (groups.size() > most) groups.resize(most);
  for (const xml::Group* group : groups) {
    try {
      read(*group);
    } catch (const vq::Exception&) {
    }
  }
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
