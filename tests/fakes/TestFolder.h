#pragma once

#include "fakes/TestFiles.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <stdexcept>

namespace kalvurem::testing {

// A folder of one test's own, removed with it, for the files the test hands the game and
// those the game writes.
class TestFolder
{
public:
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    // Writes the file whole and returns its path. A fresh temporary folder that takes no
    // file is a fault of the machine, not of the code under test: it throws rather than let
    // the test go on reading a file that is not there.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = filePath(name);
        if (!writeFileBytes(path, bytes)) {
            throw std::runtime_error("cannot write the test file " + path.toStdString());
        }
        return path;
    }
    // The file's bytes, or a text that says why it cannot be read (see fileBytes).
    QByteArray read(const QString& name) const { return fileBytes(filePath(name)); }

private:
    QTemporaryDir dir_;
};

} // namespace kalvurem::testing
