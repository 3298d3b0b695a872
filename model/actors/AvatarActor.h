#pragma once

#include "model/actors/Actor.h"

#include <memory>

namespace px {
class Avatar;
}

// One appearance of agents (actor type 12): a custom static mesh, or a
// preset naming an avatar of the library, with the neck height and the
// walking and idle cycle values agents animate with.
class AvatarActor : public Actor {
    PX_OBJECT_TABLE(AvatarActor, AvatarActor)

public:
    // Frozen at compile.
    struct AvatarParameters {
        bool custom = false;
        double neckHeight = -1.0;
        double walkingCycleDistance = -1.0;
        double walkingCycleTime = -1.0;
        double idleCycleTime = -1.0;
    };

    AvatarActor(const px::GlobalID& globalId, int id, const std::string& name);
    ~AvatarActor() override;

    std::unique_ptr<SimObject> Clone() const override;
    int GetActorType() const override { return 12; }
    // 5006 (away from the origin) leaves the result; 5008 (a preset without
    // its id) fails it.
    bool Validate(IssueSet& issues) override;
    // A custom avatar compiles to the built-in cycle values.
    bool CompileForSimulation(const Settings* settings) override;
    bool DeleteCompile() override;
    bool IsEditable() const override { return IsCustomNow(); }

    // A new unregistered actor for a library avatar; null for none.
    static std::unique_ptr<AvatarActor> CreateFromAvatar(const std::shared_ptr<px::Avatar>& avatar);
    // The walker's values into the attributes; nothing while compiled.
    void CopyWalkerParameters(const px::Avatar& avatar);
    // Nothing while compiled.
    void SetIsCustom(bool custom);
    bool IsCustom() const;
    double GetIdleCycleTime() const;
    double GetHalfStrideLength(double speed, double height) const;
    const AvatarParameters* GetCompiledParameters() const { return compiled_.get(); }

private:
    bool IsCustomNow() const;
    void WriteDouble(int attributeId, double value);

    std::unique_ptr<AvatarParameters> compiled_;
};
