#pragma once

#include "core/MsgManager.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The messages of an object store, sent on its own bus. Each is built for
// one delivery and destroyed after it: a delegate copies what it keeps. The
// objects they point to are not theirs; the old values are.

class Attribute;
class AttributeData;
class Body;
class SimObject;

struct ObjectDBMsgEnums {
    enum MsgType : std::int32_t {
        // Sent by the crowd of a run (engine/crowd/AgentMsgs.h).
        AgentAddMsgType = 1,
        AgentRemoveMsgType = 2,
        ObjectAddMsgType = 3,
        ObjectPreRemoveMsgType = 4,
        ObjectRemoveMsgType = 5,
        ObjectChangeMsgType = 6,
        ObjectNameChangeMsgType = 7,
        ObjectGeometryChangeMsgType = 8,
        ObjectDBClearMsgType = 9,
        // Plus the object's id.
        ObjectAttributeChangeMsgBase = 12,
    };
};

// Objects added, about to be removed (still found) and removed (no longer
// found, not yet deleted).
struct ObjectAddMsg : Msg {
    ObjectAddMsg() = default;
    explicit ObjectAddMsg(std::vector<SimObject*> list) : objects(std::move(list)) {}
    std::int32_t GetType() const override { return ObjectDBMsgEnums::ObjectAddMsgType; }
    std::vector<SimObject*> objects;
};

struct ObjectPreRemoveMsg : Msg {
    ObjectPreRemoveMsg() = default;
    explicit ObjectPreRemoveMsg(std::vector<SimObject*> list) : objects(std::move(list)) {}
    std::int32_t GetType() const override { return ObjectDBMsgEnums::ObjectPreRemoveMsgType; }
    std::vector<SimObject*> objects;
};

struct ObjectRemoveMsg : Msg {
    ObjectRemoveMsg() = default;
    explicit ObjectRemoveMsg(std::vector<SimObject*> list) : objects(std::move(list)) {}
    std::int32_t GetType() const override { return ObjectDBMsgEnums::ObjectRemoveMsgType; }
    std::vector<SimObject*> objects;
};

// Any change of one object: an attribute (with its old value), its geometry
// (with the previous body) or its name (with the old name).
struct ObjectChangeMsg : Msg {
    ObjectChangeMsg();
    explicit ObjectChangeMsg(SimObject* changed);
    ~ObjectChangeMsg() override;
    std::int32_t GetType() const override { return ObjectDBMsgEnums::ObjectChangeMsgType; }

    SimObject* object = nullptr;
    const Attribute* attribute = nullptr;
    std::unique_ptr<AttributeData> oldValue;
    std::shared_ptr<Body> previousBody;
    std::optional<std::string> oldName;
};

struct ObjectNameChangeMsg : Msg {
    ObjectNameChangeMsg() = default;
    ObjectNameChangeMsg(SimObject* changed, std::string name) : object(changed), oldName(std::move(name)) {}
    std::int32_t GetType() const override { return ObjectDBMsgEnums::ObjectNameChangeMsgType; }
    SimObject* object = nullptr;
    std::string oldName;
};

struct ObjectGeometryChangeMsg : Msg {
    ObjectGeometryChangeMsg();
    ObjectGeometryChangeMsg(SimObject* changed, std::shared_ptr<Body> previous);
    ~ObjectGeometryChangeMsg() override;
    std::int32_t GetType() const override { return ObjectDBMsgEnums::ObjectGeometryChangeMsgType; }
    SimObject* object = nullptr;
    std::shared_ptr<Body> previousBody;
};

struct ObjectDBClearMsg : Msg {
    std::int32_t GetType() const override { return ObjectDBMsgEnums::ObjectDBClearMsgType; }
};

// Typed 12 + the object's id, so a delegate registered under that number
// hears the attribute changes of that one object; 12 without an object.
struct ObjectAttributeChangeMsg : Msg {
    ObjectAttributeChangeMsg();
    ObjectAttributeChangeMsg(SimObject* changed, const Attribute* changedAttribute,
                             std::unique_ptr<AttributeData> old);
    ~ObjectAttributeChangeMsg() override;
    std::int32_t GetType() const override;

    // 12 + id, wrapping past the int range (ids up to 2147483647 come from
    // files), so every id keeps a number of its own that no fixed message
    // type (1 to 11) shares.
    static std::int32_t S_TypeForObjectID(int id);

    SimObject* object = nullptr;
    const Attribute* attribute = nullptr;
    std::unique_ptr<AttributeData> oldValue;
};

// A delegate for the attribute changes of one object: registered under
// 12 + the object's id, so it hears that object only. The id is -1 while
// disconnected.
class SimObjectMsgDelegate : public MsgDelegate<ObjectAttributeChangeMsg> {
public:
    SimObjectMsgDelegate() = default;
    ~SimObjectMsgDelegate() override;

    // Leaves any previous bus, then follows objectID's changes on bus with
    // handler. A negative id names no object (its number would be another
    // message's type), so the delegate stays disconnected.
    void Connect(int objectID, MsgManager* bus, Handler handler);
    void Disconnect() override;
    std::int32_t GetType() const override;

    int GetObjectID() const { return objectID_; }

private:
    int objectID_ = -1;
};
