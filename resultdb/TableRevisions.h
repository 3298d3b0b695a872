#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resultdb/AgentRevisions.h"
#include "resultdb/ByteStream.h"
#include "resultdb/DatabaseRevision.h"

namespace resultdb {

// Row of "Performance": the time one component took over a run of frames.
class PerformanceRevision : public DatabaseRevision {
public:
    PerformanceRevision() = default;
    PerformanceRevision(std::int32_t componentID, std::int32_t firstFrame, std::int32_t lastFrame, double duration,
                        std::int32_t operationCount, bool isThreaded);

    std::string GetName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) const override;
    void BindParameters(StatementList& statements) const override;
    void Write(OutputByteStream& stream) const override;
    void Read(InputByteStream& stream) override;
    static void CreateTable(db::Connection& connection);

    std::int32_t componentID = -1;
    std::int32_t firstFrame = -1;
    std::int32_t lastFrame = -1;
    double duration = 0.0;
    std::int32_t operationCount = -1;
    bool isThreaded = false;
};

// Row of "Population": the crowd at one frame.
class PopulationRevision : public DatabaseRevision {
public:
    PopulationRevision() = default;
    PopulationRevision(std::int32_t frameNumber, std::int32_t populationCount, double averageDensity,
                       double duration);

    std::string GetName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) const override;
    void BindParameters(StatementList& statements) const override;
    void Write(OutputByteStream& stream) const override;
    void Read(InputByteStream& stream) override;
    static void CreateTable(db::Connection& connection);

    std::int32_t frameNumber = -1;
    std::int32_t populationCount = -1;
    double averageDensity = 0.0;
    double duration = 0.0;
};

// One "Population" row as graph and table queries read it.
struct IdValueRecord {
    IdValueRecord() = default;
    IdValueRecord(std::int32_t frame, double time, std::int32_t count, double density)
        : frameNumber(frame), duration(time), populationCount(count), averageDensity(density) {}
    bool operator==(const IdValueRecord&) const = default;

    std::int32_t frameNumber = -1;
    double duration = 0.0;
    std::int32_t populationCount = 0;
    double averageDensity = 0.0;
};

// Row of "ObjectDB": one recorded project object.
class SimObjectDataRevision : public DatabaseRevision {
public:
    SimObjectDataRevision() = default;
    SimObjectDataRevision(std::string globalID, std::int32_t objectID, std::string objectName,
                          std::int32_t objectType, std::int32_t objectSubType);

    std::string GetName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) const override;
    void BindParameters(StatementList& statements) const override;
    void Write(OutputByteStream& stream) const override;
    void Read(InputByteStream& stream) override;
    static void CreateTable(db::Connection& connection);

    std::int32_t objectID = -1;
    std::string globalID;  // the 36-character text form
    std::string objectName;
    std::int32_t objectType = -1;
    std::int32_t objectSubType = -1;
};

// Row of "TimetableAgents". Made before its agent exists (agent id -1); the
// agent's recorder fills in the id when it queues the row.
class TimetableAgentRevision : public AgentRevision {
public:
    TimetableAgentRevision() = default;
    TimetableAgentRevision(std::int32_t creatorID, std::int32_t fromReferenceEventTokenID,
                           std::int32_t toReferenceEventTokenID);
    TimetableAgentRevision(std::int32_t creatorID, std::int32_t agentID, std::int32_t fromReferenceEventTokenID,
                           std::int32_t toReferenceEventTokenID);

    std::string GetName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) const override;
    void BindParameters(StatementList& statements) const override;
    void Write(OutputByteStream& stream) const override;
    void Read(InputByteStream& stream) override;
    static void CreateTable(db::Connection& connection);

    std::int32_t creatorID = -1;
    std::int32_t fromReferenceEventTokenID = -1;
    std::int32_t toReferenceEventTokenID = -1;
};

// Row of "VehicleEvents": one vehicle event of an object.
class VehicleEventRevision : public DatabaseRevision {
public:
    VehicleEventRevision() = default;
    VehicleEventRevision(std::int32_t objectID, std::int32_t firstFrame, std::int32_t lastFrame,
                         std::int32_t populationCount, std::int32_t availableCapacity = -1);

    std::string GetName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) const override;
    void BindParameters(StatementList& statements) const override;
    void Write(OutputByteStream& stream) const override;
    void Read(InputByteStream& stream) override;
    static void CreateTable(db::Connection& connection);

    std::int32_t objectID = -1;
    std::int32_t firstFrame = -1;
    std::int32_t lastFrame = -1;
    std::int32_t populationCount = -1;
    std::int32_t availableCapacity = -1;
};

// Rows of "PXProperties", the key/value table of a results file. The
// property writers each run the begun-bind-execute-end bracket of the one
// statement once; their results are not looked at.
class ProjectPropertiesRevision : public DatabaseRevision {
public:
    std::string GetName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) const override;
    static void CreateTable(db::Connection& connection);

    static void WriteTextProperty(StatementList& statements, const std::string& key, const std::string& text);
    // An empty list stores NULL.
    static void WriteBytesProperty(StatementList& statements, const std::string& key, const Bytes& bytes);
    static void WriteIntProperty(StatementList& statements, const std::string& key, std::int32_t value);
    static void WriteDoubleProperty(StatementList& statements, const std::string& key, double value);

protected:
    ProjectPropertiesRevision() = default;
};

// The run's properties, written when recording begins.
class SimulationStartRevision : public ProjectPropertiesRevision {
public:
    SimulationStartRevision() = default;
    SimulationStartRevision(std::string projectFileName, std::string projectWorkingPath, std::int32_t randomSeed,
                            double frameLength, std::int32_t simulationStartTime, std::int32_t simulationEndTime,
                            std::string pxVersion, std::int32_t frameDataVersion, std::int32_t frameDataVersionMinor,
                            std::string branch);

    std::string GetName() const override;
    // Ends the begun statement, writes the thirteen properties in order and
    // begins the statement again for the caller's execute and end.
    void BindParameters(StatementList& statements) const override;
    // PXVersion first, then the versions and branch, then the rest in order.
    void Write(OutputByteStream& stream) const override;
    void Read(InputByteStream& stream) override;

    std::string projectFileName;
    std::string projectWorkingPath;
    std::int32_t randomSeed = -1;
    double frameLength = 0.0;
    std::int32_t simulationStartTime = 0;
    std::int32_t simulationEndTime = 0;
    Bytes projectData;
    Bytes lockedData;
    std::string pxVersion;
    std::int32_t frameDataVersion = -1;
    std::int32_t frameDataVersionMinor = -1;
    std::string branch;
};

// The last recorded frame, written when recording ends.
class SimulationEndRevision : public ProjectPropertiesRevision {
public:
    SimulationEndRevision() = default;
    explicit SimulationEndRevision(std::int32_t frame) : lastValidFrame(frame) {}

    std::string GetName() const override;
    void BindParameters(StatementList& statements) const override;
    void Write(OutputByteStream& stream) const override;
    void Read(InputByteStream& stream) override;

    std::int32_t lastValidFrame = -1;
};

}  // namespace resultdb
