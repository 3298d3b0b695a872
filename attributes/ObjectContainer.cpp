#include "attributes/ObjectContainer.h"

ObjectContainer::~ObjectContainer() = default;
