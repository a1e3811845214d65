#pragma once

#include "league/WindowControls.h"
#include "platform/CommonDialog.h"
#include "window/Infoscreen.h"
#include "window/MessageBoxDialogs.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class QRadioButton;

namespace kalvurem {

class Dialogs;
class EditorOpener;
class League;
class NameBox;
class PageWidget;
class PictureButton;
class RandomSource;
class ResultSaving;
class SeasonDriver;

// The game's main window: the page on which the season is printed, the column of set-up
// controls and picture buttons beside it, and the menus. It turns the player's choices
// into settings and hands the work to the league.
class Spiel final : public QMainWindow, public WindowControls
{
    Q_OBJECT

public:
    static constexpr QSize outerSize{751, 510};

    // The game: questions and reports in message boxes of the window's own. The start-up
    // folder is where the fixture files are read from; nothing changes it later.
    Spiel(const QString& startupDirectory, RandomSource& random, DialogBackend& dialogBackend,
          QWidget* parent = nullptr);
    // The same window with the message boxes given, as tests script them.
    Spiel(const QString& startupDirectory, RandomSource& random, Dialogs& dialogs,
          DialogBackend& dialogBackend, QWidget* parent = nullptr);
    ~Spiel() override;

    League& league() { return *league_; }
    PageWidget& page() { return *page_; }
    CommonDialog& commonDialog() { return CommonDialog1; }
    // The team-file editor, opened from the menu and closed with the game.
    EditorOpener& teamFileEditor() { return *editorOpener_; }

    // WindowControls
    QString commandCaption() const override;
    void setCommandCaption(const QString& caption) override;
    void setCommandVisible(bool visible) override;
    void setSetupControlsVisible(bool visible) override;
    void setNameBoxText(const QString& text) override;
    QString startupDirectory() const override;

signals:
    // The player confirmed "Exit": every window of the game is to close.
    void exitRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Spiel(const QString& startupDirectory, RandomSource& random, Dialogs* dialogs,
          DialogBackend& dialogBackend, QWidget* parent);

    void buildMenus();
    // One entry of a menu, named so tests find it, with its shortcut and what it does.
    QAction* addMenuAction(QMenu* menu, const char* name, const QString& text,
                           const QKeySequence& shortcut = {},
                           const std::function<void()>& handler = {});
    void buildControls();
    void connectHandlers();
    QGroupBox* makeFrame(const QString& caption, const QRect& place);
    PictureButton* makePicture(const QString& name, Qt::FocusPolicy focus, const QRect& place);
    QRadioButton* makeOption(QGroupBox* frame, const QString& caption, int top, bool selected);
    void exitGame();
    void showHelpFile();
    void showInfoscreen();
    void openTeamFile();

    const QString startupDirectory_;
    MessageBoxDialogs messageBoxes_;
    // The message boxes in use: the window's own, or those it was given.
    Dialogs& dialogs_;
    // The window's one common dialog: the team-file load, "Save result" and the help share
    // it, and it keeps its settings between uses.
    CommonDialog CommonDialog1;
    PageWidget* page_ = nullptr;
    std::unique_ptr<League> league_;
    std::unique_ptr<SeasonDriver> driver_;
    std::unique_ptr<ResultSaving> saving_;
    // The info screen while it is open; closing it deletes it.
    QPointer<Infoscreen> infoscreen_;
    std::unique_ptr<EditorOpener> editorOpener_;

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QRadioButton* Option6 = nullptr;
    NameBox* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    PictureButton* Image1 = nullptr;
    PictureButton* Picture1 = nullptr;
    PictureButton* Picture2 = nullptr;
    PictureButton* Picture3 = nullptr;

    QAction* DateiOpenLink = nullptr;
    QAction* DateiEditLink = nullptr;
    QAction* DateiSaveLink = nullptr;
    QAction* End = nullptr;
    QAction* GameReset = nullptr;
    QAction* Hilfedatei = nullptr;
    QAction* Info = nullptr;
    bool firstShow_ = true;
};

} // namespace kalvurem
