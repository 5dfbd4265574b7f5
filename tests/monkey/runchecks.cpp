#include "runchecks.h"

#include "fieldtext.h"
#include "guitest.h"
#include "secondarywindow.h"
#include "survey.h"
#include "trialcolumns.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyledItemDelegate>

namespace {

// The calculated results: the job sheet's and the spiral window's.
const struct { const char *window, *field; } Results[] = {
    {"Eingang", "txtradius"}, {"Eingang", "txtdz"}, {"Eingang", "txts"}, {"Eingang", "txtar"},
    {"Eingang", "txtmw"},     {"Eingang", "txtzuko"}, {"Eingang", "kwl"}, {"Eingang", "rl"},
    {"FRMWENDEL", "s"},       {"FRMWENDEL", "stw"},   {"FRMWENDEL", "KWL"},
};

// The grids' first rows: the ones on the screen, and then some.
constexpr int GridRowsChecked = 50;

const QRegularExpression &notANumberWord()
{
    static const QRegularExpression word(QStringLiteral(R"(\b(nan|inf)\b)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word;
}

// Boxes that show what the operator named, not a number: the material
// kind's name and the delivery on the sheet and in the trial bends window,
// with their lists, and the order on the print dialog. Text pasted or added
// to there may read "-inf" as any heat number may.
bool showsOperatorName(const QWidget *widget)
{
    static const QStringList names{QStringLiteral("txtwerkstoff"), QStringLiteral("werkstoff"),
                                   QStringLiteral("txtcharge"), QStringLiteral("charge"),
                                   QStringLiteral("auftrag")};
    for (const QObject *object = widget; object; object = object->parent()) {
        if (names.contains(object->objectName()))
            return true;
    }
    return false;
}

// The trial bends list's columns of names (the order, the material kind,
// the station, the delivery) show what was typed; its figures are checked.
bool showsOperatorText(const QAbstractItemView *grid, int column)
{
    return grid->objectName() == QLatin1String("liste") && grid->window()->objectName() == QLatin1String("frmversuche")
           && TrialColumns::isText(column);
}

QString key(const char *window, const char *field)
{
    return QString::fromLatin1(window) + u'.' + QString::fromLatin1(field);
}

} // namespace

RunChecks::RunChecks(QSet<QString> programTexts) : m_programTexts(std::move(programTexts))
{
    m_unexpectedModals = GuiTest::unexpectedModals();
}

QHash<QString, QString> RunChecks::results() const
{
    QHash<QString, QWidget *> windows;
    const QList<QWidget *> open = Survey::openWindows();
    for (QWidget *window : open)
        windows.insert(window->objectName(), window);
    QHash<QString, QString> texts;
    for (const auto &result : Results) {
        QWidget *window = windows.value(QString::fromLatin1(result.window));
        const auto *field = window ? window->findChild<QLineEdit *>(QString::fromLatin1(result.field)) : nullptr;
        texts.insert(key(result.window, result.field), field ? field->text() : QString());
    }
    return texts;
}

void RunChecks::before()
{
    m_before = results();
}

QString RunChecks::after(const QWidget *edited, const QString &typed)
{
    if (notANumberWord().match(typed).hasMatch())
        m_typedNan.insert(typed);
    const QList<QWidget *> windows = Survey::openWindows();
    for (const QWidget *window : windows)
        m_windows.insert(window->objectName());
    for (const QString &problem : {modalProblem(), noticeProblem(), nanProblem(), resultProblem(edited),
                                   closedWindowProblem()}) {
        if (!problem.isEmpty())
            return problem;
    }
    return QString();
}

QString RunChecks::modalProblem() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return QStringLiteral("modal dialog \"%1\" left waiting").arg(modal->windowTitle());
    if (GuiTest::unexpectedModals() != m_unexpectedModals)
        return QStringLiteral("an unexpected modal dialog opened");
    return QString();
}

QString RunChecks::noticeProblem()
{
    QWidget *window = Survey::openWindow(QStringLiteral("hinweis"));
    if (!window)
        return QString();
    const auto *box = window->findChild<QPlainTextEdit *>(QStringLiteral("hinweis"));
    if (!box)
        return QStringLiteral("the notice dialog has no text box");
    const QString notice = box->toPlainText();
    if (notice.isEmpty() || !m_programTexts.contains(notice))
        return QStringLiteral("notice \"%1\" is none of the program's texts").arg(notice.left(200));
    m_notices.insert(notice);
    return QString();
}

bool RunChecks::showsNotANumber(const QString &text) const
{
    return notANumberWord().match(text).hasMatch() && !m_typedNan.contains(text);
}

QString RunChecks::nanProblem() const
{
    const QList<QWidget *> windows = Survey::openWindows();
    for (const QWidget *window : windows) {
        const QList<QLineEdit *> fields = window->findChildren<QLineEdit *>();
        for (const QLineEdit *field : fields) {
            if (showsNotANumber(field->text()) && !showsOperatorName(field))
                return QStringLiteral("%1 shows \"%2\"").arg(Survey::nameOf(field), field->text().left(200));
        }
        const QList<QAbstractItemView *> grids = window->findChildren<QAbstractItemView *>();
        for (const QAbstractItemView *grid : grids) {
            // A table's header views share the table's model: its cells
            // are checked through the table itself, column by column. The
            // headers' titles are the program's own texts.
            if (showsOperatorName(grid) || qobject_cast<const QHeaderView *>(grid))
                continue;
            if (const QString problem = gridProblem(grid); !problem.isEmpty())
                return problem;
        }
    }
    return QString();
}

// The cells as the grid draws them, through its delegate.
QString RunChecks::gridProblem(const QAbstractItemView *grid) const
{
    const QAbstractItemModel *model = grid->model();
    if (!model)
        return QString();
    const int rows = qMin(model->rowCount(), GridRowsChecked);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            if (showsOperatorText(grid, column))
                continue;
            const QModelIndex cell = model->index(row, column);
            const auto *delegate = qobject_cast<const QStyledItemDelegate *>(grid->itemDelegateForIndex(cell));
            const QString text = delegate ? delegate->displayText(cell.data(), grid->locale()) : cell.data().toString();
            if (showsNotANumber(text))
                return QStringLiteral("%1 row %2 shows \"%3\"").arg(Survey::nameOf(grid)).arg(row).arg(text.left(200));
        }
    }
    return QString();
}

QString RunChecks::resultProblem(const QWidget *edited)
{
    const NumberFormat format = NumberFormat::fromLocale(QLocale());
    const QHash<QString, QString> now = results();
    const QString editedName = edited ? Survey::nameOf(edited) : QString();
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (it.value() == m_before.value(it.key()) || it.key() == editedName || it.value().isEmpty())
            continue;
        if (!parseDouble(it.value(), format))
            return QStringLiteral("%1 was written as \"%2\", no number").arg(it.key(), it.value().left(200));
        ++m_written[it.key()];
    }
    return QString();
}

QString RunChecks::closedWindowProblem() const
{
    const QList<QWidget *> all = QApplication::topLevelWidgets();
    for (const QWidget *window : all) {
        const auto *secondary = qobject_cast<const SecondaryWindow *>(window);
        if (secondary && secondary->isClosing())
            return QStringLiteral("window %1 closed but not deleted").arg(window->objectName());
    }
    return QString();
}
