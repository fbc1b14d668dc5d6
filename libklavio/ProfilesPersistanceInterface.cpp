#include "VirtualKeyboardDialog.h"

namespace VirtualKeyboard {

// Out of line, so the interface's virtual table and meta object live in the library.
ProfilesPersistanceInterface::ProfilesPersistanceInterface(QObject* parent) : QObject(parent) {}

ProfilesPersistanceInterface::~ProfilesPersistanceInterface() = default;

}  // namespace VirtualKeyboard
