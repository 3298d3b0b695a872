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

SimObjectMsgDelegate::~SimObjectMsgDelegate() { SimObjectMsgDelegate::Disconnect(); }

void SimObjectMsgDelegate::Connect(int objectID, MsgManager* bus, Handler handler) {
    // Leave first: the bus finds a delegate under the type it was added with,
    // and leaving resets the id.
    Disconnect();
    SetCallback(std::move(handler));
    if (objectID < 0) return;
    objectID_ = objectID;
    MsgDelegateBase::Connect(bus);
    if (!IsConnected()) objectID_ = -1;
}

void SimObjectMsgDelegate::Disconnect() {
    MsgDelegate::Disconnect();
    objectID_ = -1;
}

std::int32_t SimObjectMsgDelegate::GetType() const { return ObjectAttributeChangeMsg::S_TypeForObjectID(objectID_); }
