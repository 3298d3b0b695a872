#pragma once

#include "attributes/Issue.h"

#include <memory>
#include <string>

class BaseObject;

// Problems of single objects that have no catalogue of their own (codes
// 5001 to 5011): values that differ from their defaults (for information),
// a profile whose networks are all disabled, through passengers that need
// capacity, an invalid agent filter, avatar set-up errors, a cordon without
// a boundary, a wait space that is too small and an event without effect.
class SimObjectIssue : public Issue {
public:
    enum Code : int {
        CustomValueByObject = 5001,
        CustomValueByAttribute = 5002,
        ReferencesDisabledNetwork = 5003,
        CapacityRequired = 5004,
        InvalidAgentFilter = 5005,
        AvatarNotAtOrigin = 5006,
        CustomAvatarWithPreset = 5007,
        PresetAvatarWithoutName = 5008,
        CordonWithoutBoundary = 5009,
        WaitSpaceTooSmall = 5010,
        EventDoesNothing = 5011,
    };

    // Category 3, no named values.
    explicit SimObjectIssue(int code);
    // Also "SubjectGlobalID"; nothing more for null.
    SimObjectIssue(int code, const BaseObject* object);
    // Also "AttributeName" and "AttributeDisplayName"; nothing more for null.
    SimObjectIssue(int code, const Attribute* attribute);
    ~SimObjectIssue() override;

    // Other codes leave the texts alone.
    void Render(const ContainerHandle& container, CompiledIssue& out) const override;

    // A value as "Custom value: %1" shows it: the names of the objects it
    // references (joined with ", ", "<unknown>" for one the container does
    // not hold), a distribution's own text, "<buffer data>" for a byte
    // buffer, else its display text.
    static std::string FormatValue(const ContainerHandle& container, const AttributeData& value);

    using Ptr = std::shared_ptr<SimObjectIssue>;

    // Category 1; the attribute's names and a copy of its value.
    static Ptr MakeCustomValueByObject(const Attribute* attribute);
    static Ptr MakeCustomValueByAttribute(const Attribute* attribute);
    // Category 2; the network is kept among the references, not shown.
    static Ptr MakeReferencesDisabledNetwork(const px::GlobalID& network);
    // Subject and attribute come from the issue set's context.
    static Ptr MakeCapacityRequired();
    // "ErrorMsg" only when reason is not empty.
    static Ptr MakeInvalidAgentFilter(const std::string& reason);
    // Category 2.
    static Ptr MakeAvatarNotAtOrigin();
    static Ptr MakeCustomAvatarWithPreset();
    static Ptr MakePresetAvatarWithoutName();
    static Ptr MakeCordonWithoutBoundary();
    // Areas in square metres.
    static Ptr MakeWaitSpaceTooSmall(double measuredArea, double minimumArea);
    static Ptr MakeEventDoesNothing();
};
