#pragma once

// Ready-made wrench contents for tests and for trying the program by hand: "empty",
// "example" (a few of every record the family keeps) and "large" (more than a read pass
// usually meets: many results, and for the 846 more records than a one-byte index reaches).

#include <string>

#include "sim/sim_family846.h"
#include "sim/sim_family847.h"
#include "sim/sim_family874.h"

namespace sim {

Scenario847 example_scenario_847();
Scenario846 example_scenario_846(bool results_carry_time);
Scenario874 example_scenario_874();

// name: "empty", "example" or "large"; false for another name.
bool scenario_847(const std::string& name, Scenario847* out);
bool scenario_846(const std::string& name, bool results_carry_time, Scenario846* out);
bool scenario_874(const std::string& name, Scenario874* out);

}  // namespace sim
