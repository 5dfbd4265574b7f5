#pragma once

#include "jobsheet.h"

#include <QHash>
#include <QStringList>

#include <functional>

// A job sheet without windows, for calculation tests. It knows the main
// window's fields and labels by name; other names fail the step as on the
// real sheet. Notices are collected.
class MemoryJobSheet : public JobSheet
{
public:
    explicit MemoryJobSheet(NumberFormat format = NumberFormat::point());

    NumberFormat numberFormat() const override { return m_format; }
    QString text(const QString &field) const override;
    void setText(const QString &field, const QString &text) override;
    bool isShown(const QString &element) const override;
    void setShown(const QString &element, bool shown) override;
    QColor textColor(const QString &field) const override;
    void setTextColor(const QString &field, const QColor &color) override;
    void showNotice(const QString &notice) override { notices.append(notice); }
    void activate() override { ++activations; }

    // Runs on every write of txtdz, as the main window's change reaction.
    std::function<void()> onDirectAdjustmentWritten;
    QStringList notices;
    int activations = 0;

private:
    NumberFormat m_format;
    QHash<QString, QString> m_texts;
    QHash<QString, bool> m_shown;
    QHash<QString, QColor> m_colors;
};
