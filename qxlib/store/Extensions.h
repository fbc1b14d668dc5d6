#pragma once

#include <map>
#include <string>

namespace QXlib {

// A measured result can carry six extra texts ("fastener comment" 1 to 6). Their definitions
// live in p_infr_joint_data_extension; the store keeps them in memory, together with the
// current value of each field that the result store writes beside every stored result.

struct JointDataExtension {
    std::string default_name;
    std::string display_name;  // the row's name, or its default name when that is NULL or empty
    std::string default_value;
};

// (Re)loads the definitions, inserting the missing ones of 1 to 6 above the last existing id.
// Entries of ids not loaded again stay. Database errors pass as SQLerror_base.
void LoadJointDataExtensions();
// Loads the definition of one id; a missing row changes nothing.
void LoadJointDataExtension(int id);
// The definitions loaded, by field id.
const std::map<int, JointDataExtension>& GetJointDataExtensions();

// The current value of a field; a field without one gets an empty value.
std::string GetExtendedDataValue(int id);
// The current values of every field asked for so far.
const std::map<int, std::string>& GetExtendedDataValues();

}  // namespace QXlib
