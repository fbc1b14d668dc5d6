#pragma once
// What the packaging tests share: running a shell command, and reading the two documents a
// Debian package carries in /usr/share/doc/<package>: the machine-readable copyright file and
// the changelog (its newest entry).

#include <sys/wait.h>

#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace packagetest {

struct CommandResult {
    int status = -1;
    std::string output;  // standard output and error together
};

inline CommandResult run_command(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        return result;
    }
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        result.output.append(buffer, got);
    }
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// One paragraph of a control-style file: field name to value, continuation lines joined with
// "\n" (their leading blank removed).
using Paragraph = std::map<std::string, std::string>;

// The paragraphs of a copyright file, or problems where a line is not a field, a continuation or
// a blank line between paragraphs.
inline std::vector<Paragraph> paragraphs(const std::string& text, std::vector<std::string>& problems) {
    std::vector<Paragraph> result;
    std::istringstream in(text);
    std::string line;
    std::string field;
    bool open = false;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.find_first_not_of(" \t") == std::string::npos) {
            open = false;
            continue;
        }
        if (line[0] == ' ' || line[0] == '\t') {
            if (!open || field.empty()) {
                problems.push_back("line " + std::to_string(number) + " continues no field");
                continue;
            }
            result.back()[field] += "\n" + line.substr(1);
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0 || line.find(' ') < colon) {
            problems.push_back("line " + std::to_string(number) + " is no field: " + line);
            continue;
        }
        if (!open) {
            result.emplace_back();
            open = true;
        }
        field = line.substr(0, colon);
        if (result.back().count(field)) {
            problems.push_back("line " + std::to_string(number) + " repeats " + field);
        }
        const std::size_t start = line.find_first_not_of(' ', colon + 1);
        result.back()[field] = start == std::string::npos ? std::string() : line.substr(start);
    }
    return result;
}

// Problems of a copyright file in Debian's machine-readable format (copyright-format 1.0): the
// header names the format, every Files paragraph names its copyright and licence, and every
// licence named has its text, in its own paragraph or right below its name. Empty: none.
inline std::vector<std::string> copyright_problems(const std::string& text) {
    std::vector<std::string> problems;
    const std::vector<Paragraph> all = paragraphs(text, problems);
    if (all.empty()) {
        problems.push_back("no paragraphs");
        return problems;
    }
    const std::string kFormat = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/";
    if (all[0].count("Format") == 0 || all[0].at("Format") != kFormat) {
        problems.push_back("the first paragraph does not name the format " + kFormat);
    }
    std::set<std::string> texts;  // licences whose text is given
    std::vector<std::string> named;
    bool everything = false;
    for (std::size_t i = 1; i < all.size(); ++i) {
        const Paragraph& p = all[i];
        const auto license = p.find("License");
        if (license == p.end()) {
            problems.push_back("paragraph " + std::to_string(i + 1) + " names no licence");
            continue;
        }
        const std::string first = license->second.substr(0, license->second.find('\n'));
        const bool hasText = license->second.find('\n') != std::string::npos;
        if (p.count("Files")) {
            everything = everything || p.at("Files") == "*";
            if (p.count("Copyright") == 0 || p.at("Copyright").empty()) {
                problems.push_back("Files: " + p.at("Files") + " names no copyright");
            }
            // "a and b", "a or b": each needs its text.
            const std::regex joiner(" (and|or) ");
            for (std::sregex_token_iterator it(first.begin(), first.end(), joiner, -1), end; it != end;
                 ++it) {
                named.push_back(*it);
            }
            if (hasText) {
                texts.insert(first);
            }
        } else if (!hasText) {
            problems.push_back("the licence paragraph " + first + " has no text");
        } else {
            texts.insert(first);
        }
    }
    if (!everything) {
        problems.push_back("no Files: * paragraph");
    }
    for (const std::string& name : named) {
        if (texts.count(name) == 0) {
            problems.push_back("no text for the licence " + name);
        }
    }
    return problems;
}

// The newest entry of a Debian changelog: its first line and its closing line.
struct ChangelogEntry {
    std::string package;
    std::string version;
    std::string distribution;
    std::string maintainer;  // "name <address>"
    std::string date;        // as RFC 5322 writes it
};

// The newest entry, or false where its first or closing line does not have Debian's shape.
inline bool newest_entry(const std::string& text, ChangelogEntry& entry) {
    static const std::regex kFirst(
        R"(^([a-z0-9][a-z0-9.+-]+) \(([^ ()]+)\) ([a-z0-9-]+); urgency=(low|medium|high|emergency|critical)$)");
    static const std::regex kClosing(
        R"(^ -- (\S[^<]*<[^<>@ ]+@[^<> ]+>)  ((Mon|Tue|Wed|Thu|Fri|Sat|Sun), [0-9]{1,2} (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} [+-][0-9]{4})$)");
    std::istringstream in(text);
    std::string line;
    std::smatch match;
    if (!std::getline(in, line) || !std::regex_match(line, match, kFirst)) {
        return false;
    }
    entry.package = match[1];
    entry.version = match[2];
    entry.distribution = match[3];
    while (std::getline(in, line)) {
        if (line.rfind(" -- ", 0) == 0) {
            if (!std::regex_match(line, match, kClosing)) {
                return false;
            }
            entry.maintainer = match[1];
            entry.date = match[2];
            return true;
        }
        // Between the two: blank lines and the changes, indented by two.
        if (!line.empty() && line.rfind("  ", 0) != 0) {
            return false;
        }
    }
    return false;
}

}  // namespace packagetest
