#include "model/ObjectDB.h"
#include "model/events/NamedToken.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::LogCapture;
using modeltest::MakeId;
using modeltest::Store;

TEST(NamedToken, IdentityTypeAndClone) {
    const NamedToken token(MakeId(1), 12, "VIP");
    EXPECT_EQ(token.GetObjectType(), 3);
    EXPECT_EQ(token.GetObjectSubType(), 0);
    EXPECT_EQ(token.GetTypeKey(), "Token");
    EXPECT_EQ(token.GetTypeDisplayName(), "Token");
    EXPECT_NE(token.GetAttribute(SimObjectAttr::ObjectColor::kAttributeID), nullptr);

    const NamedToken byName("Boarded");
    EXPECT_EQ(byName.GetName(), "Boarded");
    EXPECT_EQ(byName.GetID(), -1);
    EXPECT_FALSE(byName.GetGlobalID().IsValid());

    // A clone is a fresh token: nothing of its source until values are copied.
    const std::unique_ptr<SimObject> clone = token.Clone();
    ASSERT_NE(dynamic_cast<NamedToken*>(clone.get()), nullptr);
    EXPECT_EQ(clone->GetName(), "");
    EXPECT_FALSE(clone->GetGlobalID().IsValid());
    EXPECT_EQ(clone->GetID(), -1);
}

TEST(NamedToken, TheStoreKeepsTokensInTheirTableAndRefusesATakenId) {
    Store store;
    auto* first = static_cast<NamedToken*>(store->AddObject(std::make_unique<NamedToken>(MakeId(1), 7, "Paid")));
    EXPECT_EQ(store->GetObject<NamedToken>(7), first);
    EXPECT_EQ(store->GetObject<NamedToken>(std::string("Paid")), first);
    std::vector<int> ids;
    store->GetObjectIDs(3, ids);
    EXPECT_EQ(ids, std::vector<int>{7});

    LogCapture log;
    auto* second = store->AddObject(std::make_unique<NamedToken>(MakeId(2), 7, "Unpaid"));
    EXPECT_EQ(log.Text(),
              "[WARNING] Internal DB: Attempt to add new 3 using existing ID: new=(Unpaid,7), existing=(Paid,7).\n");
    EXPECT_EQ(store->GetObject<NamedToken>(7), first);
    EXPECT_EQ(store->GetObject(7), first);

    // Removing the refused token leaves the first in place.
    store->RemoveObject(second);
    EXPECT_EQ(store->GetObject<NamedToken>(7), first);
    store->RemoveObject(first);
    EXPECT_EQ(store->GetObject<NamedToken>(7), nullptr);
    ids.clear();
    store->GetObjectIDs(3, ids);
    EXPECT_TRUE(ids.empty());
}

}  // namespace
