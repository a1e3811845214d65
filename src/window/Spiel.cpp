/*
 * Builds the game's main window and ties its controls to the parts that run the league. The league
 * draws on the page widget, and both it and the season driver are given the window itself, whose
 * small methods at the end expose the command button, name box and set-up controls. Input flows
 * the other way: menu actions, pictures and options call handlers that forward to the league,
 * driver, result saving or editor opener. Build order matters, because later steps use what
 * earlier ones made. Leaving the game is only announced, through exitRequested; the listener ends
 * the application.
 */
#include "window/Spiel.h"

#include "art/Artwork.h"
#include "art/FontSetup.h"
#include "art/PictureButton.h"
#include "editor/EditorOpener.h"
#include "league/Captions.h"
#include "league/League.h"
#include "league/ResultSaving.h"
#include "league/SeasonDriver.h"
#include "window/Centring.h"
#include "window/Infoscreen.h"
#include "window/NameBox.h"
#include "window/OptionButton.h"
#include "window/PageWidget.h"

#include <QAction>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace kalvurem {

namespace {

const QColor lightBlue(192, 192, 255);

QFont buttonFont()
{
    QFont font = smallFont();
    font.setBold(true);
    return font;
}

// The role is the one the widget paints its background with: Window for frames and options, Base
// for the name box. The text colour goes into two roles because captions are drawn with WindowText
// and a line edit's content with Text.
void setColours(QWidget* widget, QPalette::ColorRole backgroundRole, const QColor& background,
                const QColor& text)
{
    QPalette colours = widget->palette();
    colours.setColor(backgroundRole, background);
    if (backgroundRole == QPalette::Window) {
        // Buttons fill their background with the button colour.
        colours.setColor(QPalette::Button, background);
    }
    colours.setColor(QPalette::WindowText, text);
    colours.setColor(QPalette::Text, text);
    widget->setPalette(colours);
    widget->setAutoFillBackground(true);
}

} // namespace

Spiel::Spiel(const QString& startupDirectory, RandomSource& random, DialogBackend& dialogBackend,
             QWidget* parent)
    : Spiel(startupDirectory, random, nullptr, dialogBackend, parent)
{
}

Spiel::Spiel(const QString& startupDirectory, RandomSource& random, Dialogs& dialogs,
             DialogBackend& dialogBackend, QWidget* parent)
    : Spiel(startupDirectory, random, &dialogs, dialogBackend, parent)
{
}

// Both other constructors end here. A null dialogs pointer selects the window's own message boxes,
// which stand over this window.
Spiel::Spiel(const QString& startupDirectory, RandomSource& random, Dialogs* dialogs,
             DialogBackend& dialogBackend, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::FramelessWindowHint),
      startupDirectory_(startupDirectory), messageBoxes_(this),
      dialogs_(dialogs != nullptr ? *dialogs : messageBoxes_), CommonDialog1(dialogBackend)
{
    setWindowTitle(gameTitle);
    setFixedSize(outerSize);

    page_ = new PageWidget(artwork(QStringLiteral("background.png")), pageFont(), this);
    page_->setObjectName(QStringLiteral("Page"));
    // The hot spot is the picture's top left pixel. A child widget without a cursor of its own
    // would inherit the sword, which is why the frames, options, pictures and command button set
    // an arrow.
    page_->setCursor(QCursor(artwork(QStringLiteral("sword.png")), 0, 0));
    setCentralWidget(page_);

    // The league needs the page, and the driver and the saving take a reference to the league, so
    // this order must stay.
    league_ = std::make_unique<League>(*page_, *this, dialogs_, CommonDialog1, random);
    driver_ = std::make_unique<SeasonDriver>(*league_, *this, dialogs_);
    saving_ = std::make_unique<ResultSaving>(*league_, dialogs_, CommonDialog1);
    editorOpener_ = std::make_unique<EditorOpener>(dialogs_, dialogBackend);

    // Menus come before controls because the name box copies the shortcuts of the menu actions.
    buildMenus();
    buildControls();
    centreOnScreen(*this, outerSize);
    league_->startUp();
    // Connected last, so that checking the default options and whatever startUp writes into the
    // controls does not call back into the league.
    connectHandlers();
}

Spiel::~Spiel() = default;

void Spiel::buildMenus()
{
    QMenu* Datei = menuBar()->addMenu(QStringLiteral("&File"));
    Datei->setObjectName(QStringLiteral("Datei"));
    DateiOpenLink = addMenuAction(Datei, "DateiOpenLink", QStringLiteral("Open Team-File"),
                                  QKeySequence(Qt::CTRL | Qt::Key_O), [this] { openTeamFile(); });
    DateiEditLink = addMenuAction(Datei, "DateiEditLink", QStringLiteral("Edit Team-File"),
                                  QKeySequence(Qt::Key_F9), [this] { editorOpener_->open(); });
    DateiSaveLink =
        addMenuAction(Datei, "DateiSaveLink", QStringLiteral("Save result"),
                      QKeySequence(Qt::CTRL | Qt::Key_S), [this] { saving_->saveResultChosen(); });
    Datei->addSeparator();
    End = addMenuAction(Datei, "End", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X),
                        [this] { exitGame(); });

    QMenu* Optionen = menuBar()->addMenu(QStringLiteral("Options"));
    Optionen->setObjectName(QStringLiteral("Optionen"));
    GameReset = addMenuAction(Optionen, "GameReset", QStringLiteral("Reset game"), {},
                              [this] { driver_->resetGame(); });

    QMenu* Hilfe = menuBar()->addMenu(QStringLiteral("&?"));
    Hilfe->setObjectName(QStringLiteral("Hilfe"));
    Hilfedatei = addMenuAction(Hilfe, "Hilfedatei", QStringLiteral("&Helpfile"), {},
                               [this] { showHelpFile(); });
    Info = addMenuAction(Hilfe, "Info", QStringLiteral("I&nfo"), {}, [this] { showInfoscreen(); });
}

// An empty shortcut leaves the action without a key, and an empty handler leaves it unconnected.
// The menu owns the action, so callers keep the returned pointer without deleting it.
QAction* Spiel::addMenuAction(QMenu* menu, const char* name, const QString& text,
                              const QKeySequence& shortcut, const std::function<void()>& handler)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    if (handler) {
        connect(action, &QAction::triggered, this, handler);
    }
    return action;
}

QGroupBox* Spiel::makeFrame(const QString& caption, const QRect& place)
{
    auto* frame = new QGroupBox(caption, page_);
    frame->setGeometry(place);
    frame->setFont(pageFont());
    frame->setFocusPolicy(Qt::NoFocus);
    frame->setCursor(Qt::ArrowCursor);
    setColours(frame, QPalette::Window, Qt::black, Qt::white);
    return frame;
}

PictureButton* Spiel::makePicture(const QString& name, Qt::FocusPolicy focus, const QRect& place)
{
    // The pictures stand on the black strip down the right of the page.
    auto* picture = new PictureButton(artwork(name), focus, page_);
    picture->setGeometry(place);
    picture->setAutoFillBackground(true);
    QPalette colours = picture->palette();
    colours.setColor(QPalette::Window, Qt::black);
    picture->setPalette(colours);
    picture->setCursor(Qt::ArrowCursor);
    return picture;
}

// Radio buttons exclude each other within one parent, so the frame as parent makes each pair its
// own group: choosing "3" under "Win" clears "2" there and leaves "Draw" alone. The place is
// relative to the frame: tops of 24 and 48 with a height of 23 end at 47 and 71, inside the
// frame's 73.
QRadioButton* Spiel::makeOption(QGroupBox* frame, const QString& caption, int top, bool selected)
{
    auto* option = new OptionButton(caption, frame);
    option->setGeometry(8, top, 113, 23);
    option->setFont(pageFont());
    option->setChecked(selected);
    option->setCursor(Qt::ArrowCursor);
    // The frame's white text colour is passed on to its children and would be hard to read on
    // light blue. ButtonText is not among the roles the frame sets, so it still gives the normal
    // dark or light text of the style.
    setColours(option, QPalette::Window, lightBlue, option->palette().color(QPalette::ButtonText));
    return option;
}

void Spiel::buildControls()
{
    // NoFocus keeps the logo off the Tab path, and a click on it does not take the focus from
    // another control.
    Image1 = makePicture(QStringLiteral("logo.png"), Qt::NoFocus, QRect(648, 16, 72, 55));
    Picture1 =
        makePicture(QStringLiteral("lightning.png"), Qt::StrongFocus, QRect(616, 88, 32, 32));
    Picture2 = makePicture(QStringLiteral("books.png"), Qt::StrongFocus, QRect(664, 88, 32, 32));
    Picture3 = makePicture(QStringLiteral("disk.png"), Qt::StrongFocus, QRect(712, 88, 32, 32));

    Frame1 = makeFrame(QStringLiteral("Win"), QRect(616, 128, 129, 73));
    Option1 = makeOption(Frame1, QStringLiteral("2"), 24, true);
    Option2 = makeOption(Frame1, QStringLiteral("3"), 48, false);
    Frame2 = makeFrame(QStringLiteral("Draw"), QRect(616, 216, 129, 73));
    Option3 = makeOption(Frame2, QStringLiteral("0"), 24, false);
    Option4 = makeOption(Frame2, QStringLiteral("1"), 48, true);
    Frame3 = makeFrame(QStringLiteral("Teams"), QRect(616, 304, 129, 73));
    Option5 = makeOption(Frame3, QStringLiteral("8"), 24, false);
    Option6 = makeOption(Frame3, QStringLiteral("12"), 48, true);
    Frame4 = makeFrame(QStringLiteral("Name"), QRect(616, 384, 129, 65));

    // The name box lies over the "Name" frame without belonging to it.
    Text1 = new NameBox(page_);
    Text1->setGeometry(624, 408, 113, 31);
    Text1->setFont(pageFont());
    setColours(Text1, QPalette::Base, lightBlue, Qt::black);
    // These are copies taken now; a menu shortcut changed later would have to be set here again.
    Text1->setWindowShortcuts({DateiOpenLink->shortcut(), DateiEditLink->shortcut(),
                               DateiSaveLink->shortcut(), End->shortcut()});

    Command1 = new QPushButton(startCaption, page_);
    Command1->setGeometry(640, 472, 89, 25);
    Command1->setFont(buttonFont());
    Command1->setAutoDefault(true); // Enter presses it, as Space does
    Command1->setCursor(Qt::ArrowCursor);

    const QList<std::pair<QWidget*, const char*>> named{
        {Image1, "Image1"},     {Picture1, "Picture1"}, {Picture2, "Picture2"},
        {Picture3, "Picture3"}, {Frame1, "Frame1"},     {Frame2, "Frame2"},
        {Frame3, "Frame3"},     {Frame4, "Frame4"},     {Option1, "Option1"},
        {Option2, "Option2"},   {Option3, "Option3"},   {Option4, "Option4"},
        {Option5, "Option5"},   {Option6, "Option6"},   {Text1, "Text1"},
        {Command1, "Command1"}};
    for (const auto& [widget, name] : named) {
        widget->setObjectName(QLatin1String(name));
    }

    // Each widget is linked to its successor, so the eleven entries need ten calls, and the bound
    // i + 1 stops before reading past the last one.
    const QList<QWidget*> tabOrder{Command1, Picture1, Picture3, Option1, Option2, Option3,
                                   Option4,  Option5,  Option6,  Text1,   Picture2};
    for (int i = 0; i + 1 < tabOrder.size(); ++i) {
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    }
}

void Spiel::connectHandlers()
{
    // What each option button sets, before the set-up page shows it.
    using Setting = void (*)(League&);
    // The numbers must agree with the captions given in buildControls: Option2 reads "3" and sets
    // 3 points, Option6 reads "12" and sets 12 clubs.
    const QList<std::pair<QRadioButton*, Setting>> options{
        {Option1, [](League& league) { league.setPointsForWin(2); }},
        {Option2, [](League& league) { league.setPointsForWin(3); }},
        {Option3, [](League& league) { league.setPointsForDraw(0); }},
        {Option4, [](League& league) { league.setPointsForDraw(1); }},
        {Option5, [](League& league) { league.chooseClubCount(8); }},
        {Option6, [](League& league) { league.chooseClubCount(12); }}};
    for (const auto& [option, setting] : options) {
        connect(option, &QRadioButton::toggled, this, [this, setting = setting](bool selected) {
            // One click toggles two buttons of a frame, the old choice off and the new one on.
            // Only the one switched on acts, so the league gets one setting and one redraw.
            if (selected) {
                setting(*league_);
                league_->OptionsSee();
            }
        });
    }
    // textChanged also fires when the program sets the text, so a name written by setNameBoxText
    // reaches the league too. Setting the same text again emits nothing, which keeps the two from
    // calling each other endlessly.
    connect(Text1, &QLineEdit::textChanged, this,
            [this](const QString& text) { league_->setTournamentName(text); });

    connect(Picture1, &PictureButton::clicked, this, [this] { league_->SpieltagErgebnisse(); });
    connect(Picture2, &PictureButton::clicked, this, [this] { league_->OptionsSee(); });
    connect(Picture3, &PictureButton::clicked, this, [this] { saving_->savePictureClicked(); });
    connect(Image1, &PictureButton::clicked, this, &Spiel::showInfoscreen);
    connect(Command1, &QPushButton::clicked, this, [this] { driver_->commandClicked(); });
}

void Spiel::exitGame()
{
    // A refusal leaves everything open. The editor is closed before the signal, so it has no
    // question left to ask when the listener closes the remaining windows.
    if (driver_->confirmExit()) {
        editorOpener_->closeWithoutQuestion();
        emit exitRequested();
    }
}

void Spiel::showHelpFile()
{
    // QtDialogBackend looks for a bare name like this in its help folder and accepts no command
    // but helpContents.
    CommonDialog1.HelpFile = QStringLiteral("kv3.HLP");
    CommonDialog1.HelpCommand = CommonDialog::helpContents;
    const DialogResult result = CommonDialog1.ShowHelp();
    if (result.isFailed()) {
        dialogs_.showError(QStringLiteral("The help cannot be shown: %1.").arg(result.error()));
    }
}

void Spiel::showInfoscreen()
{
    // Never more than one: while it is open, showing it only brings it to the front.
    if (infoscreen_ == nullptr) {
        // The info screen deletes itself when closed, so infoscreen_ has to become null at that
        // moment, as a QPointer does; the next call then builds a new one.
        infoscreen_ = new Infoscreen(this);
    }
    infoscreen_->show();
    infoscreen_->raise();
    infoscreen_->activateWindow();
}

void Spiel::openTeamFile()
{
    // The set-up page follows whatever the load did: new clubs, or the old ones after a
    // cancel or a refused file.
    league_->DataLoad();
    league_->OptionsSee();
}

void Spiel::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Show events also arrive when the window comes back after being hidden or minimised. Only the
    // first one moves the focus, so later ones leave it where the player had it.
    if (firstShow_) {
        firstShow_ = false;
        Command1->setFocus(Qt::OtherFocusReason);
    }
}

QString Spiel::commandCaption() const
{
    // The button is the only place the caption is kept: this returns startCaption until
    // setCommandCaption replaces it.
    return Command1->text();
}
void Spiel::setCommandCaption(const QString& caption)
{
    Command1->setText(caption);
}
void Spiel::setCommandVisible(bool visible)
{
    Command1->setVisible(visible);
}

void Spiel::setSetupControlsVisible(bool visible)
{
    // The casts give the list one element type, which the loop needs. Options vanish with their
    // frames as children, but the name box is a child of the page, so hiding Frame4 alone would
    // leave it standing.
    for (QWidget* control : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2),
                             static_cast<QWidget*>(Frame3), static_cast<QWidget*>(Frame4),
                             static_cast<QWidget*>(Text1)}) {
        control->setVisible(visible);
    }
}

void Spiel::setNameBoxText(const QString& text)
{
    Text1->setText(text);
}

QString Spiel::startupDirectory() const
{
    return startupDirectory_;
}

} // namespace kalvurem
