#pragma once

#include "designlayout.h"
#include "secondarywindow.h"
#include "section.h"
#include "springback.h"
#include "trialrecord.h"

#include <QList>

#include <optional>

class CommandButton;
class QComboBox;
class QPrinter;
class QLabel;
class QRadioButton;
class QSplitter;
class QTableView;
class TrialBends;
class TrialListModel;
class TrialPlot;

// The trial bends window: the trial log newest first, read a page at a
// time as the list shows it (triallistmodel.h), the trials of the job
// sheet's material size, machine and rolls or all of them, the springback of
// each; a wrong record can be deleted and the list exported as CSV, and the
// operator says when the next reading is of a new piece at the same setting.
// The operator names the job's material kind here, which groups the trials,
// and may look at the trials of one station of the workshop alone. Beside
// the list a plot shows the springback of the group's trials over the
// radius set with the model's curve for its material (trialplot.h); plot
// and list print together, the plot exports as a PNG or SVG picture.
class FrmVersuche : public SecondaryWindow
{
    Q_OBJECT

public:
    FrmVersuche(TrialBends &trials, QWidget *mainWindow);

public slots:
    // Reads the log again and shows it.
    void refresh();

public:
    // "delete": asks once, then deletes the selected record.
    void deleteAsked();
    // Deletes the selected record without asking.
    void deleteSelected();
    // Writes the list as shown into this file; false when it could not.
    bool exportTo(const QString &file);
    // Writes the plot as a picture into this file, SVG or PNG as its
    // name ends (filter: the file dialog's choice, for a name without
    // either); false when it could not.
    bool exportPicture(const QString &file, const QString &filter = QString());
    // Prints the plot and the list as shown; false when it could not or
    // was stopped.
    bool printTo(QPrinter &printer);
    // The plot's picture as exported, in pixels.
    static QSize pictureSize();

protected:
    // Back to the window: a delivery or kind the sheet names since is shown.
    void changeEvent(QEvent *event) override;

private:
    void build();
    void buildList();
    void exportAsked();
    void pictureAsked();
    void printAsked();
    void showPlot(const Springback::Combination &combination, bool listShowsGroup);
    void fitColumns();
    void showStatus(int leftOut);
    void pageUnread();
    void selectionChanged();
    void showKinds(const QString &current);
    void showStations();
    void kindChosen(int index);
    void kindTyped();
    void showDeliveries();
    void deliveryChosen(int index);
    void deliveryTyped();
    int selectedRow() const;

    TrialBends &m_trials;
    DesignLayout m_layout;
    QRadioButton *m_current;
    QRadioButton *m_all;
    QLabel *m_combination;
    QLabel *m_kindLabel;
    QComboBox *m_kind;
    QLabel *m_deliveryLabel;
    QComboBox *m_delivery; // the job's delivery, those of earlier trials offered
    QComboBox *m_station; // all stations, or the one whose trials show
    QSplitter *m_split; // the list and the plot beside it
    QTableView *m_list;
    TrialListModel *m_model;
    TrialPlot *m_plot;
    // The plot's material of the table, for the group it was read for.
    std::optional<Material> m_material;
    Springback::Combination m_materialGroup;
    bool m_materialRead = false;
    // The sheet's delivery and kind as the window last showed them.
    QString m_shownDelivery;
    QString m_shownKind;
    QLabel *m_status;
    CommandButton *m_delete;
    CommandButton *m_nextPiece;
    CommandButton *m_export;
    CommandButton *m_print;
    CommandButton *m_picture;
    CommandButton *m_close;
};
