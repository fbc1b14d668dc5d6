#pragma once
// Lets GoogleTest print Qt values readably in failure messages (QString as its UTF-8 text in
// quotes instead of a dump of 2-byte objects). Include it in every test that compares them.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>

// Streams a QString into a failure message: EXPECT_...() << text.
inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << "QByteArray(\"" << bytes.toHex(' ').toStdString() << "\")";
}

inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{';
    for (int i = 0; i < list.size(); ++i) {
        *out << (i ? ", " : "") << '"' << list[i].toStdString() << '"';
    }
    *out << '}';
}

inline void PrintTo(const QVariant& value, std::ostream* out) {
    *out << "QVariant(" << value.typeName() << ", \"" << value.toString().toStdString() << "\")";
}
