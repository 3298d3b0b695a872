#pragma once

#include <memory>
#include <vector>

namespace resultdb {
class DatabaseRevision;
}

// Rows waiting to be written to the results file, in order. Whoever holds
// the list owns its rows.
using RevisionList = std::vector<std::unique_ptr<resultdb::DatabaseRevision>>;

// An engine object whose results-file rows the recorder collects once per
// frame and once when recording stops. The base collects nothing.
class RevisionSource {
public:
    RevisionSource() = default;
    RevisionSource(const RevisionSource&) = delete;
    RevisionSource& operator=(const RevisionSource&) = delete;
    virtual ~RevisionSource();

    // Appends the rows made since the last collection; they belong to the
    // caller from then on.
    virtual void CollectFrameRevisions(int frame, RevisionList& revisions);
    virtual void CollectFinalRevisions(int frame, RevisionList& revisions);

    // -1 until the recorder registers the source.
    int GetSourceID() const { return sourceId_; }
    void SetSourceID(int id) { sourceId_ = id; }

private:
    int sourceId_ = -1;
};
