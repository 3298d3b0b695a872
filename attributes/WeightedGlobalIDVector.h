#pragma once

#include "core/GlobalID.h"

#include <utility>
#include <vector>

class EnumStringTable;

namespace xml {
class Group;
}

// Objects with one weight each and a weighting type that decides how the
// weights behave: none, equal shares kept up to date, set by hand, or
// chances starting at 100 each. The two lists normally have one length;
// the operations that take them separately restore that (MatchWeights),
// except the constructor from separate lists and SetEntry.
class WeightedGlobalIDVector {
public:
    enum WeightingType : int {
        WeightedNone = 0,
        WeightedChoiceFlat = 1,
        WeightedChoiceAuto = 2,
        WeightedChoiceManual = 3,
        WeightedChanceAuto = 4,
        WeightedChanceManual = 5,
    };
    using Entry = std::pair<px::GlobalID, double>;

    // Weights below this fail HasValidWeights.
    static constexpr double kMinimumWeight = 1e-06;

    explicit WeightedGlobalIDVector(int type = WeightedNone);
    // Copies both lists and normalises, without matching their lengths.
    WeightedGlobalIDVector(int type, const std::vector<px::GlobalID>& ids, const std::vector<double>& weights);
    WeightedGlobalIDVector(int type, const std::vector<Entry>& entries);
    WeightedGlobalIDVector(const WeightedGlobalIDVector&) = default;
    WeightedGlobalIDVector(WeightedGlobalIDVector&&) = default;
    WeightedGlobalIDVector& operator=(const WeightedGlobalIDVector&) = default;
    WeightedGlobalIDVector& operator=(WeightedGlobalIDVector&&) = default;
    virtual ~WeightedGlobalIDVector();

    int GetType() const { return type_; }
    void SetType(int type) { type_ = type; }
    const std::vector<px::GlobalID>& GetGlobalIDs() const { return ids_; }
    const std::vector<double>& GetWeights() const { return weights_; }
    int GetCount() const { return static_cast<int>(ids_.size()); }
    bool IsEmpty() const { return ids_.empty(); }

    // Set the ids, keep the weights of kept positions, add the type's
    // default weight for new ones, normalise.
    void SetGlobalIDs(int type, const std::vector<px::GlobalID>& ids);
    void SetGlobalIDsOnly(const std::vector<px::GlobalID>& ids);
    // As SetGlobalIDsOnly, normalising only when the weights had to change.
    void ReplaceGlobalIDs(const std::vector<px::GlobalID>& ids);
    void SetWeights(const std::vector<double>& weights);
    void Set(int type, const std::vector<px::GlobalID>& ids, const std::vector<double>& weights);
    void Set(const std::vector<px::GlobalID>& ids, const std::vector<double>& weights);
    void SetEntries(int type, const std::vector<Entry>& entries);
    void SetEntries(const std::vector<Entry>& entries);

    void AddGlobalID(const px::GlobalID& id);
    void AddGlobalID(const px::GlobalID& id, double weight);
    // Appends without normalising.
    void AppendEntry(const Entry& entry);
    // Normalises after each id.
    void AddGlobalIDs(const std::vector<px::GlobalID>& ids);
    void AddEntries(const std::vector<Entry>& entries);
    void AddGlobalIDsAndWeights(const std::vector<px::GlobalID>& ids, const std::vector<double>& weights);

    // Nothing unless the lists have one length and index is valid.
    void RemoveAt(int index);
    // One position: RemoveAt. Several: the ids there become null, then every
    // null entry is removed (also ones that were null before).
    void RemovePositions(const std::vector<int>& positions);

    // Outside either list: the null id and the default weight; SetEntry
    // writes only what exists.
    Entry GetEntry(int index) const;
    void SetEntry(int index, const Entry& entry);
    std::vector<Entry> GetEntries() const;

    // Drops weights from the end or appends the type's default weight until
    // the weights match the ids; answers whether anything changed.
    bool MatchWeights();
    void Normalise();
    // Every weight from the type alone.
    void ResetWeights();
    // Type none and empty lists always pass; otherwise every weight must be
    // at least kMinimumWeight (NaN fails).
    bool HasValidWeights() const;
    // Same type and ids; weights within 1e-4.
    bool Equals(const WeightedGlobalIDVector& other) const;

    // The elements "GlobalIDs", "Weights" and "WeightedType" of group.
    bool ReadXml(const xml::Group* group);
    bool WriteXml(xml::Group* group) const;

    // 100 for the chance types, else 0.
    double GetDefaultWeight() const;

    static const EnumStringTable& S_GetTypeTable();

private:
    int type_ = WeightedNone;
    std::vector<px::GlobalID> ids_;
    std::vector<double> weights_;
};
