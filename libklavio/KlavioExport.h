#pragma once

// The library is built with hidden visibility; this one macro marks the classes that the main
// program uses across the library boundary. On ELF the same attribute serves the library that
// defines a symbol and the program that uses it.
#define KLAVIO_EXPORT __attribute__((visibility("default")))
