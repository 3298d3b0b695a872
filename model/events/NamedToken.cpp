#include "model/events/NamedToken.h"

NamedToken::NamedToken(const px::GlobalID& globalId, int id, const std::string& name) : SimObject(globalId, id, name) {}

NamedToken::NamedToken(const std::string& name) : SimObject(px::GlobalID(), -1, name) {}

NamedToken::~NamedToken() = default;

std::unique_ptr<SimObject> NamedToken::Clone() const { return std::make_unique<NamedToken>(px::GlobalID(), -1, ""); }

int NamedToken::GetObjectType() const { return 3; }
