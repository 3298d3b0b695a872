// The reader of an avatar's localized texts, fed every group of an XML
// document. A group that reads must write the same two texts back, and a
// group that does not read must leave the texts as they were.

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzXml.h"

#include "geometry/Avatar.h"
#include "core/XmlDocument.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using px::fuzz::Require;

void ReadGroups(const xml::Group& group, int depth) {
    AvatarLocaleStrings strings{"kept name", "kept description"};
    if (strings.ReadXml(&group)) {
        xml::Group written("Locale");
        Require(strings.WriteXml(&written), "locale texts write");
        AvatarLocaleStrings again;
        Require(again.ReadXml(&written) && again == strings, "written locale texts read back");

        px::Avatar avatar;
        avatar.SetDefaultLocale(kEnglishUnitedStates);
        avatar.SetLocaleStrings(kEnglishUnitedStates, strings);
        Require(avatar.GetName(LocaleId(2, 4)) == strings.name && avatar.GetEnglishName() == strings.name,
                "the default locale's name stands in");
        Require(avatar.GetDescription(LocaleId(9, 9)) == strings.description, "so does its description");
    } else {
        Require(strings == AvatarLocaleStrings{"kept name", "kept description"}, "a failed read stores nothing");
    }
    if (depth > 8) return;
    std::vector<xml::Group*> children;
    group.GetGroups(children);
    for (const xml::Group* child : children) ReadGroups(*child, depth + 1);
}

}  // namespace

PX_FUZZ_TARGET(data, size)
{
  xml::Document doc;
  if (const xml::Group* root = px::fuzz::LoadRoot(doc, px::fuzz::AsText(data, size))) ReadGroups(*root, 0);
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  out.push_back(px::fuzz::SavedDocument([](xml::Group& root) {
    xml::Group* locales = root.AddGroup("LocaleStrings");
    AvatarLocaleStrings{"Default", "A generic avatar used when no avatar is explicitly specified."}.WriteXml(
        locales->AddGroup("en_US"));
    AvatarLocaleStrings{"\xe9\xbb\x98\xe8\xae\xa4", ""}.WriteXml(locales->AddGroup("zh_CN"));
    xml::Group* partial = locales->AddGroup("en_GB");
    partial->AddElement(std::make_unique<xml::Element>("Name", std::string("Only a name")));
  }));
}
