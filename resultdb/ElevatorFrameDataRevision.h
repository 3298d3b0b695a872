#pragma once

#include <memory>

#include "resultdb/DatabaseRevision.h"

namespace resultdb {

class ElevatorFrameData;

// Row of "ElevatorFrames": the elevator records of one frame. Always holds a
// frame; its records are bound in place, so the row must live until its
// statement has run.
class ElevatorFrameDataRevision : public DatabaseRevision {
public:
    ElevatorFrameDataRevision();
    // Takes the frame; a null frame is replaced by an empty one.
    explicit ElevatorFrameDataRevision(std::unique_ptr<ElevatorFrameData> frame);
    ~ElevatorFrameDataRevision() override;

    std::string GetName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) const override;
    // A frame without records binds NULL as its blob.
    void BindParameters(StatementList& statements) const override;
    void Write(OutputByteStream& stream) const override;
    void Read(InputByteStream& stream) override;
    bool IsMergeable() const override;
    // The other row's record count when both hold the same frame number
    // (neither NaN), else -1; the other row keeps its records.
    std::int32_t Merge(DatabaseRevision& other) override;
    ElevatorFrameDataRevision* AsElevatorFrameDataRevision() override;
    const ElevatorFrameDataRevision* AsElevatorFrameDataRevision() const override;

    static void CreateTable(db::Connection& connection);
    // Copies the frames first..last of schema; false when the copy fails or
    // schema is not a plain identifier (then nothing runs).
    static bool CopyFrameRange(db::Connection& connection, const std::string& schema, int first, int last);

    const ElevatorFrameData& GetFrame() const { return *frame_; }
    ElevatorFrameData& GetFrame() { return *frame_; }

private:
    std::unique_ptr<ElevatorFrameData> frame_;
};

}  // namespace resultdb
