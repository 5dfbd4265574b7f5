#include "helpwindow.h"

#include "commandbutton.h"
#include "look.h"

#include <QCoreApplication>
#include <QDir>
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
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        nameHeadings(*m_browser->document());
        fitPictures(*m_browser->document(), pageWidth());
        if (!m_browser->source().fragment().isEmpty())
            m_browser->scrollToAnchor(m_browser->source().fragment());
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
    if (!QFileInfo(file).isFile()) {
        m_browser->setPlainText(tr("The manual is not installed: %1 was not found.").arg(QDir::toNativeSeparators(file)));
        return;
    }
    open(QUrl::fromLocalFile(file));
}

// A section of the page shown, another manual of the folder, or nothing.
void HelpWindow::follow(const QUrl &link)
{
    if (link.isRelative() && link.path().isEmpty()) {
        m_browser->scrollToAnchor(link.fragment());
        return;
    }
    const QUrl target = m_browser->source().resolved(link);
    if (target.isLocalFile() && withinFolder(target) && QFileInfo(target.toLocalFile()).isFile())
        open(target);
}

void HelpWindow::open(const QUrl &file)
{
    m_browser->setSource(file, isMarkdown(file) ? QTextDocument::MarkdownResource : QTextDocument::UnknownResource);
}

bool HelpWindow::withinFolder(const QUrl &url) const
{
    const QString path = QDir::cleanPath(url.toLocalFile());
    return path.startsWith(m_folder + u'/');
}
