#include "helpwindow.h"

#include "commandbutton.h"
#include "look.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QVBoxLayout>

namespace {

// The name a heading is linked by, as the repository's Markdown viewer makes
// it, so that one link serves there and here: lower case, blanks to hyphens,
// other signs left out ("Jobs as files" -> "jobs-as-files").
QString anchorOf(const QString &heading)
{
    QString anchor;
    for (const QChar c : heading.trimmed()) {
        if (c.isLetterOrNumber())
            anchor += c.toLower();
        else if (c == u' ' || c == u'-' || c == u'_')
            anchor += c == u' ' ? u'-' : c;
    }
    return anchor;
}

// Qt's Markdown reader names no heading: each gets its anchor here.
void nameHeadings(QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.text().isEmpty())
            continue;
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorNames({anchorOf(block.text())});
        cursor.mergeCharFormat(format);
    }
}

// Pictures wider than the page are shown at its width, their shape kept;
// the others at their own size.
void fitPictures(QTextDocument &document, int width)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (!format.isValid())
                continue;
            const QImage image = document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
            const int shown = qMin(image.width(), width);
            if (image.isNull() || format.width() == shown)
                continue;
            format.setWidth(shown);
            format.setHeight(qreal(image.height()) * shown / image.width());
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

bool isMarkdown(const QUrl &url)
{
    return url.path().endsWith(QLatin1String(".md"), Qt::CaseInsensitive);
}

// A file whose text the window can show: one that opens for reading (not a
// folder, a link to nothing or a file the user may not read).
bool readable(const QString &path)
{
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
}

} // namespace

QString HelpWindow::installedFolder()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(programDir.absoluteFilePath(QStringLiteral(ARCOVAN_MANUAL_FROM_BIN)));
}

QString HelpWindow::operatorManual()
{
    // The German texts name the German manual.
    return tr("operator.md", "file name of the operator's manual in this language");
}

HelpWindow::HelpWindow(const QString &folder, QWidget *mainWindow)
    : SecondaryWindow(QStringLiteral("help"), tr("HELP"), mainWindow),
      m_folder(QDir::cleanPath(folder)),
      m_browser(new QTextBrowser(this)),
      m_back(new CommandButton(QStringLiteral("back"), tr("back"), this)),
      m_close(new CommandButton(QStringLiteral("Command1"), tr("close"), this))
{
    Look::setBackground(this, Look::mediumBlue);
    m_browser->setObjectName(QStringLiteral("manual"));
    // Every link goes through follow(): only files of the manuals' folder.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    m_back->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addLayout(buttons);

    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::follow);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // The browser tells the new place here while its source() still gives
    // the one before: the section comes from the signal.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this](const QUrl &url) {
        nameHeadings(*m_browser->document());
        fitPictures(*m_browser->document(), pageWidth());
        if (!url.fragment().isEmpty())
            m_browser->scrollToAnchor(url.fragment());
    });

    const QSize room = mainWindow ? mainWindow->size() : QSize(1024, 768);
    resize(qMax(640, room.width() * 3 / 4), qMax(480, room.height() * 7 / 8));
    showManual();
}

// The width of the page the pictures fit: the browser's, less its margins,
// or before the window is first laid out, what its size leaves.
int HelpWindow::pageWidth() const
{
    const int room = m_browser->isVisible() ? m_browser->viewport()->width() : width() - 40;
    return qMax(320, room - 2 * int(m_browser->document()->documentMargin()) - 8);
}

void HelpWindow::resizeEvent(QResizeEvent *event)
{
    SecondaryWindow::resizeEvent(event);
    fitPictures(*m_browser->document(), pageWidth());
}

QUrl HelpWindow::source() const
{
    return m_browser->source();
}

void HelpWindow::showManual()
{
    const QString file = QDir(m_folder).filePath(operatorManual());
    if (readable(file)) {
        open(QUrl::fromLocalFile(file));
        return;
    }
    // A folder that cannot be looked into hides whether the manual is there.
    const QFileInfo manual(file);
    const QFileInfo folder(m_folder);
    const bool there = manual.exists() || manual.isSymLink()
                       || (folder.isDir() && !(folder.isReadable() && folder.isExecutable()));
    const QString shown = QDir::toNativeSeparators(file);
    m_browser->setPlainText(there ? tr("The manual cannot be read: %1.").arg(shown)
                                  : tr("The manual is not installed: %1 was not found.").arg(shown));
}

// A section of the page shown, another manual of the folder, or nothing: a
// picture or any other file is not a page to show as text.
void HelpWindow::follow(const QUrl &link)
{
    if (link.isRelative() && link.path().isEmpty()) {
        m_browser->scrollToAnchor(link.fragment());
        return;
    }
    const QUrl target = m_browser->source().resolved(link);
    if (target.isLocalFile() && isMarkdown(target) && withinFolder(target) && readable(target.toLocalFile()))
        open(target);
}

void HelpWindow::open(const QUrl &file)
{
    m_browser->setSource(file, QTextDocument::MarkdownResource);
}

// Where the file really lies, links followed: a link inside the folder to a
// file outside it is outside, and so is a sibling folder whose name begins
// as the folder's does.
bool HelpWindow::withinFolder(const QUrl &url) const
{
    const QString folder = QFileInfo(m_folder).canonicalFilePath();
    const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
    return !folder.isEmpty() && !path.isEmpty() && path.startsWith(folder + u'/');
}
