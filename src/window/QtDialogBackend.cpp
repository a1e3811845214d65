#include "window/QtDialogBackend.h"

#include "art/WindowInUse.h"
#include "window/HelpViewer.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace kalvurem {

namespace {

// Qt reads a filter's patterns from the parentheses at its end, so the patterns follow
// the description there and the description is shown without them.
QString qtNameFilter(const FileFilter& filter)
{
    return filter.description + QStringLiteral(" (") + filter.patterns.join(QLatin1Char(' ')) +
           QLatin1Char(')');
}

} // namespace

QtDialogBackend::QtDialogBackend(QWidget* parent)
    : parent_(parent), helpFolder_(QDir::currentPath())
{
}

QtDialogBackend::~QtDialogBackend() = default;

FileDialogAnswer QtDialogBackend::pickFile(const FileDialogRequest& request)
{
    QFileDialog dialog(windowInUse(parent_), request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // No question before replacing a file, and a typed name of a file that does not exist
    // is accepted: the reader says what is wrong with it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    const bool opening = request.kind == FileDialogRequest::Kind::Open;
    dialog.setAcceptMode(opening ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The game's files come from a platform whose names ignore case: "*.kvt" offers
    // TEAM12.KVT as well.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);

    QStringList filters;
    for (const FileFilter& filter : request.filters) {
        filters.append(qtNameFilter(filter));
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(request.selectedFilter));
    }

    if (request.offeredName.isEmpty()) {
        dialog.setDirectory(QDir::currentPath());
    } else {
        const QFileInfo offered(request.offeredName);
        dialog.setDirectory(offered.absolutePath());
        dialog.selectFile(offered.fileName());
    }

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {DialogResult::cancelled(), {}};
    }
    return {DialogResult::done(), dialog.selectedFiles().constFirst()};
}

DialogResult QtDialogBackend::showHelp(const QString& helpFile, int helpCommand)
{
    if (helpCommand != CommonDialog::helpContents) {
        return DialogResult::failed(
            QStringLiteral("the help viewer has no command %1").arg(helpCommand));
    }
    if (helpFile.isEmpty()) {
        return DialogResult::failed(QStringLiteral("no help file was named"));
    }
    if (!helpViewer_) {
        helpViewer_ = std::make_unique<HelpViewer>();
    }
    // A bare name is looked for in the help folder; a full path stands as it is.
    helpViewer_->showContents(QDir(helpFolder_).filePath(helpFile));
    helpViewer_->show();
    helpViewer_->raise();
    helpViewer_->activateWindow();
    return DialogResult::done();
}

} // namespace kalvurem
