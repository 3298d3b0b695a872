#pragma once

#include "model/ObjectFilter.h"
#include "model/ObjectTypeFlags.h"

// The objects a simulation takes from a project: persistent project objects
// (trait 7) that belong in the simulation's copy (trait 1), no simulation
// runs (type 13), and only enabled ones, except agent action objects
// (type 6), which compilation turns into actions that do nothing.
using SimulationObjectFilter = IsAllOf4<HasTrait<7>, HasTrait<1>, IsValidAndNot<IsObjectOfType<13>>,
                                        IsEither<IsObjectEnabled, IsObjectOfType<6>>>;
