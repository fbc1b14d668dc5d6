// Finding the '?' placeholders of an SQL text.
#pragma once

#include <cstddef>
#include <string>

// The position of the next '?' placeholder at or after from (npos when none). A backslash
// hides the character after it; a '?' between single quotes does not count; double quotes
// are not special.
std::size_t next_placeholder(const std::string& sql, std::size_t from = 0);
int count_placeholders(const std::string& sql);
