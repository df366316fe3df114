#include "entry/EFCompletion.h"

#include <algorithm>

EFCompletion::EFCompletion(QWidget* parent, const QRect& frame)
    : CompletionField(parent, frame)
{
    SetColors(QColor(0, 0, 0), QColor(144, 144, 144));
}

void EFCompletion::Set(const QStringList& list)
{
    SetText(QString());
    CompletionList = list;
    TrieListe();
}

void EFCompletion::TrieListe()
{
    // Letter case first ignored, then deciding, so that the order does not
    // depend on the order of the entries.
    std::stable_sort(CompletionList.begin(), CompletionList.end(), [](const QString& a, const QString& b) {
        const int ignoringCase = a.compare(b, Qt::CaseInsensitive);
        return ignoringCase != 0 ? ignoringCase < 0 : a < b;
    });
}

QString EFCompletion::Proposal(const QString& typed) const
{
    for (const QString& entry : CompletionList) {
        if (entry.startsWith(typed, Qt::CaseInsensitive))
            return entry;
    }
    return QString();
}
