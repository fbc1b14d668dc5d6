#pragma once

#include <string>
#include <vector>

namespace QXlib {

// The database carries no version number: its schema is recognised by the MD5 of the CREATE
// texts SQLite keeps for it. Every upgrade step appends to those texts, so the scripts below
// are part of the file format, byte for byte.

// Recognises the schema of the default connection and upgrades it to the current version, all
// in one exclusive transaction, with foreign-key enforcement off while it runs.
//   message: in and out; for an unrecognised schema the refusal text is appended.
//   version: out; the first 8 hexadecimal digits of the digest, or the catalogue's "empty".
// true: current (or unrecognised and accepted); false: an unrecognised schema was reported
// and the error slot took it. Throws QXlib_error 22 (empty database refused by the slot) and
// 23 (unrecognised, not taken); database errors pass as SQLerror_base.
bool MigrateSchema(std::string& message, std::string& version);

// 16 raw bytes: the MD5 of every CREATE text of the database, each followed by ';', in name
// order, without SQLite's own statistics tables. Writes the digest to standard output.
std::string CalcSchemaDigest();

// Upgrade statements that have names of their own: from the schema digests fe850609 and
// c18e1258, and the step every opening of a current schema runs.
void UpgradeSchemaExported();
void UpgradeSchemaAuditColumns();
void ClearZeroBaseIds();

// One known schema: its digest (32 lowercase hexadecimal digits) and the statements that take
// it to the next one. The first is the empty database, the last the current schema.
struct SchemaVersion {
    const char* digest;
    std::vector<std::string> statements;
};
const std::vector<SchemaVersion>& KnownSchemaVersions();

// The scripts that create the tables of the first schema and of the process infrastructure.
const std::string& BaseSchemaScript();
const std::string& ProcessInfrastructureScript();

}  // namespace QXlib

// Lowercase hexadecimal text of a byte string, high digit first.
std::string BytesToHex(const std::string& bytes);
