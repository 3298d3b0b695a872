#include "model/ObjectDBMsgs.h"

#include "attributes/AttributeData.h"
#include "model/SimObject.h"

ObjectChangeMsg::ObjectChangeMsg() = default;

ObjectChangeMsg::ObjectChangeMsg(SimObject* changed) : object(changed) {}

ObjectChangeMsg::~ObjectChangeMsg() = default;

ObjectGeometryChangeMsg::ObjectGeometryChangeMsg() = default;

ObjectGeometryChangeMsg::ObjectGeometryChangeMsg(SimObject* changed, std::shared_ptr<Body> previous)
    : object(changed), previousBody(std::move(previous)) {}

ObjectGeometryChangeMsg::~ObjectGeometryChangeMsg() = default;

ObjectAttributeChangeMsg::ObjectAttributeChangeMsg() = default;

ObjectAttributeChangeMsg::ObjectAttributeChangeMsg(SimObject* changed, const Attribute* changedAttribute,
                                                   std::unique_ptr<AttributeData> old)
    : object(changed), attribute(changedAttribute), oldValue(std::move(old)) {}

ObjectAttributeChangeMsg::~ObjectAttributeChangeMsg() = default;

std::int32_t ObjectAttributeChangeMsg::GetType() const {
    return object != nullptr ? S_TypeForObjectID(object->GetID()) : ObjectDBMsgEnums::ObjectAttributeChangeMsgBase;
}

std::int32_t ObjectAttributeChangeMsg::S_TypeForObjectID(int id) {
    // Unsigned arithmetic wraps instead of overflowing.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(id) +
                                     static_cast<std::uint32_t>(ObjectDBMsgEnums::ObjectAttributeChangeMsgBase));
}
