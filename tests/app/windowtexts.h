#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class Eingang;
class QWidget;

// What the operator reads on the windows: every text of every visible window,
// keyed by where it stands ("frmmas/neu text"), and the texts that do not fit
// their control.
namespace WindowTexts {

// "window/child/child kind" -> text; kinds: title, text, tooltip, name
// (accessible name), heading (a grid's column heading), placeholder.
using Shown = QMap<QString, QString>;

// Adds the texts of every visible top-level window to shown, and to cutOff
// a line for each text wider or taller than its control.
void collect(Shown &shown, QStringList &cutOff);

// A whole job through the main window's commands, as an operator does it:
// a notice, the four entry dialogs, the spiral window, the bend radius dialog
// in both modes, the value to measure, the correction, the print window; then
// every other command of the main window but NEW and END, each window it
// opens read and closed again. The texts of every window are collected when
// it is open.
void walk(Eingang &main, Shown &shown, QStringList &cutOff);

// The file format of a recorded walk: one "key<TAB>text" a line, line
// breaks in a text as \n.
QString toLines(const Shown &shown);
Shown fromLines(const QString &lines);

} // namespace WindowTexts
