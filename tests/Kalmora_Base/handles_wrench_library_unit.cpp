// Compiled as a unit of the wrench library (KLQ_HANDLES_WRENCH_LIBRARY).
#include "counted.h"

void access_corrupt_handle_from_wrench_library() {
    Handle<Counted> handle(new Counted);
    handle.get()->_magic = 0;
    handle->value = 1;
}
