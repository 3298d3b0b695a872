// The action type read from any group of a document: never raises, answers a
// listed number or -1, and an action of that type written and read again
// keeps it.

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzXml.h"

#include "model/actions/AgentAction.h"
#include "model/actions/EmptyAction.h"

#include <memory>

PX_FUZZ_TARGET(data, size)
{
  xml::Document doc;
  const xml::Group* root = px::fuzz::LoadRoot(doc, px::fuzz::AsText(data, size));
  if (root == nullptr) return 0;
  px::fuzz::ForEachGroup(*root, [](const xml::Group& group) {
    const int type = AgentAction::S_ReadActionType(&group);
    px::fuzz::Require(type >= -1 && type <= AgentAction::ActionExit, "the type read is listed or -1");
    if (type != AgentAction::ActionNone) return;
    EmptyAction action;
    px::fuzz::Require(action.ReadXml(&group), "an empty action reads any group");
    xml::Group written("Action");
    px::fuzz::Require(action.WriteXml(&written), "an empty action writes");
    px::fuzz::Require(written.GetChildCount() == 1, "an empty action writes its type alone");
    px::fuzz::Require(AgentAction::S_ReadActionType(&written) == AgentAction::ActionNone,
                      "an empty action's type reads back");
  });
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  out.push_back(px::fuzz::SavedDocument([](xml::Group& root) { EmptyAction().WriteXml(root.AddGroup("Action")); }));
  out.push_back(px::fuzz::SavedDocument([](xml::Group& root) {
    xml::Group* group = root.AddGroup("Action");
    group->AddElement(std::make_unique<xml::Element>("ActionType", " ActionExit "));
  }));
}
