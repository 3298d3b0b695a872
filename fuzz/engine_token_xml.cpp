// Tokens read from any document's root group: the read never fails, and a
// token written and read again keeps its id and name.

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzXml.h"

#include "engine/agents/Token.h"

#include <string>

PX_FUZZ_TARGET(data, size)
{
  xml::Document doc;
  const xml::Group* root = px::fuzz::LoadRoot(doc, px::fuzz::AsText(data, size));
  if (root == nullptr) return 0;
  Token token(3, "before");
  px::fuzz::Require(token.ReadXml(root), "a token read answers true");

  xml::Group group("Token");
  px::fuzz::Require(token.WriteXml(&group), "a token writes");
  Token back;
  back.ReadXml(&group);
  px::fuzz::Require(back.GetID() == token.GetID(), "a token's id reads back");
  px::fuzz::Require(back.GetName() == token.GetName(), "a token's name reads back");
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  for (const Token& token : {Token(12, "Fast lane"), Token(), Token(-7, " padded ")}) {
    out.push_back(px::fuzz::SavedDocument([&](xml::Group& root) { token.WriteXml(&root); }));
  }
}
