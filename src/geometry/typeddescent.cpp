#include "typeddescent.h"

#include "fieldtext.h"
#include "jobsheet.h"
#include "rollconstruction.h"
#include "rounding.h"
#include "step.h"

#include <QString>

#include <optional>

bool TypedDescent::radiusToSetShown() const
{
    bool shown = false;
    step([&] { shown = !m_sheet.text(QStringLiteral("txtrset")).trimmed().isEmpty(); });
    return shown;
}

void TypedDescent::entered()
{
    m_adviceInForce = radiusToSetShown();
}

void TypedDescent::edited()
{
    m_adviceInForce = m_adviceInForce || radiusToSetShown();
    if (!m_adviceInForce)
        return;
    const NumberFormat format = m_sheet.numberFormat();
    QString toSet;
    step([&] {
        const auto number = [&](const char *field) {
            return parseDouble(m_sheet.text(QString::fromLatin1(field)), format);
        };
        const std::optional<double> descent = number("txtdz");
        const std::optional<double> rolls = number("txtrolle");
        const std::optional<double> shaftDistance = number("txtmas");
        const std::optional<double> set = descent && rolls && shaftDistance
                                              ? radiusForDirectAdjustment(*descent, *rolls, *shaftDistance)
                                              : std::nullopt;
        if (set)
            toSet = writeDouble(roundHalfEven(Real(*set), 2), format);
    });
    step([&] { m_sheet.setText(QStringLiteral("txtrset"), toSet); });
    step([&] { m_sheet.setShown(QStringLiteral("lbrset"), !toSet.isEmpty()); });
    step([&] { m_sheet.setShown(QStringLiteral("txtrset"), !toSet.isEmpty()); });
}
