/*
 * Default behaviour of the empty cell: no text, no number, false. equals, less and has_value rest
 * only on the virtual text and as_int, so a subclass that overrides those two gets comparison and
 * emptiness with them.
 */
#include "Misc/EntryValueBase.h"

std::string EntryValueBase::display_text() const {
    return text();
}

std::string EntryValueBase::text() const {
    return std::string();
}

bool EntryValueBase::equals(const EntryValueBase& other) const {
    int mine = as_int();
    int theirs = other.as_int();
    // -1 means no number. An integer mismatch settles the comparison, but equal integers still
    // need equal texts.
    if (mine != -1 && theirs != -1 && mine != theirs) {
        return false;
    }
    return text() == other.text();
}

bool EntryValueBase::less(const EntryValueBase& other) const {
    int mine = as_int();
    int theirs = other.as_int();
    if (mine != -1 && theirs != -1 && mine != theirs) {
        return mine < theirs;
    }
    // std::string compares its chars as unsigned, shorter prefix first.
    return text().compare(other.text()) < 0;
}

bool EntryValueBase::as_bool() const {
    return false;
}

bool EntryValueBase::has_value() const {
    return as_int() != -1 || !text().empty();
}

long EntryValueBase::as_long() const {
    return as_int();
}

int EntryValueBase::as_int() const {
    return -1;
}
