#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace geometry {

class DrawingGeometry;

// A set of disjoint closed int intervals kept in ascending order: inserting
// merges with touching neighbours, removing splits. The stale marks of the
// drawing's per-entry caches.
class IntervalSet {
public:
    using Interval = std::pair<int, int>;  // [first, second], closed

    bool IsEmpty() const { return intervals_.empty(); }
    void Clear() { intervals_.clear(); }
    // [lo, hi]; nothing when hi < lo.
    void Insert(int lo, int hi);
    void Insert(int index) { Insert(index, index); }
    void Remove(int lo, int hi);
    void Remove(int index) { Remove(index, index); }
    bool Contains(int index) const;
    const std::vector<Interval>& GetIntervals() const { return intervals_; }
    // Every member, ascending.
    std::vector<int> GetIndices() const;

    bool operator==(const IntervalSet&) const = default;

private:
    std::vector<Interval> intervals_;
};

// One value per point or shape of a drawing, each computed on first use and
// marked stale on its own. values is null until first filled and then holds
// one entry per point or shape; it is shared with clones until one side
// writes (every write detaches a shared vector first). invalid is never
// shared.
template <class T>
class DrawingPerCacheBase {
public:
    IntervalSet invalid;
    std::shared_ptr<std::vector<T>> values;

    virtual int GetCount(const DrawingGeometry& drawing) const = 0;

protected:
    DrawingPerCacheBase() = default;
    DrawingPerCacheBase(const DrawingPerCacheBase&) = default;
    DrawingPerCacheBase& operator=(const DrawingPerCacheBase&) = default;
    ~DrawingPerCacheBase() = default;
};

template <class T>
class DrawingPerCache : public DrawingPerCacheBase<T> {
public:
    virtual T Compute(const DrawingGeometry& drawing, int index) const = 0;

    // The entry brought up to date; an index outside [0, count) raises
    // std::out_of_range and changes nothing.
    const T& Get(const DrawingGeometry& drawing, int index) const;
    void UpdateAll(const DrawingGeometry& drawing) const;
    const std::vector<T>& GetAll(const DrawingGeometry& drawing) const;
    std::vector<T>& GetAllMutable(const DrawingGeometry& drawing);
    void Invalidate(int index);
    void Invalidate(const std::vector<int>& indices);
    // Stale default entries at the end.
    void Append();
    void Append(int count);
    // Later entries and their stale marks move down.
    void EraseEntry(int index);
    // indices in descending order without repeats.
    void EraseEntries(std::vector<int> indices);
    void Clear();

protected:
    DrawingPerCache() = default;
    DrawingPerCache(const DrawingPerCache&) = default;
    DrawingPerCache& operator=(const DrawingPerCache&) = default;
    ~DrawingPerCache() = default;

private:
    // Reads fill the cache: the drawing's caches are its derived state.
    DrawingPerCache& Self() const { return const_cast<DrawingPerCache&>(*this); }
    void Detach();
};

template <class T>
class DrawingPerShapeCache : public DrawingPerCache<T> {
public:
    int GetCount(const DrawingGeometry& drawing) const override;
};

template <class T>
class DrawingPerPointCache : public DrawingPerCache<T> {
public:
    int GetCount(const DrawingGeometry& drawing) const override;
};

// One record for the whole drawing, built on first use and dropped as a
// whole; clones share it until one side writes.
template <class T>
class DrawingCache {
public:
    using Callback = std::function<bool()>;

    std::shared_ptr<T> data;

    // The record, made and installed before Update fills it, so whatever a
    // cancelled Update left stays until Reset.
    const T* Get(const DrawingGeometry& drawing, Callback cancel = Callback()) const {
        if (!data) {
            auto record = std::make_shared<T>();
            const_cast<DrawingCache&>(*this).data = record;
            Update(drawing, *record, std::move(cancel));
        }
        return data.get();
    }
    T* GetMutable(const DrawingGeometry& drawing) {
        if (data && data.use_count() > 1) data = std::make_shared<T>(*data);
        if (!data) Get(drawing);
        return data.get();
    }
    void Reset() { data.reset(); }

protected:
    // Specialised for each record type.
    void Update(const DrawingGeometry& drawing, T& out, Callback cancel) const;
};

}  // namespace geometry
