/*
 * Looks messages up in the library's own gettext domain, not the program's default one.
 */
#include "records/Translate.h"

#include <libintl.h>

namespace QXlib {

const char* Translate(const char* message) {
    return dgettext(kTextDomain, message);
}

}  // namespace QXlib
