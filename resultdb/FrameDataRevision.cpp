#include "resultdb/FrameDataRevision.h"

#include "attributes/constants/ResultDbNames.h"
#include "core/DbConnection.h"
#include "core/DbStatement.h"
#include "resultdb/FrameData.h"
#include "resultdb/FrameDataCompressor.h"
#include "resultdb/SqlText.h"

namespace resultdb {

namespace t = table;
namespace c = column;
namespace p = param;

FrameDataRevision::FrameDataRevision() : frame_(std::make_unique<FrameData>()) {}

FrameDataRevision::FrameDataRevision(std::unique_ptr<FrameData> frame)
    : frame_(frame ? std::move(frame) : std::make_unique<FrameData>()) {}

FrameDataRevision::~FrameDataRevision() = default;

std::string FrameDataRevision::GetName() const { return "FrameDataRevision"; }

void FrameDataRevision::PrepareStatements(db::Connection& connection, StatementList& statements) const {
    sql::PrepareOne(connection, statements,
                    sql::InsertText(t::kFrames, {c::kFrameNumber, c::kFrameSizeInBytes, c::kFrameBlob},
                                    {p::kFrameNumber, p::kFrameSizeInBytes, p::kFrameBlob}));
}

void FrameDataRevision::BindParameters(StatementList& statements) const {
    db::Statement* s = sql::FirstStatement(statements);
    if (s == nullptr) return;
    sql::BindInt(*s, p::kFrameNumber, sql::FrameNumberToInt64(frame_->GetFrameNumber()));
    std::int32_t size = -1;
    const Bytes blob = LossyFrameDataCompressor().Compress(*frame_, &size);
    const std::string name(p::kFrameBlob);
    if (blob.empty()) {
        s->BindNull(name);
    } else {
        s->BindBlob(name, blob.data(), static_cast<int>(blob.size()), true);
    }
    sql::BindInt(*s, p::kFrameSizeInBytes, size);
}

void FrameDataRevision::Write(OutputByteStream& stream) const { frame_->WriteToStream(stream); }

void FrameDataRevision::Read(InputByteStream& stream) { frame_->ReadFromStream(stream); }

bool FrameDataRevision::IsMergeable() const { return true; }

std::int32_t FrameDataRevision::Merge(DatabaseRevision& other) {
    FrameDataRevision* part = other.AsFrameDataRevision();
    if (part == nullptr || part->frame_->GetFrameNumber() != frame_->GetFrameNumber()) return -1;
    frame_->Merge(*part->frame_);
    return part->frame_->GetAgentCount();
}

FrameDataRevision* FrameDataRevision::AsFrameDataRevision() { return this; }
const FrameDataRevision* FrameDataRevision::AsFrameDataRevision() const { return this; }

bool CreateFramesTable(db::Connection& connection) {
    return connection.Execute("CREATE TABLE " + std::string(t::kFrames) + " (" + std::string(c::kFrameNumber) +
                              " INTEGER PRIMARY KEY, " + std::string(c::kFrameSizeInBytes) + " INTEGER, " +
                              std::string(c::kFrameBlob) + " BLOB);");
}

}  // namespace resultdb
