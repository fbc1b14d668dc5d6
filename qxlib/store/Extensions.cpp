/*
 * Keeps the six extra result fields' definitions and current values in the store state, where
 * later loads overwrite entries by id. LoadJointDataExtensions reads the table's ids and completes
 * the table up to six rows, delegating each row to LoadJointDataExtension.
 */
#include "store/Extensions.h"

#include <vector>

#include "Misc/itos.h"
#include "Query.h"
#include "store/StoreState.h"

namespace QXlib {

namespace {

constexpr int kFirstField = 1;
constexpr int kFieldCount = 6;
constexpr const char kDefaultNamePrefix[] = "fastener comment ";

std::map<int, JointDataExtension>& definitions() {
    return GetStoreState().extensions;
}

std::map<int, std::string>& current_values() {
    return GetStoreState().extension_values;
}

}  // namespace

void LoadJointDataExtensions() {
    std::vector<int> ids;
    {
        Query select("select id from p_infr_joint_data_extension order by id");
        // The first Fetch comes before good() is checked, so an empty table leaves ids empty.
        for (Query_Row* row = &select.Fetch(); select.good(); row = &select.Fetch()) {
            int id = 0;
            *row >> id;
            ids.push_back(id);
        }
    }
    // Exactly six rows: only ids 1 to 6 are loaded, so ids {1,2,3,4,5,9} skip 9 and insert
    // nothing.
    if (ids.size() == kFieldCount) {
        for (int id : ids) {
            if (id >= kFirstField && id <= kFieldCount) {
                LoadJointDataExtension(id);
            }
        }
        return;
    }
    // Otherwise every id is loaded and the missing ids above the last are inserted. For example,
    // ids {1,2,3} add 4 to 6 named "fastener comment 4" to "fastener comment 6", ids {2,7} add
    // none, and no ids add 1 to 6.
    int last = 0;
    for (int id : ids) {
        LoadJointDataExtension(id);
        last = id;
    }
    for (int id = last + 1; id <= kFieldCount; ++id) {
        Query("insert into p_infr_joint_data_extension (id,default_name,visible,editable) values (?,?,?,?)")
            << id << kDefaultNamePrefix + itos(id) << 1 << 1;
        LoadJointDataExtension(id);
    }
}

void LoadJointDataExtension(int id) {
    Query select(
        "select default_name,coalesce(name,''),coalesce(default_value,''),visible,editable from "
        "p_infr_joint_data_extension where id=?");
    select << id;
    Query_Row& row = select.Fetch();
    if (!select.good()) {
        return;
    }
    JointDataExtension definition;
    std::string name;
    row >> definition.default_name >> name >> definition.default_value;
    definition.display_name = name.empty() ? definition.default_name : name;
    definitions()[id] = definition;
}

const std::map<int, JointDataExtension>& GetJointDataExtensions() {
    return definitions();
}

std::string GetExtendedDataValue(int id) {
    // operator[] creates an empty entry for an unknown id, which from then on appears in
    // GetExtendedDataValues.
    return current_values()[id];
}

const std::map<int, std::string>& GetExtendedDataValues() {
    return current_values();
}

}  // namespace QXlib
