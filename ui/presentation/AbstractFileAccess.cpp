/*
 * Virtual, so deleting through the base type also destroys the derived access and its device.
 */
#include "AbstractFileAccess.h"

AbstractFileAccess::~AbstractFileAccess() = default;
