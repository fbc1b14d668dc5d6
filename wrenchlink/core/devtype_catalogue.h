#pragma once

// The device type codes that wrenches and testers report in their device information: their
// model family, and the name shown for a connected device.

// Model family number of a wrench (846, 847, 874, ...): what records and drivers are keyed on.
using DeviceFamily = int;

// Family of a type code; a code that the catalogue does not list gives itself back.
int devtype_family(int type_code);
// True when the code is listed under that family.
bool devtype_in_family(int type_code, int family);
// Display name padded with spaces to 16 characters ("UNKNOWN" for unlisted codes). The text
// lives in one buffer that the next call overwrites: copy it at once.
const char* devtype_display_name(int type_code);
// Torque limit of a wrench type for a value (its range code); 0.0 for types without limits.
float devtype_torque_limit(int type_code, int value);
