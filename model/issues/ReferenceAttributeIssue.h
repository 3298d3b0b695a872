#pragma once

#include "attributes/AttributeIssue.h"

#include <memory>
#include <string>
#include <vector>

class BaseObject;

// Problems of attribute values that refer to other objects or carry agent
// logic (codes 6010 to 6034), rendered in "ctxAttributeIssue". Other codes
// render as attribute issues. Issues keep GlobalIDs; names are looked up
// when an issue is rendered.
class ReferenceAttributeIssue : public AttributeIssue {
public:
    enum Code : int {
        CircularReference = 6010,
        UnknownReferences = 6011,
        WrongTypeReferences = 6012,
        UnusableCollections = 6013,
        DisabledReferences = 6014,
        NoUsableObjects = 6015,
        ZeroWeights = 6016,
        WeightsAffectedByDisabled = 6017,
        DisabledTest = 6018,
        TimeVaryingTest = 6019,
        ChanceTest = 6020,
        DisabledAction = 6021,
        ChoiceWithDisabledAction = 6022,
        ChoiceZeroChanceEntries = 6023,
        ChoiceAllZeroChance = 6024,
        DiscontinuousRoute = 6025,
        ActionDoesNothing = 6026,
        ReferencesNoEffectAction = 6027,
        DisabledTrigger = 6028,
        ImpossibleTrigger = 6029,
        DisabledTally = 6030,
        ReadOnlyTally = 6031,
        EmptySchedule = 6032,
        NegativeScheduleInterval = 6033,
        OverlappingScheduleIntervals = 6034,
    };

    explicit ReferenceAttributeIssue(int code);
    // Also SetAttribute.
    ReferenceAttributeIssue(int code, const Attribute* attribute);
    ~ReferenceAttributeIssue() override;

    void Render(const ContainerHandle& container, CompiledIssue& out) const override;
    // The attribute issue's own texts, then, for 6012 to 6015, the
    // attribute's own title and description of that problem (stored only
    // when not empty).
    void SetAttributeTexts(const Attribute* attribute) override;

    // "A -> (B -> C -> B)": the entry that closes the cycle opens the
    // bracket; names through the container ("<unknown>" when not found).
    static std::string FormatCircularPath(const std::vector<px::GlobalID>& path, const ContainerHandle& container);

    using Ptr = std::shared_ptr<ReferenceAttributeIssue>;

    // Category 3 unless said otherwise.
    static Ptr MakeCircularReference(const std::vector<px::GlobalID>& path, const BaseObject* target);
    static Ptr MakeUnknownReferences(int count);
    static Ptr MakeWrongTypeReferences(const std::vector<px::GlobalID>& ids);
    // The reference check gives category 2 when other references stay usable.
    static Ptr MakeUnusableCollections(const std::vector<px::GlobalID>& ids, int category = CategoryError);
    static Ptr MakeDisabledReferences(const std::vector<px::GlobalID>& ids);
    static Ptr MakeNoUsableObjects();
    static Ptr MakeZeroWeights(const std::vector<px::GlobalID>& ids);
    // Category 2.
    static Ptr MakeWeightsAffectedByDisabled(const std::vector<px::GlobalID>& ids);
    static Ptr MakeDisabledTest(const px::GlobalID& id);
    static Ptr MakeTimeVaryingTest();
    static Ptr MakeChanceTest();
    // Category 2.
    static Ptr MakeDisabledAction(const px::GlobalID& id);
    static Ptr MakeChoiceWithDisabledAction();
    // Category 2.
    static Ptr MakeChoiceZeroChanceEntries();
    static Ptr MakeChoiceAllZeroChance();
    static Ptr MakeDiscontinuousRoute(const px::GlobalID& from, const px::GlobalID& to);
    // Category 2.
    static Ptr MakeActionDoesNothing();
    // Category 2.
    static Ptr MakeReferencesNoEffectAction();
    static Ptr MakeDisabledTrigger(const px::GlobalID& id);
    static Ptr MakeImpossibleTrigger();
    static Ptr MakeDisabledTally(const px::GlobalID& id);
    static Ptr MakeReadOnlyTally(const px::GlobalID& id);
    static Ptr MakeEmptySchedule();
    // Rows are 1-based; times in whole seconds.
    static Ptr MakeNegativeScheduleInterval(int row, int seconds);
    static Ptr MakeOverlappingScheduleIntervals(int row1, int seconds1, int row2, int seconds2);
};
