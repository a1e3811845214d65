#include "window/HelpViewer.h"

#include "platform/TextDecoding.h"
#include "platform/UserFile.h"
#include "window/HelpBrowser.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QUrl>
#include <QVBoxLayout>

namespace kalvurem {

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Kal Vurem Help"));
    resize(600, 480);

    back_ = new QPushButton(QStringLiteral("&Back"), this);
    back_->setObjectName(QStringLiteral("Back"));
    contents_ = new QPushButton(QStringLiteral("&Contents"), this);
    contents_->setObjectName(QStringLiteral("Contents"));
    text_ = new HelpBrowser(this);
    text_->setObjectName(QStringLiteral("HelpText"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(contents_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(text_);

    connect(text_, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
    connect(back_, &QPushButton::clicked, this, &HelpViewer::goBack);
    connect(contents_, &QPushButton::clicked, this, &HelpViewer::goToContents);
    updateButtons();
}

void HelpViewer::showContents(const QString& path)
{
    const Result<QByteArray> content = readUserFile(path, maxFileBytes);
    visited_.clear();
    fileShown_ = content.isOk();
    if (content.isOk()) {
        text_->setHtml(decodeUserText(content.value()));
    } else {
        // Plain text takes on the character format at the cursor, which is a link's (blue
        // and underlined) or a heading's once the reader has clicked one: the message
        // starts from the plain format instead.
        text_->setCurrentCharFormat(QTextCharFormat());
        text_->setPlainText(QStringLiteral("The help file \"%1\" cannot be shown: %2.")
                                .arg(QDir::toNativeSeparators(path), content.message()));
    }
    text_->verticalScrollBar()->setValue(0);
    updateButtons();
}

void HelpViewer::followLink(const QUrl& link)
{
    // A topic of this file is a link made of a fragment alone; a link with a scheme, a path
    // or a query leads out of the help and is not opened.
    const bool ownTopic = fileShown_ && link.isRelative() && link.path().isEmpty() &&
                          !link.hasQuery() && link.hasFragment() && hasTopic(link.fragment());
    if (!ownTopic) {
        return;
    }
    // The place must be saved before the scroll, or Back would lead to the topic just opened.
    rememberPlace();
    text_->scrollToAnchor(link.fragment());
    updateButtons();
}

void HelpViewer::goToContents()
{
    // At the top already, nothing is saved; otherwise repeated presses would leave entries for
    // which Back moves nowhere.
    if (text_->verticalScrollBar()->value() != 0) {
        rememberPlace();
        text_->verticalScrollBar()->setValue(0);
    }
    updateButtons();
}

void HelpViewer::goBack()
{
    if (!visited_.isEmpty()) {
        text_->verticalScrollBar()->setValue(visited_.takeLast());
    }
    updateButtons();
}

void HelpViewer::rememberPlace()
{
    visited_.append(text_->verticalScrollBar()->value());
}

void HelpViewer::updateButtons()
{
    back_->setEnabled(!visited_.isEmpty());
    contents_->setEnabled(fileShown_);
}

bool HelpViewer::hasTopic(const QString& name) const
{
    const QTextDocument* document = text_->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            // An anchor's name is kept in the character format of the text it marks, so the search
            // goes through the fragments of each block. The match is exact, case included.
            if (fragment.fragment().charFormat().anchorNames().contains(name)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace kalvurem
