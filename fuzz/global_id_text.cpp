// GlobalID texts (object identities in project files and results): any text
// gives an id, and the id's own text gives it back.

#include "fuzz/FuzzTarget.h"

#include "core/GlobalID.h"

PX_FUZZ_TARGET(data, size)
{
  const px::GlobalID id = px::GlobalID::S_FromString(px::fuzz::AsText(data, size));
  px::fuzz::Require(px::GlobalID::S_FromString(id.ToString()) == id, "an id's text reads back as the id");
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  out.push_back(px::GlobalID::S_FromString("0123456789abcdef0123456789abcdef").ToString());
  out.push_back(px::GlobalID().ToString());
  out.push_back("{" + px::GlobalID::S_FromString("fedcba98-7654-3210-fedc-ba9876543210").ToString() + "}");
}
