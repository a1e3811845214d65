#include "league/League.h"

#include "league/BuiltInClubs.h"
#include "league/Captions.h"
#include "league/Dialogs.h"
#include "league/FileChoice.h"
#include "league/FixtureFile.h"
#include "league/MatchDayCalculator.h"
#include "league/MatchDayLines.h"
#include "league/MatchDayPairings.h"
#include "league/PageSurface.h"
#include "league/ResultFileWriter.h"
#include "league/SetupPage.h"
#include "league/StandingsTable.h"
#include "league/TeamFile.h"
#include "league/WindowControls.h"
#include "platform/BareFileName.h"
#include "platform/CommonDialog.h"
#include "platform/RandomSource.h"
#include "platform/ShortQuote.h"
#include "platform/WholeFile.h"

namespace kalvurem {

League::League(PageSurface& page, WindowControls& controls, Dialogs& dialogs,
               CommonDialog& commonDialog, RandomSource& random)
    : page_(page), pagePrinter_(page), controls_(controls), dialogs_(dialogs),
      CommonDialog1(commonDialog), random_(random)
{
}

League::~League() = default;

void League::startUp()
{
    if (s_.Turniername.isEmpty()) {
        s_.Turniername = QStringLiteral("KalVurem");
    }
    // The main window connects the box's change handler only after the start-up, so this
    // shows the name without writing it back; from then on every edit of the box goes to
    // setTournamentName.
    controls_.setNameBoxText(s_.Turniername);

    s_.DataDatei8 = QStringLiteral("DATA08.KVD");
    s_.DataDatei12 = QStringLiteral("DATA12.KVD");
    s_.Spieltage8 = 14;
    s_.Spieltage12 = 22;
    if (s_.DataDatei.isEmpty()) {
        s_.DataDatei = s_.DataDatei12;
    }
    if (s_.TeamDatei.isEmpty()) {
        s_.TeamDatei = QStringLiteral("TEAM12.KVT");
    }
    if (s_.Spieltag < 0) {
        s_.Spieltag = 0;
    }
    if (s_.Spieltage == 0) {
        s_.Spieltage = s_.Spieltage12;
    }
    if (s_.Teams == 0) {
        s_.Teams = 12;
    }
    if (s_.PS == 0) {
        s_.PS = 2;
    }
    if (s_.PU == 0) {
        s_.PU = 1;
    }

    VariablesReset();
    putBuiltInClubs(s_);
}

void League::chooseClubCount(int clubs)
{
    if (clubs == 8) {
        s_.DataDatei = s_.DataDatei8;
        s_.Spieltage = s_.Spieltage8;
    } else if (clubs == 12) {
        s_.DataDatei = s_.DataDatei12;
        s_.Spieltage = s_.Spieltage12;
    } else {
        return;
    }
    s_.Teams = static_cast<Int16>(clubs);
}

void League::setPointsForWin(double points)
{
    s_.PS = points;
}

void League::setPointsForDraw(double points)
{
    s_.PU = points;
}

void League::setTournamentName(const QString& name)
{
    s_.Turniername = name;
}

void League::VariablesReset()
{
    controls_.setCommandCaption(startCaption);
    controls_.setCommandVisible(true);
    controls_.setSetupControlsVisible(true);

    s_.Spieltag = 0;
    // The bounds are those of the tables, not of the club count: a season of 8 clubs that
    // follows one of 12 must not inherit counts from the larger table.
    for (int i = 1; i <= DisplaySlots<Number>::last; ++i) {
        s_.Siege[i] = 0;
        s_.Niederlagen[i] = 0;
        s_.Unentschieden[i] = 0;
        s_.Tordifferenz[i] = 0;
        s_.Punkte[i] = 0;
    }
    for (int i = 1; i <= ClubSlots<Number>::last; ++i) {
        s_.Minuspunkte[i] = 0;
        s_.Gegentore[i] = 0;
        s_.Tore[i] = 0;
        s_.Platz[i] = 0;
    }
}

QString League::fixturePath() const
{
    // Joined as it stands: a root folder gives two separators in a row.
    return controls_.startupDirectory() + QLatin1Char('/') + s_.DataDatei;
}

void League::DataOpen()
{
    closeFixtureFile();
    const QString path = fixturePath();
    Result<std::unique_ptr<FixtureFile>> opened = FixtureFile::open(path);
    if (!opened.isOk()) {
        dialogs_.showError(QStringLiteral("The fixture file \"%1\" cannot be opened: %2.")
                               .arg(path, opened.message()));
        return;
    }
    FileNo = std::move(opened).value();
}

void League::DataLoad()
{
    // DefaultExt and FileName stay as the last use left them: after "Save result" a name
    // typed without an extension gets ".kve".
    CommonDialog1.DialogTitle = QStringLiteral("Load Team-File");
    CommonDialog1.Filter = TeamFile::dialogFilter;
    CommonDialog1.FilterIndex = 1;
    CommonDialog1.Flags = 0;
    CommonDialog1.CancelError = true;
    if (!chooseFile(CommonDialog1, FileDialogRequest::Kind::Open, dialogs_)) {
        return;
    }

    // Every record is read before anything changes, so a file that ends early or holds a
    // bad field leaves the clubs and the season exactly as they were.
    const QString path = CommonDialog1.FileName;
    const Result<std::vector<TeamRecord>> read = TeamFile::read(path, s_.Teams);
    if (!read.isOk()) {
        dialogs_.showError(read.message());
        return;
    }
    s_.TeamDatei = path;
    int club = 0;
    for (const TeamRecord& record : read.value()) {
        ++club;
        s_.TeamName[club] = record.TeamName;
        s_.MultiB[club] = record.MultiB;
        s_.OB[club] = record.OB;
        s_.DB[club] = record.DB;
    }
    VariablesReset();
}

bool League::isFixtureFileOpen() const
{
    return FileNo != nullptr;
}

void League::closeFixtureFile()
{
    FileNo.reset();
}

Outcome League::SpieltagRechnung()
{
    random_.reseedFromTimeOfDay();

    const Result<std::vector<Pairing>> pairings =
        readMatchDayPairings(FileNo.get(), FileNo ? FileNo->path() : fixturePath(),
                             s_.pairsPerMatchDay(), s_.Spieltag + 1);
    if (!pairings.isOk()) {
        return refuse(pairings.message());
    }

    PlayedMatchDay day = MatchDayCalculator(random_).play(s_, pairings.value());
    s_ = std::move(day.season);

    clearPage();
    printMatchDayHeading(pagePrinter_, s_.Spieltag, s_.Turniername);
    for (const ResultLine& line : day.lines) {
        printResultLine(pagePrinter_, line.homeName, line.awayName, line.homeGoals, line.awayGoals);
    }
    SpieltagTabelle();
    return Outcome::done();
}

void League::OptionsSee()
{
    clearPage();
    printSetupPage(pagePrinter_, s_);
}

Outcome League::saveResultAs(const QString& name)
{
    s_.ErgebnisDatei = name;
    return DataSave(s_.ErgebnisDatei);
}

Outcome League::DataSave(QString name)
{
    const QString folder = controls_.startupDirectory();
    const QString defaultName = s_.Turniername + QStringLiteral(".kve");
    if (name.isEmpty()) {
        name = defaultName;
    }

    // The name comes from the name box, where anything can be typed: it may name a file in
    // the start-up folder and nothing else, and is checked before anything is written.
    const QString problem = bareFileNameProblem(name);
    if (!problem.isEmpty()) {
        return refuse(name == defaultName
                          ? QStringLiteral("The tournament name %1 cannot be a file name: %2.")
                                .arg(shortQuote(s_.Turniername), problem)
                          : QStringLiteral("The name %1 cannot be a file name: %2.")
                                .arg(shortQuote(name), problem));
    }

    // The file goes into the folder the report names, wherever a file dialog has moved the
    // process's current folder since. Joined as it stands: a root folder gives "//". Only a
    // regular file is written there: a link or a FIFO under the name, put there by anyone,
    // is no place the user chose, so it is refused and left alone.
    const QString path = folder + QLatin1Char('/') + name;
    const Outcome written = writeWholeRegularFile(path, ResultFileWriter(s_).bytes());
    if (written.isRefused()) {
        return refuse(QStringLiteral("The result cannot be saved in \"%1\": %2.")
                          .arg(path, written.message()));
    }
    dialogs_.inform(QStringLiteral("Result saved in ") + path,
                    QStringLiteral("Ombrevik Hal Vessin"));
    return Outcome::done();
}

void League::SpieltagTabelle()
{
    pagePrinter_.endLine();
    for (int slot = s_.Teams + 1; slot <= 2 * s_.Teams; ++slot) {
        printStandingsLine(pagePrinter_, s_, slot);
    }
}

void League::SpieltagErgebnisse()
{
    clearPage();
    printMatchDayHeading(pagePrinter_, s_.Spieltag, s_.Turniername);
    const int pairs = s_.pairsPerMatchDay();
    for (int i = 1; i <= pairs; ++i) {
        s_.Heim = s_.Paarung[i];
        s_.Gast = s_.Paarung[i + pairs];
        const int home = static_cast<int>(s_.Heim);
        const int away = static_cast<int>(s_.Gast);
        printResultLine(pagePrinter_, s_.TeamName[home], s_.TeamName[away], s_.SpielTore[home],
                        s_.SpielTore[away]);
    }
    SpieltagTabelle();
}

void League::OptionsChange()
{
    controls_.setNameBoxText(s_.Turniername);
}

void League::clearPage()
{
    page_.clear();
    pagePrinter_.home();
}

Outcome League::refuse(const QString& message)
{
    dialogs_.showError(message);
    return Outcome::refused(message);
}

} // namespace kalvurem
