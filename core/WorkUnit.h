#pragma once

#include <oneapi/tbb/concurrent_vector.h>

#include <functional>
#include <utility>

namespace pxpl {

// One independent piece of work, owned by the run that processes it.
// DoWork() may run on any pool thread, concurrently with other units;
// DoFinish() runs on the calling thread after every unit of the run has done
// its work.
class WorkUnit {
public:
    virtual ~WorkUnit();
    virtual WorkUnit* Clone() const = 0;
    virtual bool HasWork() const = 0;
    virtual void DoWork() = 0;
    virtual bool HasFinish() const = 0;
    virtual void DoFinish() = 0;
};

// Appending is safe from several threads.
using WorkUnitVector = tbb::concurrent_vector<WorkUnit*>;

// A work function and an optional finish function, both without arguments.
class WorkUnit0 : public WorkUnit {
public:
    using Function = std::function<void()>;

    explicit WorkUnit0(Function work, Function finish = {});
    ~WorkUnit0() override;

    WorkUnit* Clone() const override;
    bool HasWork() const override;
    void DoWork() override;
    bool HasFinish() const override;
    void DoFinish() override;

private:
    Function work_;
    Function finish_;
};

// A stored argument passed (as a copy for value types) to both functions.
template <class T>
class WorkUnit1 : public WorkUnit {
public:
    using Function = std::function<void(T)>;

    WorkUnit1(T arg, Function work, Function finish = {})
        : arg_(std::forward<T>(arg)), work_(std::move(work)), finish_(std::move(finish)) {}

    WorkUnit* Clone() const override { return new WorkUnit1(*this); }
    bool HasWork() const override { return static_cast<bool>(work_); }
    void DoWork() override {
        if (work_) work_(arg_);
    }
    bool HasFinish() const override { return static_cast<bool>(finish_); }
    void DoFinish() override {
        if (finish_) finish_(arg_);
    }

private:
    WorkUnit1(const WorkUnit1&) = default;

    T arg_;
    Function work_;
    Function finish_;
};

// Two stored arguments passed to both functions.
template <class T1, class T2>
class WorkUnit2 : public WorkUnit {
public:
    using Function = std::function<void(T1, T2)>;

    WorkUnit2(T1 arg1, T2 arg2, Function work, Function finish = {})
        : arg1_(std::forward<T1>(arg1)),
          arg2_(std::forward<T2>(arg2)),
          work_(std::move(work)),
          finish_(std::move(finish)) {}

    WorkUnit* Clone() const override { return new WorkUnit2(*this); }
    bool HasWork() const override { return static_cast<bool>(work_); }
    void DoWork() override {
        if (work_) work_(arg1_, arg2_);
    }
    bool HasFinish() const override { return static_cast<bool>(finish_); }
    void DoFinish() override {
        if (finish_) finish_(arg1_, arg2_);
    }

private:
    WorkUnit2(const WorkUnit2&) = default;

    T1 arg1_;
    T2 arg2_;
    Function work_;
    Function finish_;
};

// Calls its functions without asking: an empty function raises
// std::bad_function_call.
class WorkUnitLambda : public WorkUnit {
public:
    using Function = std::function<void()>;

    explicit WorkUnitLambda(Function work, Function finish = {});
    ~WorkUnitLambda() override;

    WorkUnit* Clone() const override;
    bool HasWork() const override;
    void DoWork() override;
    bool HasFinish() const override;
    void DoFinish() override;

private:
    Function work_;
    Function finish_;
};

}  // namespace pxpl
