#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace kalvurem::testing {

// Whole files as a test puts them in place for the game to read, and as it reads back what
// the game wrote. Neither asserts, so GoogleTest and QtTest check the answers alike.

// True when the file now holds exactly the bytes.
inline bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// The file's bytes. A file that cannot be read gives a text no file of the game holds,
// naming the reason, so the comparison that follows fails and says why.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return "<unreadable: " + file.errorString().toUtf8() + ">";
    }
    return file.readAll();
}

} // namespace kalvurem::testing
