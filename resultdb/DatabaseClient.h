#pragma once

namespace resultdb {

// Tag base of everything that talks to a results database: the connection,
// its statements, the pending rows and the frame containers.
class DatabaseClient {};

}  // namespace resultdb
