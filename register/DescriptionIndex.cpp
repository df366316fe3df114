#include "register/DescriptionIndex.h"

#include <algorithm>

bool DescriptionIndex::Before(const QString& a, const QString& b)
{
    const int ignoringCase = a.compare(b, Qt::CaseInsensitive);
    return ignoringCase != 0 ? ignoringCase < 0 : a < b;
}

void DescriptionIndex::Change(const QString& text, qsizetype delta)
{
    if (delta == 0)
        return;
    auto found = counts_.find(text);
    if (found == counts_.end()) {
        if (delta < 0)
            return;
        counts_.insert(text, delta);
        texts_.insert(std::upper_bound(texts_.cbegin(), texts_.cend(), text, Before), text);
        return;
    }
    *found += delta;
    if (*found > 0)
        return;
    counts_.erase(found);
    const auto at = std::lower_bound(texts_.cbegin(), texts_.cend(), text, Before);
    if (at != texts_.cend() && *at == text)
        texts_.erase(at);
}

void DescriptionIndex::Clear()
{
    counts_.clear();
    texts_.clear();
}

const QStringList& DescriptionIndex::Texts() const
{
    return texts_;
}

QString DescriptionIndex::FirstBeginningWith(const QString& typed) const
{
    // The texts that begin with typed, case ignored, follow one another from
    // the first that does not come before it, case ignored.
    const auto first = std::lower_bound(texts_.cbegin(), texts_.cend(), typed,
                                        [](const QString& text, const QString& key) {
                                            return text.compare(key, Qt::CaseInsensitive) < 0;
                                        });
    if (first != texts_.cend() && first->startsWith(typed, Qt::CaseInsensitive))
        return *first;
    return QString();
}
