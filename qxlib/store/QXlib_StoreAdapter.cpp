#include "store/QXlib_StoreAdapter.h"

#include <string>

#include "Query.h"

namespace QXlib {

void QXlib_SeqStoreAdapter::ReadVersionInfo(bool joint_table) {
    const std::string table = joint_table ? "joint_setting" : "sequence";
    const int32_t group = base_id != 0 ? base_id : id;
    Query undeleted("select id from " + table +
                    " where cast(deleted as bool)=false and coalesce(base_id,id)=?");
    undeleted << static_cast<int>(group);
    Query_Row& row = undeleted.Fetch();
    if (!row.good()) {
        // No undeleted version left; the count keeps its value.
        current_id = 0;
        return;
    }
    int current = 0;
    row >> current;
    current_id = current;
    Query count("select count(id) from " + table + " where coalesce(base_id,id)=?");
    count << static_cast<int>(group);
    int versions = 0;
    count.FetchOne() >> versions;
    version_count = versions;
}

}  // namespace QXlib
