#include "store/QXlib_StoreAdapter.h"

#include <string>

#include "Query.h"

namespace QXlib {

void ReadGroupVersionInfo(QXlib_StoreAdapter& store, const std::string& table) {
    const int32_t group = store.base_id != 0 ? store.base_id : store.id;
    Query undeleted("select id from " + table +
                    " where cast(deleted as bool)=false and coalesce(base_id,id)=?");
    undeleted << static_cast<int>(group);
    Query_Row& row = undeleted.Fetch();
    if (!row.good()) {
        store.current_id = 0;
        return;
    }
    int current = 0;
    row >> current;
    store.current_id = current;
    Query count("select count(id) from " + table + " where coalesce(base_id,id)=?");
    count << static_cast<int>(group);
    int versions = 0;
    count.FetchOne() >> versions;
    store.version_count = versions;
}

void QXlib_SeqStoreAdapter::ReadVersionInfo(bool joint_table) {
    ReadGroupVersionInfo(*this, joint_table ? "joint_setting" : "sequence");
}

}  // namespace QXlib
