#include "resultdb/ElevatorFrameDataRevision.h"

#include <cmath>

#include "attributes/constants/ResultDbNames.h"
#include "core/DbConnection.h"
#include "core/DbStatement.h"
#include "resultdb/ElevatorFrameData.h"
#include "resultdb/SqlText.h"

namespace resultdb {

namespace t = table;
namespace c = column;
namespace p = param;

ElevatorFrameDataRevision::ElevatorFrameDataRevision() : frame_(std::make_unique<ElevatorFrameData>()) {}

ElevatorFrameDataRevision::ElevatorFrameDataRevision(std::unique_ptr<ElevatorFrameData> frame)
    : frame_(frame ? std::move(frame) : std::make_unique<ElevatorFrameData>()) {}

ElevatorFrameDataRevision::~ElevatorFrameDataRevision() = default;

std::string ElevatorFrameDataRevision::GetName() const { return "ElevatorFrameDataRevision"; }

void ElevatorFrameDataRevision::PrepareStatements(db::Connection& connection, StatementList& statements) const {
    sql::PrepareOne(connection, statements,
                    sql::InsertText(t::kElevatorFrames, {c::kFrameNumber, c::kElevatorFrameBlob},
                                    {p::kFrameNumber, p::kElevatorFrameBlob}));
}

void ElevatorFrameDataRevision::BindParameters(StatementList& statements) const {
    db::Statement* s = sql::FirstStatement(statements);
    if (s == nullptr) return;
    sql::BindInt(*s, p::kFrameNumber, sql::FrameNumberToInt64(frame_->GetFrameNumber()));
    const std::string blob(p::kElevatorFrameBlob);
    if (frame_->GetByteSize() == 0) {
        s->BindNull(blob);
    } else {
        s->BindBlob(blob, frame_->GetRawData(), frame_->GetByteSize(), false);
    }
}

void ElevatorFrameDataRevision::Write(OutputByteStream& stream) const { frame_->WriteToStream(stream); }

void ElevatorFrameDataRevision::Read(InputByteStream& stream) { frame_->ReadFromStream(stream); }

bool ElevatorFrameDataRevision::IsMergeable() const { return true; }

std::int32_t ElevatorFrameDataRevision::Merge(DatabaseRevision& other) {
    ElevatorFrameDataRevision* part = other.AsElevatorFrameDataRevision();
    if (part == nullptr) return -1;
    const double mine = frame_->GetFrameNumber();
    const double theirs = part->frame_->GetFrameNumber();
    if (std::isnan(mine) || std::isnan(theirs) || mine != theirs) return -1;
    frame_->Merge(*part->frame_);
    return part->frame_->GetElevatorCount();
}

ElevatorFrameDataRevision* ElevatorFrameDataRevision::AsElevatorFrameDataRevision() { return this; }
const ElevatorFrameDataRevision* ElevatorFrameDataRevision::AsElevatorFrameDataRevision() const { return this; }

void ElevatorFrameDataRevision::CreateTable(db::Connection& connection) {
    connection.Execute("CREATE TABLE " + std::string(t::kElevatorFrames) + " (" + std::string(c::kFrameNumber) +
                       " INTEGER PRIMARY KEY, " + std::string(c::kElevatorFrameBlob) + " BLOB);");
}

bool ElevatorFrameDataRevision::CopyFrameRange(db::Connection& connection, const std::string& schema, int first,
                                               int last) {
    if (!sql::IsPlainIdentifier(schema)) return false;
    const std::string table(t::kElevatorFrames);
    const std::string frame(c::kFrameNumber);
    return connection.Execute("INSERT OR REPLACE INTO " + table + " SELECT * FROM " + schema + "." + table +
                              " WHERE ( " + std::to_string(first) + " <= " + frame + " AND " + frame +
                              " <= " + std::to_string(last) + " ) ;");
}

}  // namespace resultdb
