#include "bench/SkipWithMessage.h"
#include "editor/RichTextBox.h"
#include "fakes/TestFiles.h"
#include "platform/TextBoxFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

constexpr qsizetype megabyte = 1024 * 1024;

// Club lines as a team file holds them, until the file has a megabyte.
QByteArray teamFileLines(const QByteArray& lineEnd)
{
    QByteArray bytes;
    for (int club = 1; bytes.size() < megabyte; ++club) {
        bytes += "\"Club " + QByteArray::number(club).rightJustified(6, '0') +
                 " Rot-Wei\xDF\",1.5,2,0.75" + lineEnd;
    }
    return bytes;
}

QByteArray richTextFile()
{
    QByteArray body = teamFileLines("\\par\r\n");
    body.replace("\xDF", "\\'df");
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}"
           "\\viewkind4\\uc1\\pard\\f0\\fs20 " +
           body + "}";
}

// The editor's text box as it stands in its window, shown (offscreen).
struct ShownBox
{
    RichTextBox box;
    ShownBox()
    {
        box.resize(345, 217);
        box.show();
    }
};

void load(benchmark::State& state, const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TEAMS.KVT"));
    if (!writeFileBytes(path, bytes)) {
        state.SkipWithError("cannot write the file to load");
        return;
    }
    ShownBox shown;
    for (auto _ : state) {
        const Outcome loaded = shown.box.LoadFile(path, RichTextBox::rtfRTF);
        if (loaded.isRefused()) {
            skipWithMessage(state, loaded.message());
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void save(benchmark::State& state, const QString& appended)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("TEAMS.KVT"));
    if (!writeFileBytes(source, teamFileLines("\r\n"))) {
        state.SkipWithError("cannot write the file to load");
        return;
    }
    ShownBox shown;
    if (shown.box.LoadFile(source, RichTextBox::rtfRTF).isRefused()) {
        state.SkipWithError("cannot load the file");
        return;
    }
    shown.box.appendPlainText(appended);
    const QString target = dir.filePath(QStringLiteral("SAVED.KVT"));
    for (auto _ : state) {
        const Outcome saved = shown.box.SaveFile(target, RichTextBox::rtfText);
        if (saved.isRefused()) {
            skipWithMessage(state, saved.message());
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * QFile(target).size());
}

// A megabyte of team-file lines loaded into the editor's text box, as the load step does.
void loadPlainTextMegabyte(benchmark::State& state)
{
    load(state, teamFileLines("\r\n"));
}

// The same lines as rich text, read to their plain text and shown.
void loadRichTextMegabyte(benchmark::State& state)
{
    load(state, richTextFile());
}

// A megabyte in lines as long as the editor shows, the longest it lays out.
void loadLongestLinesMegabyte(benchmark::State& state)
{
    const QByteArray line = QByteArray(TextBoxFile::maxLineLength, 'x') + "\r\n";
    load(state, line.repeated(megabyte / line.size()));
}

// The file side of that load alone: read, decoded and split into lines, not yet shown.
void readPlainTextMegabyte(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TEAMS.KVT"));
    const QByteArray bytes = teamFileLines("\r\n");
    if (!writeFileBytes(path, bytes)) {
        state.SkipWithError("cannot write the file to load");
        return;
    }
    for (auto _ : state) {
        const Result<TextBoxContent> content = TextBoxFile::loadAsRichText(path);
        if (!content.isOk()) {
            state.SkipWithError("cannot read the file");
            break;
        }
        benchmark::DoNotOptimize(content.value().text.constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// A megabyte of text saved as the save step does, in Windows-1252.
void savePlainTextMegabyte(benchmark::State& state)
{
    save(state, QStringLiteral("\"Neu\",1,1,1"));
}

// The same with one character outside Windows-1252, so the whole file goes in UTF-8.
void saveUtf8Megabyte(benchmark::State& state)
{
    save(state, QStringLiteral("\"\u0141\u00F3d\u017A\",1,1,1"));
}

BENCHMARK(loadPlainTextMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(loadRichTextMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(loadLongestLinesMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(readPlainTextMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(savePlainTextMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(saveUtf8Megabyte)->Unit(benchmark::kMillisecond);

} // namespace
