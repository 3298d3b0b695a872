#pragma once

// Registers the kinds of this layer that take their data type codes at
// start-up (codes 25 and up, in call order). Call once, early in the
// program, before reading any project file; later calls change nothing.
// Layers above keep their own registration function and call it after this
// one.
void RegisterAttributeDataTypes();
