#include "engine/simulation/RevisionSource.h"

#include "resultdb/DatabaseRevision.h"

RevisionSource::~RevisionSource() = default;

void RevisionSource::CollectFrameRevisions(int, RevisionList&) {}

void RevisionSource::CollectFinalRevisions(int, RevisionList&) {}
