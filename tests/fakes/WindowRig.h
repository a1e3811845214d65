#pragma once

#include "fakes/ScriptedDialogBackend.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/ScriptedRandom.h"
#include "fakes/TestFolder.h"
#include "window/Spiel.h"

#include <QTest>
#include <memory>

namespace kalvurem::testing {

// The main window with scripted random numbers, message boxes and file dialogs, started
// in a folder of the test's own. The folder holds no fixture file: a test that plays
// hands the window a folder that has them.
struct WindowRig
{
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    ScriptedDialogBackend dialogBackend;
    TestFolder folder;
    // Declared last, so it goes before the fakes it uses.
    std::unique_ptr<Spiel> window;

    // A new main window started in the folder, not shown yet.
    Spiel& makeWindow(const QString& startUpFolder)
    {
        window = std::make_unique<Spiel>(startUpFolder, random, dialogs, dialogBackend);
        return *window;
    }
    // A new main window started in the folder, shown; false when it never came on the screen.
    [[nodiscard]] bool showWindow(const QString& startUpFolder)
    {
        makeWindow(startUpFolder).show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    [[nodiscard]] bool showWindow() { return showWindow(folder.path()); }
};

} // namespace kalvurem::testing
