/*
 * Reads and writes the program's own rows of global_settings, those with a null or 0 userid under
 * SettingsProgramName(), with plain statements and no guard of their own, so database errors go on
 * to the caller.
 */
#include "store/OwnSettings.h"

#include "Query.h"
#include "store/DeviceStore.h"

namespace QXlib {

namespace {

constexpr char kSelectSetting[] =
    "select wert from global_settings where coalesce(userid,0)=0 and program=? and name=?";
constexpr char kUpdateSetting[] =
    "update global_settings set wert=? where coalesce(userid,0)=0 and program=? and name=?";
constexpr char kInsertSetting[] = "insert into global_settings (userid,program,name,wert) values (0,?,?,?)";

}  // namespace

bool LoadOwnSetting(const std::string& name, std::string& value) {
    Query select(kSelectSetting);
    select << SettingsProgramName() << name;
    Query_Row& row = select.Fetch();
    if (!row.good()) {
        return false;
    }
    value.clear();
    row >> value;
    // A row holding an empty value reads as absent, which is how SaveOwnSetting with an empty
    // value stands in for a delete.
    return !value.empty();
}

void SaveOwnSetting(const std::string& name, const std::string& value) {
    Query update(kUpdateSetting);
    update << value << SettingsProgramName() << name;
    // An insert follows only when the update changed no line; an empty value with no row inserts
    // nothing, since an empty row would read as absent anyway.
    if (update.lines() == 0 && !value.empty()) {
        Query insert(kInsertSetting);
        insert << SettingsProgramName() << name << value;
    }
}

}  // namespace QXlib
