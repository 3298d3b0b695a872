#pragma once

#include "core/GlobalID.h"
#include "core/LocaleId.h"
#include "math/Vec3d.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Tri3d;

namespace xml {
class Group;
}

// The figures drawn for agents. An avatar mesh stands for an agent 1.75
// high; every height-dependent quantity is scaled by height / 1.75.

// One triangle of an avatar frame: three corner positions, then the unit
// normals of the same corners.
struct AvatarTriangle {
    std::array<Vec3d, 3> positions{};
    std::array<Vec3d, 3> normals{};

    // All zero.
    AvatarTriangle() = default;
    AvatarTriangle(const Vec3d& p0, const Vec3d& p1, const Vec3d& p2, const Vec3d& n0, const Vec3d& n1,
                   const Vec3d& n2);
    // The corners, each with the triangle's unit normal (zero for a
    // degenerate triangle).
    explicit AvatarTriangle(const Tri3d& triangle);

    // All six vectors exactly; NaN is a difference.
    bool operator==(const AvatarTriangle& other) const;
    // Each position and normal within distance tolerance of its counterpart.
    bool IsEqual(const AvatarTriangle& other, double tolerance) const;
};

// One pose: a list of triangles.
using AvatarMesh = std::vector<AvatarTriangle>;

// A name and a description in one locale.
struct AvatarLocaleStrings {
    std::string name;
    std::string description;

    // Both texts from the elements "Name" and "Description"; false, storing
    // nothing, when the group is null or lacks either.
    bool ReadXml(const xml::Group* group);
    // "Name", then "Description"; false for a null group.
    bool WriteXml(xml::Group* group) const;

    bool operator==(const AvatarLocaleStrings&) const = default;
};

// Walk-cycle arithmetic. H is the agent's height, v its speed, L the
// distance one walk cycle covers for the reference figure, T its duration.
double ComputeHeightScale(double height);
double ComputeHalfCycleDistance(double height, double cycleDistance);
// The speed at which the cycle plays at its own rate.
double ComputeNaturalWalkSpeed(double height, double cycleDistance, double cycleTime);
// 1 at or above the natural speed; below it the speed's share of it, never
// below 0.2.
double ComputeStrideFactor(double speed, double height, double cycleDistance, double cycleTime);
double ComputeHalfStrideLength(double speed, double height, double cycleDistance, double cycleTime);
// The figure stretched to the height below the threshold height, the part
// above it moved up unstretched; a point at the threshold is stretched.
Vec3d ScaleAvatarPointToHeight(const Vec3d& point, double thresholdHeight, double height);

// Whether a recorded movement state stands (0, 3 and 4) rather than walks.
bool IsStandingMovementState(std::int32_t state);

// The ids of the two built-in avatars: the default one and the simple one.
const px::GlobalID& GetDefaultAvatarGlobalID();
const px::GlobalID& GetSimpleAvatarGlobalID();

namespace px {

// One level of detail of an avatar: its walk and idle cycles and its
// standing pose.
class Walker {
public:
    double neckHeight = 0.0;         // "NeckHeight"
    double walkCycleDistance = 0.0;  // "WalkCycleDistance"
    double walkCycleTime = 0.0;      // "WalkCycleTime", seconds
    std::vector<AvatarMesh> walkFrames;  // "WalkFrames"
    double idleCycleTime = 0.0;      // "IdleCycleTime", seconds
    std::vector<AvatarMesh> idleFrames;  // "IdleFrames"
    AvatarMesh standFrame;           // "StandFrame"

    // The walk-cycle arithmetic with this walker's cycle.
    double GetStrideFactor(double speed, double height) const;
    double GetHalfStrideLength(double speed, double height) const;

    // Every number and every triangle exactly; NaN is a difference.
    bool operator==(const Walker& other) const;
    // The four times and distances within tolerance, the same frame and
    // triangle counts, every vector within distance tolerance.
    bool IsEqual(const Walker& other, double tolerance) const;
};

// An avatar definition: its identity, localized texts and walkers by level
// of detail (0 low, 1 high).
class Avatar {
public:
    using LocaleStrings = std::map<LocaleId, AvatarLocaleStrings>;
    using Walkers = std::map<std::int32_t, std::shared_ptr<Walker>>;

    Avatar();
    ~Avatar();

    const GlobalID& GetID() const { return id_; }
    void SetID(const GlobalID& id) { id_ = id; }
    const GlobalID& GetActorGlobalID() const { return actorId_; }
    void SetActorGlobalID(const GlobalID& id) { actorId_ = id; }
    const LocaleId& GetDefaultLocale() const { return defaultLocale_; }
    void SetDefaultLocale(const LocaleId& locale) { defaultLocale_ = locale; }
    const LocaleStrings& GetLocaleStrings() const { return localeStrings_; }
    const Walkers& GetWalkers() const { return walkers_; }

    // The text of the locale, else of the default locale, else a shared
    // empty text.
    const std::string& GetName(const LocaleId& locale) const;
    const std::string& GetDescription(const LocaleId& locale) const;
    // The name in en_US only: empty when that locale has none.
    std::string GetEnglishName() const;
    // Stores the text, adding the locale (other text empty) when new.
    void SetName(const std::string& name, const LocaleId& locale);
    void SetDescription(const std::string& description, const LocaleId& locale);
    void SetLocaleStrings(const LocaleId& locale, const AvatarLocaleStrings& strings);

    bool HasWalker(std::int32_t level) const;
    // The stored walker, or a shared empty one.
    const std::shared_ptr<Walker>& GetWalker(std::int32_t level) const;
    // Stores the walker for the level; a null walker removes the level.
    void SetWalker(std::int32_t level, std::shared_ptr<Walker> walker);

    // Same ids, same texts, and the very same walker objects per level.
    bool operator==(const Avatar& other) const;
    // Same ids and texts, same levels, walkers equal within tolerance.
    bool IsEqual(const Avatar& other, double tolerance) const;

private:
    const AvatarLocaleStrings* FindStrings(const LocaleId& locale) const;

    GlobalID id_;
    GlobalID actorId_;
    LocaleId defaultLocale_;
    LocaleStrings localeStrings_;
    Walkers walkers_;
};

}  // namespace px
