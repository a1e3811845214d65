#pragma once

#include "fakes/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace kalvurem::testing {

// A start-up folder of the game's own for one test: it holds copies of the shipped
// fixture files, so seasons can be played, and whatever the test saves there.
class StartUpFolder : public TestFolder
{
public:
    StartUpFolder()
    {
        for (const char* name : {"DATA08.KVD", "DATA12.KVD"}) {
            QFile::copy(QStringLiteral(KALVUREM_DATA_DIR "/") + QLatin1String(name),
                        filePath(QLatin1String(name)));
        }
    }

    // Every name in the folder, hidden ones and leftovers of an interrupted save included.
    QStringList entries() const
    {
        return QDir(path()).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    // The names the game wrote: everything but the fixture files.
    QStringList written() const
    {
        QStringList names = entries();
        names.removeAll(QStringLiteral("DATA08.KVD"));
        names.removeAll(QStringLiteral("DATA12.KVD"));
        return names;
    }
};

} // namespace kalvurem::testing
