#include "platform/CommonDialog.h"

namespace kalvurem {

QList<FileFilter> CommonDialog::parseFilter(const QString& filter)
{
    QList<FileFilter> filters;
    if (filter.isEmpty()) {
        return filters;
    }
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        FileFilter entry;
        entry.description = parts[i];
        const QString patterns = i + 1 < parts.size() ? parts[i + 1] : QString();
        for (const QString& pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!pattern.trimmed().isEmpty()) {
                entry.patterns.append(pattern.trimmed());
            }
        }
        // A description with no pattern after it offers every name, rather than none.
        if (entry.patterns.isEmpty()) {
            entry.patterns.append(QStringLiteral("*"));
        }
        filters.append(entry);
    }
    return filters;
}

QString CommonDialog::withDefaultExtension(const QString& path, const QString& defaultExt)
{
    QString extension = defaultExt;
    if (extension.startsWith(QLatin1Char('.'))) {
        extension.remove(0, 1);
    }
    if (extension.isEmpty() || path.isEmpty()) {
        return path;
    }
    // Only the name after the last folder counts: "teams.d/TEAM12" has no extension yet,
    // and a path that ends in a folder names no file to extend.
    const qsizetype lastPart = path.lastIndexOf(QLatin1Char('/')) + 1;
    if (lastPart == path.size() || path.indexOf(QLatin1Char('.'), lastPart) >= 0) {
        return path;
    }
    return path + QLatin1Char('.') + extension;
}

DialogResult CommonDialog::ShowOpen()
{
    return showFileDialog(FileDialogRequest::Kind::Open);
}

DialogResult CommonDialog::ShowSave()
{
    return showFileDialog(FileDialogRequest::Kind::Save);
}

DialogResult CommonDialog::showFileDialog(FileDialogRequest::Kind kind)
{
    FileDialogRequest request;
    request.kind = kind;
    request.title = DialogTitle;
    request.filters = parseFilter(Filter);
    // FilterIndex counts from 1; one outside the entries selects the first.
    const int index = FilterIndex - 1;
    request.selectedFilter = (index >= 0 && index < request.filters.size()) ? index : 0;
    request.offeredName = FileName;

    const FileDialogAnswer answer = backend_.pickFile(request);
    if (answer.result.isCancelled()) {
        return CancelError ? DialogResult::cancelled() : DialogResult::done();
    }
    if (answer.result.isFailed()) {
        return answer.result;
    }
    FileName = withDefaultExtension(answer.path, DefaultExt);
    return DialogResult::done();
}

DialogResult CommonDialog::ShowHelp()
{
    return backend_.showHelp(HelpFile, HelpCommand);
}

} // namespace kalvurem
