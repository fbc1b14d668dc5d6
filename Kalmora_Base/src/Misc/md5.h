#pragma once

#include <string>

// MD5 message digest (RFC 1321) of a byte string. The result is the 16 raw digest
// bytes in the RFC's byte order, not hexadecimal text; callers that show it convert it.
std::string md5(const std::string& bytes);
