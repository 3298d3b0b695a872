#include "core/WorkUnit.h"

namespace pxpl {

WorkUnit::~WorkUnit() = default;

WorkUnit0::WorkUnit0(Function work, Function finish) : work_(std::move(work)), finish_(std::move(finish)) {}

WorkUnit0::~WorkUnit0() = default;

WorkUnit* WorkUnit0::Clone() const { return new WorkUnit0(work_, finish_); }

bool WorkUnit0::HasWork() const { return static_cast<bool>(work_); }

void WorkUnit0::DoWork() {
    if (work_) work_();
}

bool WorkUnit0::HasFinish() const { return static_cast<bool>(finish_); }

void WorkUnit0::DoFinish() {
    if (finish_) finish_();
}

WorkUnitLambda::WorkUnitLambda(Function work, Function finish)
    : work_(std::move(work)), finish_(std::move(finish)) {}

WorkUnitLambda::~WorkUnitLambda() = default;

WorkUnit* WorkUnitLambda::Clone() const { return new WorkUnitLambda(work_, finish_); }

bool WorkUnitLambda::HasWork() const { return static_cast<bool>(work_); }

void WorkUnitLambda::DoWork() { work_(); }

bool WorkUnitLambda::HasFinish() const { return static_cast<bool>(finish_); }

void WorkUnitLambda::DoFinish() { finish_(); }

}  // namespace pxpl
