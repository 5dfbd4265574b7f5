#pragma once

#include "numberformat.h"
#include "storeoutcome.h"

#include <QList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class AccessFile;
class DecimalMarkChoice;
class ImportPreview;
class QComboBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableView;
class SourceReader;

// The import of a CSV file or an Access table into a reference table. The
// source is read in pieces, with the progress shown and a cancel between
// them; the preview then shows the records that would be stored, with a
// column of the source chosen for each field of the table (matched by name
// at first), and lists the rows left out with their line and reason.
// Confirming stores all of the shown records or none; cancelling, at any
// time, stores nothing.
class ImportWindow : public QWidget
{
    Q_OBJECT

public:
    using Store = std::function<StoreOutcome(const QList<QVariantList> &records, const StoreProgress &progress)>;

    ImportWindow(const QString &path, const QStringList &fields, NumberFormat format, QWidget *parent);
    ~ImportWindow() override;

    // The Access table to read first, where the file holds one of that name.
    void preferTable(const QString &table);
    void setConfirmCaption(const QString &caption);
    void setStore(Store store) { m_store = std::move(store); }
    // Opens the source and begins reading it.
    void start();

    ImportPreview *preview() const { return m_preview; }
    bool isReading() const { return m_reading; }
    // The window's one line: what it will store, or why it cannot.
    QString notice() const;

signals:
    void stored(const StoreOutcome &outcome);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls(const QStringList &fields);
    QGridLayout *buildChoices(const QStringList &fields);
    void openSource();
    void readTable(int index);
    void readSome();
    void readingDone();
    bool askDecimalMark();
    void fillColumnChoices();
    void columnPicked(int field, int choice);
    void showPreview();
    void showLeftOut();
    void showNotice(const QString &notice, bool problem);
    void confirm();
    void cancel();
    bool storing(qsizetype done, qsizetype total);

    QString m_path;
    NumberFormat m_format;
    QString m_preferredTable;
    Store m_store;
    std::unique_ptr<AccessFile> m_access;
    std::unique_ptr<SourceReader> m_reader;
    ImportPreview *m_preview;
    QLabel *m_source;
    QLabel *m_tableLabel;
    QComboBox *m_table;
    QList<QComboBox *> m_columns;
    QTableView *m_grid;
    QListWidget *m_leftOut;
    DecimalMarkChoice *m_decimalMark;
    QLabel *m_notice;
    QProgressBar *m_progress;
    QPushButton *m_confirm;
    QPushButton *m_cancel;
    bool m_reading = false;
    bool m_storing = false;
    bool m_cancelled = false;
    bool m_filling = false;
};
