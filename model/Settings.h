#pragma once

#include "attributes/AttributeSet.h"
#include "core/MsgManager.h"

#include <cstdint>
#include <memory>
#include <string>

// The options of one open project: where its file lives and where run data
// goes, the simulated time range and frame rate, the random seed, the
// population multiplier, diagnostic switches, the default bookmark, the
// project origin and the state of the transform manipulator. The options are
// attributes (model/attrs/SettingsAttr.h), read, written, validated, compared and
// copied as object attributes are; every change is announced as a
// SettingsChangeMsg on the settings' own bus. Settings is no project object:
// it has no id and no place in the object store. The project makes a new one
// at every reset, so listeners connect to the current one. Main thread only.

namespace xml {
class Group;
}
namespace vq {
class Log;
}

class Attribute;
class AttributeData;
class IssueSet;
class ObjectDB;
class RandomGenerator;
class Settings;
struct Vec3d;

// One option changed; the new value is the attribute's own. Type 1 on the
// settings' bus.
struct SettingsChangeMsg : Msg {
    static constexpr std::int32_t kType = 1;

    SettingsChangeMsg();
    SettingsChangeMsg(Settings* changed, const Attribute* option, std::unique_ptr<AttributeData> old);
    ~SettingsChangeMsg() override;
    std::int32_t GetType() const override { return kType; }

    Settings* settings = nullptr;
    const Attribute* attribute = nullptr;
    std::unique_ptr<AttributeData> previous;
};

class Settings : public MsgManager {
public:
    // Every option at its default; no random generator.
    Settings();
    ~Settings() override;
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // The value check of every option: any value may be stored.
    bool CanChangeAttribute(const Attribute& attribute, const AttributeData& newValue) const;
    // Sends one SettingsChangeMsg, synchronously, with a copy of previous.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& previous);

    // The current value, or the shared empty value for an index that is no
    // option.
    const AttributeData& GetAttributeData(int index) const;
    // Writers go through the attribute, so every change is announced; null
    // for an index that is no option.
    Attribute* GetAttribute(int index);
    const Attribute* GetAttribute(int index) const;
    const AttributeSet& GetAttributes() const { return attributes_; }

    double GetPopulationMultiplier() const;
    // The start of the simulated time range, and its end minus its start
    // (held within the int range).
    int GetStartTimeInSeconds() const;
    int GetDurationInSeconds() const;
    // The range becomes Bounded(start, start + seconds), keeping the start,
    // or Bounded(seconds, seconds + duration), keeping the duration; the end
    // is at least start + 1. Whether the value changed.
    bool SetDurationInSeconds(int seconds);
    bool SetStartTimeInSeconds(int seconds);

    // A new FineRandomGenerator seeded from RandomSeed replaces the held one.
    void CreateRandomGenerator();
    // Empty until CreateRandomGenerator has run.
    const std::shared_ptr<RandomGenerator>& GetRandomGenerator() const { return randomGenerator_; }

    // Every option that does not keep its value on reset back to its
    // default through its write path (each change announced).
    void ResetAttributes();
    // Resets, then takes copies of every option of source (null: none).
    // Taking the copies announces nothing. Always true.
    bool CopyFrom(const Settings* source);

    // Reads the child group "Attributes" of parent (resetting first). False,
    // and nothing changed, without that group.
    bool ReadXml(const xml::Group& parent);
    // A new child group "Attributes" with every saved option.
    bool WriteXml(xml::Group& parent) const;

    // Every validated option against the store, then the working and debug
    // folders (SettingsIssue warnings). The caller gives the context.
    bool Validate(const std::shared_ptr<ObjectDB>& objects, IssueSet& issues) const;
    // False for null; otherwise the same options with equal values, options
    // left out of comparisons excepted.
    bool Equals(const Settings* other) const;

    // Each manipulator option back to its default, in the order anchored, x,
    // y, z.
    void ResetManipulator();
    // Anchored, then the three axes; the result of the last write.
    bool AnchorManipulator(const Vec3d& x, const Vec3d& y, const Vec3d& z);

    // The XML key, or "<none>" (translated) for an index that is no option.
    std::string GetAttributeXmlName(int index) const;

    // "Attribute Count: n", then one line per option in index order.
    void DumpToLog(vq::Log& log) const;
    // The same dump into the file at path (a private log; no console).
    void DumpToFile(const std::string& path) const;

private:
    std::shared_ptr<RandomGenerator> randomGenerator_;
    AttributeSet attributes_;
};
