#include "core/BaseObject.h"

BaseObject::BaseObject(const px::GlobalID& globalId, int id, const std::string& name)
    : id_(id), globalId_(globalId), name_(name) {}

BaseObject::~BaseObject() = default;

void BaseObject::SetID(int id) { id_ = id; }

void BaseObject::SetGlobalID(const px::GlobalID& globalId) { globalId_ = globalId; }

void BaseObject::SetName(const std::string& name) {
    if (&name != &name_) name_ = name;
}
