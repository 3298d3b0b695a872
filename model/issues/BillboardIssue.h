#pragma once

#include "attributes/Issue.h"

#include <memory>

// A billboard whose text placeholders and tallies do not match (codes 0 and
// 1). The makers give warnings: a billboard still validates with them. The
// issue set stamps the billboard as subject; texts translate in
// "ctxBillboardIssue".
class BillboardIssue : public Issue {
public:
    enum Code : int {
        MoreTalliesThanPlaceholders = 0,
        MorePlaceholdersThanTallies = 1,
    };

    // Category 3, no named values.
    explicit BillboardIssue(int code);
    ~BillboardIssue() override;

    // Title: the subject. Other codes write nothing.
    void Render(const ContainerHandle& container, CompiledIssue& out) const override;

    using Ptr = std::shared_ptr<BillboardIssue>;

    // Category 2.
    static Ptr MakeMoreTalliesThanPlaceholders();
    static Ptr MakeMorePlaceholdersThanTallies();
};
