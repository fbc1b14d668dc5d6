/*
 * Brings an SQLite database's schema to the newest form this program knows, recognising each form
 * by an MD5 digest of its CREATE texts. MigrateSchema hashes the schema, looks the digest up in
 * the ordered table of known versions and runs the statements stored at that position. Those
 * statements move the schema to a later entry, and the loop repeats until the digest matches the
 * last entry. All of it runs in one exclusive transaction, with foreign-key enforcement switched
 * off around it. An empty database gets the base script; an unknown digest is accepted, reported
 * or thrown, depending on the store state and ReportStoreError.
 */
#include "store/Schema.h"

#include <cstring>
#include <iostream>

#include "Misc/md5.h"
#include "Query.h"
#include "SQLerror.h"
#include "Transaction.h"
#include "records/QXlib_error.h"
#include "records/StringFormat.h"
#include "records/Translate.h"
#include "store/StoreState.h"

namespace QXlib {

namespace {

// ---- the scripts ----------------------------------------------------------------------------
// SQLite keeps every CREATE text as written and appends each column that ALTER adds, so these
// texts decide the digests below: not a blank may change.

const char* const kBaseScript[] = {
    "CREATE TABLE global_settings (\n  userid integer NOT NULL,\n  program text NOT NULL,\n  name text NOT "
    "NULL,\n  wert text\n)",
    "CREATE TABLE joint_data\n(\n  id integer primary key,\n  serno integer,\n  time integer,\n  max_torque "
    "integer,\n  max_angle integer,\n  sequence_id integer,\n  settings_id integer\n)",
    "CREATE TABLE joint_setting\n( id integer primary key,\n  unit integer,\n  method integer,\n  "
    "tolerance_fun integer,\n  torque real,\n  angle real,\n  tol_lower real,\n  tol_upper real,\n  "
    "attention real,\n  extension real,\n  name text\n, joining_torque integer, tolerance_fun_angle "
    "integer, tol_lower_angle real, tol_upper_angle real)",
    "CREATE TABLE sequence\n( id integer primary key,\n  name text\n)",
    "CREATE TABLE sequence_joints\n(\n  sequence integer not null,\n  _order integer not null,\n  joint "
    "integer not null\n)",
};

// These tables are joined into a single statement string and run as one entry of the known
// versions; their text, like the base tables', is part of every later digest.
const char* const kProcessInfrastructureScript[] = {
    "CREATE TABLE p_infr_cell\n(\n id integer primary key,\n name text not null unique\n)",
    "CREATE TABLE p_infr_joint_data_extension\n(\n id integer primary key,\n name text unique,\n "
    "default_name text not null unique,\n default_value text,\n visible bool not null default true,\n "
    "editable bool not null default true\n)",
    "CREATE TABLE p_infr_extended_joint_data\n(\n seq_id integer not null references joint_data (id), \n "
    "jde_id integer not null references p_infr_joint_data_extension (id),\n data text\n)",
    "CREATE TABLE p_infr_extended_data_map\n(\n seq_id integer not null references "
    "p_infr_extended_joint_data (seq_id), \n jd_id integer not null references joint_data (id)\n)",
    "CREATE TABLE p_infr_operator \n(\n ident text primary key,\n name text not null unique\n)",
    "CREATE TABLE p_infr_process_step \n(\n id integer primary key,\n step text not null unique,\n seq_id "
    "int not null references sequence (id),\n inf_id int not null references p_infr_wrench(id)\n)",
    "CREATE TABLE p_infr_slot \n(\n id integer primary key,\n started datetime not null default "
    "(datetime('now','localtime')),\n finished datetime,\n proc_id integer not null references "
    "p_infr_process_step (id),\n serno integer,\n op_ident text not null references p_infr_operator "
    "(ident),\n terminal text not null references global_settings (program),\n state int not null,\n "
    "serialnumber text,\n ordernumber text \n)",
    "CREATE TABLE p_infr_wrench\n(\n id integer primary key,\n wrench text,\n serno int not null, \n "
    "cell_id int not null references p_infr_cell (id),\n lock_byte int not null default 0\n)",
};

// Puts the separator only between statements, none after the last: {"a","b","c"} with ";" gives
// "a;b;c".
template <size_t N>
std::string join(const char* const (&statements)[N], const char* separator) {
    std::string script;
    for (size_t i = 0; i < N; ++i) {
        if (i > 0) {
            script += separator;
        }
        script += statements[i];
    }
    return script;
}

// Positions in the table of known versions.
constexpr size_t kEmpty = 0;
// Indexes into KnownSchemaVersions; kCurrent is its last entry, the schema at which MigrateSchema
// stops.
constexpr size_t kExported = 10;
constexpr size_t kAuditColumns = 13;
constexpr size_t kCurrent = 16;

// SQLite's own statistics tables (ANALYZE) are no part of the schema.
constexpr const char kStatisticsTable[] = "CREATE TABLE sqlite_stat";
// sizeof counts the terminating null, so one is subtracted to get the length of the visible
// prefix.
constexpr size_t kStatisticsTableLength = sizeof(kStatisticsTable) - 1;

// Runs the statements in order; if one throws, the later ones are not run and the exception
// reaches the caller's transaction.
void run_statements(const std::vector<std::string>& statements) {
    for (const std::string& statement : statements) {
        Query::Execute_statement(statement);
    }
}

// Position of a digest in the table of known versions; -1 when unknown.
int find_version(const std::string& digest) {
    // Stored digests are lowercase hex, so the raw digest is converted before comparing; the first
    // match wins.
    const std::vector<SchemaVersion>& versions = KnownSchemaVersions();
    for (size_t i = 0; i < versions.size(); ++i) {
        if (BytesToHex(digest) == versions[i].digest) {
            return static_cast<int>(i);
        }
    }
    // Position 0 is a valid result (the empty schema), so callers must test for -1 rather than for
    // zero.
    return -1;
}

// Foreign-key enforcement off while the schema is rebuilt (an upgrade copies rows between
// tables whose keys point at non-unique columns), on again however the upgrade ends. The
// pragma has no effect inside a transaction, so this brackets the whole of it.
class ForeignKeysOff {
public:
    ForeignKeysOff() { Query::Execute_statement("PRAGMA foreign_keys=OFF"); }
    // Also runs during stack unwinding when an upgrade throws; a second exception escaping a
    // destructor then would end the program, so SQL errors are printed and swallowed.
    ~ForeignKeysOff() {
        try {
            Query::Execute_statement("PRAGMA foreign_keys=ON");
        } catch (const SQLerror_base& error) {
            std::cerr << error << '\n';
        }
    }
    // A copy would switch enforcement on a second time when its own destructor ran.
    ForeignKeysOff(const ForeignKeysOff&) = delete;
    ForeignKeysOff& operator=(const ForeignKeysOff&) = delete;
};

// Sequence steps whose joint setting is missing survive an upgrade that copies the steps with
// enforcement off; they are named so that someone can repair them.
void report_dangling_sequence_steps() {
    // Each result row names the child table and the rowid of an offending row; only those two
    // leading columns are read.
    Query check("PRAGMA foreign_key_check(sequence_joints)");
    std::vector<long long> rows;
    for (Query_Row* row = &check.Fetch(); check.good(); row = &check.Fetch()) {
        std::string table;
        long rowid = 0;
        *row >> table >> rowid;
        // Every offending rowid is gathered before any per-row select is issued, so the check's
        // result is read to its end first.
        rows.push_back(rowid);
    }
    for (long long rowid : rows) {
        Query step("select sequence,_order,joint from sequence_joints where rowid=?");
        step << rowid;
        Query_Row& row = step.Fetch();
        // A rowid that no longer selects a row is passed over without a message.
        if (!step.good()) {
            continue;
        }
        int sequence = 0;
        int order = 0;
        int joint = 0;
        row >> sequence >> order >> joint;
        // Example line: "sequence_joints row 12 (sequence 3, _order 2) refers to the missing
        // joint_setting 40".
        std::cerr << "sequence_joints row " << rowid << " (sequence " << sequence << ", _order " << order
                  << ") refers to the missing joint_setting " << joint << '\n';
    }
}

}  // namespace

// Built once, on the first call. Entry i holds the digest of schema version i and the statements
// that upgrade a schema with that digest. The order must not change, since kEmpty, kExported,
// kAuditColumns and kCurrent index into it. Entry 0 and the process-infrastructure entry each hold
// one whole joined script.
const std::vector<SchemaVersion>& KnownSchemaVersions() {
    static const std::vector<SchemaVersion> versions = {
        {"d41d8cd98f00b204e9800998ecf8427e", {BaseSchemaScript()}},
        {"b15025651629ab745c221b5737f39f3d",
         {"ALTER TABLE joint_setting ADD COLUMN deleted bool not null default false",
          "ALTER TABLE sequence ADD COLUMN deleted bool not null default false"}},
        {"d57a459af0479a3ebecf30a75e0fba8a",
         {"CREATE TABLE users\n(\n  uid integer primary key,\n  name text,\n  level integer,\n  password "
          "blob,\n  system text\n)"}},
        {"1d03ec13fb31b42fa9f2a1f9d434d163",
         {"CREATE TABLE devices\n(\n  serno integer primary key,\n  date date not null default "
          "(date('now'))\n)"}},
        {"4ffe8579732aec96fa96252df7169c05",
         {"ALTER TABLE joint_data ADD COLUMN deleted bool not null default false",
          "CREATE TABLE assembly_object (id integer primary key, ident text not null unique)",
          "ALTER TABLE joint_data ADD COLUMN assembly_object int"}},
        {"570cc80b06107d210575b1bd6ef28dc9", {"ALTER TABLE devices add type text"}},
        {"4e8348ea3bff60537f7e84a7bfbc1313",
         {"ALTER TABLE joint_data add slot_id int references p_infr_slot (id)"}},
        {"6bb241e567d52d18f4430f2dda605f35", {ProcessInfrastructureScript()}},
        {"b7eef4f1f510367b4926b2d89807c318",
         {"ALTER TABLE joint_setting ADD COLUMN memid integer",
          "ALTER TABLE joint_setting ADD COLUMN fix_detection_torque real",
          "ALTER TABLE joint_setting ADD COLUMN fix_detection_angle real",
          "ALTER TABLE joint_setting ADD COLUMN torque_multiplier int",
          "ALTER TABLE joint_setting ADD COLUMN mode int",
          "ALTER TABLE joint_setting ADD COLUMN fixing_detection bool",
          "ALTER TABLE joint_setting ADD COLUMN is_direct bool",
          "ALTER TABLE joint_data ADD COLUMN seq_position integer",
          "ALTER TABLE joint_data ADD COLUMN result bool", "ALTER TABLE joint_data ADD COLUMN memid integer",
          "ALTER TABLE joint_data ADD COLUMN error integer"}},
        {"a3541eee11a5401f29bab4d01654a52d", {"ALTER TABLE joint_setting add device_id int"}},
        {"fe850609991ea73225559562cd9ca406",
         {"ALTER TABLE p_infr_slot add exported datetime", "ALTER TABLE joint_setting add device_type int"}},
        {"f6b00a48e0e6552db2aa91d78a9b3904",
         {"ALTER TABLE joint_data add result_torque integer",
          "ALTER TABLE joint_data add release_angle integer"}},
        {"07502752ef761a9b04f10d956a01fdf9", {"ALTER TABLE p_infr_slot add field6 text"}},
        {"c18e1258e53e56724fe9e3d35fc28972",
         {"ALTER TABLE joint_setting add base_id int references joint_setting(id)",
          "ALTER TABLE joint_setting add created_at datetime",
          "ALTER TABLE joint_setting add created_by text", "ALTER TABLE joint_setting add created_hint text",
          "ALTER TABLE sequence add base_id int references sequence(id)",
          "ALTER TABLE sequence add created_at datetime", "ALTER TABLE sequence add created_by text",
          "ALTER TABLE sequence add created_hint text", "ALTER TABLE devices add dev_id int",
          "ALTER TABLE devices add last_connect datetime",
          "ALTER TABLE sequence_joints rename to sequence_joints_back",
          "CREATE TABLE sequence_joints (sequence integer not null,_order integer not null,joint integer not "
          "null,FOREIGN KEY (joint) REFERENCES joint_setting (id));",
          "INSERT INTO sequence_joints select * from sequence_joints_back",
          "DROP TABLE sequence_joints_back"}},
        {"1b25e1fa824872114a67b75319ad8a69",
         {"alter table p_infr_extended_data_map rename to p_infr_extended_data_map_back",
          "CREATE TABLE p_infr_extended_data_map\n(\n seq_id integer not null,\n jd_id integer not null "
          "references joint_data (id)\n);\n",
          "INSERT INTO p_infr_extended_data_map select * from p_infr_extended_data_map_back",
          "DROP TABLE p_infr_extended_data_map_back"}},
        {"a46c70be8ddf4d74a90a164452732478",
         {"CREATE TABLE virtkeyb_profiles\n( id integer primary key,\nname text not null unique,\napp_window "
          "text "
          "not null,\nprocess text,\nformat_template text);\n"}},
        {"9c69f365c78b87358046d6c34ce37c32", {"update sequence set base_id=null where base_id=0"}},
    };
    return versions;
}

// Base tables joined by ";" with none after the last; MigrateSchema runs this on an empty
// database, and entry 0 of the table holds the same string.
const std::string& BaseSchemaScript() {
    static const std::string script = join(kBaseScript, ";");
    return script;
}

const std::string& ProcessInfrastructureScript() {
    static const std::string script = join(kProcessInfrastructureScript, ";\n");
    return script;
}

// These run the same entries as the generic branch of MigrateSchema and expect the schema to be
// exactly at that entry's digest; for example, the exported step adds p_infr_slot.exported and
// joint_setting.device_type.
void UpgradeSchemaExported() {
    run_statements(KnownSchemaVersions()[kExported].statements);
}

void UpgradeSchemaAuditColumns() {
    run_statements(KnownSchemaVersions()[kAuditColumns].statements);
}

// Changes rows only, so the digest stays at kCurrent; MigrateSchema runs it on every call that
// reaches the current version.
void ClearZeroBaseIds() {
    run_statements(KnownSchemaVersions()[kCurrent].statements);
}

std::string CalcSchemaDigest() {
    // Takes every object that has CREATE text, each followed by ';', in name order, so the digest
    // does not depend on creation order; indexes SQLite makes implicitly have null sql and drop
    // out.
    Query schema("select sql||';' from sqlite_master where sql is not null order by name");
    std::string text;
    for (Query_Row* row = &schema.Fetch(); schema.good(); row = &schema.Fetch()) {
        std::string create;
        *row >> create;
        // Matching is by prefix, so sqlite_stat1, sqlite_stat4 and any other statistics table are
        // all left out of the digest.
        if (create.size() > kStatisticsTableLength &&
            create.compare(0, kStatisticsTableLength, kStatisticsTable) == 0) {
            continue;
        }
        text += create;
    }
    // Returns the raw digest bytes; hex appears only in the log line and in callers.
    const std::string digest = md5(text);
    std::cout << "md5 calculated to:" << BytesToHex(digest) << '\n' << std::flush;
    return digest;
}

// Returns true when the schema is current or an unrecognised one is accepted, and false when an
// unknown schema was reported and ReportStoreError returned true; otherwise throws. version
// receives the first eight hex digits of the last digest, or the translated word for empty.
bool MigrateSchema(std::string& message, std::string& version) {
    // Declared before the transaction so it is destroyed after the Transaction object: enforcement
    // comes back on only once that object is gone, whether by return or by exception.
    ForeignKeysOff foreign_keys_off;
    Transaction transaction("", false);
    // Exclusive, so no other connection can change the schema between hashing it and upgrading it.
    transaction.open_exclusive("");
    // Each pass applies one entry's statements and hashes again, so a database at position 3 is
    // upgraded step by step within this one call until its digest reaches position 16.
    for (;;) {
        const std::string digest = CalcSchemaDigest();
        // Eight hex digits, which is the first four bytes of the digest.
        version = BytesToHex(digest).substr(0, 8);
        const int known = find_version(digest);
        if (known == static_cast<int>(kEmpty)) {
            version = Translate("empty");
            const QXlib_error refusal(QXLIB_DB_DBNOTFOUND, version + ": empty scheme");
            // If the error slot takes the empty database, nothing is created and the refusal is
            // thrown after rollback; otherwise the base tables are created and the next pass
            // hashes them.
            if (ReportStoreError(refusal)) {
                transaction.rollback();
                throw refusal;
            }
            Query::Execute_statement(BaseSchemaScript());
            // A fresh database starts with no message, dropping any text the caller passed in.
            message.clear();
        } else if (known == static_cast<int>(kExported)) {
            UpgradeSchemaExported();
        } else if (known == static_cast<int>(kAuditColumns)) {
            UpgradeSchemaAuditColumns();
        } else if (known == static_cast<int>(kCurrent)) {
            ClearZeroBaseIds();
            report_dangling_sequence_steps();
            transaction.commit();
            return true;
        } else if (known > 0) {
            // The generic step for every other known position: it runs that entry's statements.
            run_statements(KnownSchemaVersions()[static_cast<size_t>(known)].statements);
        } else {
            // Appended rather than assigned, so any earlier text from the caller stays in front.
            message += Format(Translate("Database scheme %1 not supported by program."), version);
            const QXlib_error refusal(QXLIB_DB_UNKNOWN_SCHEME, message);
            // Nothing was changed; the transaction only kept others out while looking.
            transaction.commit();
            // An accepted unrecognised schema still leaves message filled, although the call
            // reports success.
            if (GetStoreState().accept_unrecognised) {
                return true;
            }
            // A refusal that ReportStoreError takes returns false; one it does not take is thrown.
            if (ReportStoreError(refusal)) {
                return false;
            }
            throw refusal;
        }
    }
}

}  // namespace QXlib

// Writes two lowercase hex digits per byte, high nibble first: byte 0xA7 gives "a7", so a 16-byte
// MD5 digest becomes 32 characters. Reading through unsigned char keeps bytes above 0x7F from
// giving a negative index.
std::string BytesToHex(const std::string& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}
