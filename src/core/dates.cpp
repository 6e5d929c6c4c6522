/*
 * Converts dates and times to the program's text form, and typed dates back.
 */
#include "core/dates.h"

namespace tarvelo {

QString formatDate(QDate date)
{
    return date.isValid() ? QString::asprintf("%02d/%02d/%04d", date.day(), date.month(), date.year())
                          : QString();
}

QString formatTime(QTime time)
{
    return time.toString(Qt::ISODate);
}

QDate parseDate(QStringView text)
{
    const QList<QStringView> fields = text.trimmed().split(u'/');
    if (fields.size() != 3 || fields[2].size() != 4)
        return {};
    // Fields that are no numbers count as 0, and QDate makes impossible days such as 31/02
    // invalid.
    return {fields[2].toInt(), fields[1].toInt(), fields[0].toInt()};
}

} // namespace tarvelo
