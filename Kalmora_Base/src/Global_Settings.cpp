#include "Global_Settings.h"

#include <atomic>
#include <iostream>

#include "Connection.h"
#include "Query.h"

namespace {

std::atomic<Global_Settings::LoadCallback> load_callback{&Global_Settings::default_load};
std::atomic<Global_Settings::SaveCallback> save_callback{&Global_Settings::default_save};

// The stored user id: -1 stands for 0.
int stored_userid(int userid) {
    return userid == -1 ? 0 : userid;
}

}  // namespace

Global_Settings::Global_Settings(int userid_, const std::string& program_, const std::string& name_,
                                 bool per_user_)
    : userid(userid_), program(program_), name(name_), per_user(per_user_) {
    wert = load_callback.load()(userid, program, name, connection_type);
}

void Global_Settings::set_Wert(const std::string& value) {
    save_callback.load()(userid, program, name, value, per_user, connection_type);
    wert = value;
}

std::string Global_Settings::get_Wert_field0(const std::string& separator, int n) const {
    if (separator.empty())
        return n <= 0 ? wert : std::string();
    std::size_t start = 0;
    for (int field = 0; field < n; ++field) {
        const std::size_t at = wert.find(separator, start);
        if (at == std::string::npos)
            return std::string();
        start = at + separator.size();
    }
    const std::size_t end = wert.find(separator, start);
    return wert.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string Global_Settings::get_Wert_field(const std::string& separator, int n) const {
    if (n == 0)
        return std::string();
    return get_Wert_field0(separator, n - 1);
}

void Global_Settings::set_callbacks(LoadCallback load, SaveCallback save) {
    if (load != nullptr)
        load_callback = load;
    if (save != nullptr)
        save_callback = save;
}

std::string Global_Settings::default_load(int userid, const std::string& program, const std::string& name,
                                          int& connection_type) {
    std::cout << "Global_Settings: [" << userid << "," << program << "," << name << "] on connection type"
              << connection_type << '\n';
    return std::string();
}

void Global_Settings::default_save(int userid, const std::string& program, const std::string& name,
                                   const std::string& value, bool, int connection_type) {
    std::cout << "Global_Settings: [" << userid << "," << program << "," << name << "]=" << value
              << "  on connection type" << connection_type << '\n';
}

std::string Global_Settings_db_load(int userid, const std::string& program, const std::string& name,
                                    int& connection_type) {
    try {
        Query q(
            "select wert from global_settings where coalesce(userid,0)=? and program=? and name=? limit 1");
        if (connection_type == Global_Settings::kTypeUnknown && q.connection())
            connection_type = q.connection()->Type();
        q << stored_userid(userid) << program << name;
        std::string value;
        q.FetchOne() >> value;
        return value;
    } catch (const SQLerror_base&) {
        // Not stored yet, or no database: the setting is empty.
        return std::string();
    }
}

void Global_Settings_db_save(int userid, const std::string& program, const std::string& name,
                             const std::string& value, bool per_user, int connection_type) {
    const int u = stored_userid(userid);
    try {
        if (connection_type != Kalmora::TYPE_POSTGRESQL) {
            Query update(
                "update global_settings set wert=? where coalesce(userid,0)=? and program=? and name=?");
            update << value << u << program << name;
            if (update.lines() != 0)
                return;
        } else if (userid > 0 && per_user) {
            Query update(
                "update user_settings set wert=? where coalesce(userid,0)=? and program=? and name=? "
                "returning "
                "userid");
            update << value << userid << program << name;
            if (update.Fetch().row() != nullptr)
                return;
            Query("insert into user_settings (userid,program,name,wert) values (?,?,?,?)")
                << userid << program << name << value;
            return;
        } else {
            Query update(
                "update global_settings set wert=? where coalesce(userid,0)=? and program=? and name=? "
                "returning "
                "userid");
            update << value << u << program << name;
            if (update.Fetch().row() != nullptr)
                return;
        }
        Query("insert into global_settings (userid,program,name,wert) values (?,?,?,?)")
            << u << program << name << value;
    } catch (const SQLerror_base& error) {
        // Reported whatever the SQL diagnostics say: the user's setting is lost.
        std::cerr << "Global_Settings: [" << userid << "," << program << "," << name
                  << "] not stored: " << error << '\n';
    }
}

void Global_Settings_db_install(bool on) {
    if (on)
        Global_Settings::set_callbacks(&Global_Settings_db_load, &Global_Settings_db_save);
    else
        Global_Settings::set_callbacks(&Global_Settings::default_load, &Global_Settings::default_save);
}
