#pragma once

#include <memory>

#include "resultdb/DatabaseRevision.h"

namespace resultdb {

class FrameData;

// Row of "Frames": the agent records of one frame, compressed by the lossy
// codec when bound. Always holds a frame.
class FrameDataRevision : public DatabaseRevision {
public:
    FrameDataRevision();
    // Takes the frame; a null frame is replaced by an empty one.
    explicit FrameDataRevision(std::unique_ptr<FrameData> frame);
    ~FrameDataRevision() override;

    std::string GetName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) const override;
    // Frame number, the blob (copied; NULL for a frame without agents) and
    // its content size (-1 for a frame without agents).
    void BindParameters(StatementList& statements) const override;
    void Write(OutputByteStream& stream) const override;
    void Read(InputByteStream& stream) override;
    bool IsMergeable() const override;
    // The other row's record count when both hold the same frame number,
    // else -1; the other row keeps its records.
    std::int32_t Merge(DatabaseRevision& other) override;
    FrameDataRevision* AsFrameDataRevision() override;
    const FrameDataRevision* AsFrameDataRevision() const override;

    const FrameData& GetFrame() const { return *frame_; }
    FrameData& GetFrame() { return *frame_; }

private:
    std::unique_ptr<FrameData> frame_;
};

// Creates table "Frames"; the result of the execution.
bool CreateFramesTable(db::Connection& connection);

}  // namespace resultdb
