#pragma once

// Ready-made wrench contents for tests and for trying the program by hand: "empty",
// "example" (a few of every record the family keeps) and "large" (more than a read pass
// usually meets: many results, and for the 846 more records than a one-byte index reaches).
// Contents that a read cannot take, each after the example's: 847 "address-limit" (a memory
// longer than the 16-bit addresses reach) and "short-record" (a joint record shorter than its
// struct); 846 and 874 "short-presets" (a presets answer of 3 bytes); 874 "image-limit" (a
// memory longer than the image) and "many-joints" (300 joint records, a result after the 257th).

#include <string>

#include "sim/sim_family846.h"
#include "sim/sim_family847.h"
#include "sim/sim_family874.h"

namespace sim {

Scenario847 example_scenario_847();
Scenario846 example_scenario_846(bool results_carry_time);
Scenario874 example_scenario_874();

// name: one of those above; false for a name the family does not have.
bool scenario_847(const std::string& name, Scenario847* out);
bool scenario_846(const std::string& name, bool results_carry_time, Scenario846* out);
bool scenario_874(const std::string& name, Scenario874* out);

}  // namespace sim
