#include "core/BaseObject.h"

#include <gtest/gtest.h>

namespace {

class Named : public BaseObject {
public:
    using BaseObject::BaseObject;
    std::string GetTypeName() const override { return "Named"; }
};

TEST(BaseObject, KeepsIdentityAsGivenAndSurvivesSelfRename) {
    Named object(px::GlobalID(), 7, "Gate A");
    EXPECT_FALSE(object.GetGlobalID().IsValid());  // the null id is kept, not replaced
    EXPECT_EQ(object.GetID(), 7);

    object.SetName(object.GetName());
    EXPECT_EQ(object.GetName(), "Gate A");

    const px::GlobalID id = px::GlobalID::S_FromString("00010203-0405-0607-0809-0a0b0c0d0e0f");
    object.SetGlobalID(id);
    object.SetID(9);
    object.SetName("Gate B");
    EXPECT_EQ(object.GetGlobalID(), id);
    EXPECT_EQ(object.GetID(), 9);
    EXPECT_EQ(object.GetName(), "Gate B");
}

}  // namespace
