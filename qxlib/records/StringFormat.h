#pragma once

#include <list>
#include <map>
#include <sstream>
#include <string>

// Messages built from patterns with numbered placeholders "%1", "%2", ...: argument k fills
// every occurrence of placeholder k, so a translated pattern may reorder its arguments.
// "%%" stands for a literal percent sign.
class StringFormat {
public:
    explicit StringFormat(std::string pattern);
    StringFormat(const StringFormat&) = delete;
    StringFormat& operator=(const StringFormat&) = delete;

    // Adds the next argument as text.
    StringFormat& Append(const char* text, size_t length);
    StringFormat& Append(const std::string& text) { return Append(text.data(), text.size()); }
    // Adds the next argument as a plain decimal number.
    StringFormat& Append(unsigned int value);

    // The pattern with every filled placeholder replaced; unfilled ones vanish.
    std::string str() const;

private:
    void Commit();

    std::ostringstream argument_;
    std::list<std::string> pieces_;
    int next_argument_ = 1;
    std::multimap<int, std::list<std::string>::iterator> placeholders_;
    unsigned int placeholder_count_ = 0;
};

std::string Format(const std::string& pattern, const std::string& arg1);
std::string Format(const std::string& pattern, const std::string& arg1, const std::string& arg2);
std::string Format(const std::string& pattern, const std::string& arg1, unsigned int arg2);
std::string Format(const std::string& pattern, unsigned int arg1);
