#include "QuelvixResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace and must be used outside any namespace.
void initQuelvixResources() {
    Q_INIT_RESOURCE(quelvix);
}
