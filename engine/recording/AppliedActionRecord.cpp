#include "engine/recording/AppliedActionRecord.h"

AppliedActionRecord::~AppliedActionRecord() = default;
