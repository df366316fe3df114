/*
 * Proposal asks the stored source for the current index at each call, and proposes nothing when
 * there is no source or the source returns null.
 */
#include "entry/EFCompletion.h"

#include "register/DescriptionIndex.h"

EFCompletion::EFCompletion(QWidget* parent, const QRect& frame) : CompletionField(parent, frame)
{
    SetColors(QColor(0, 0, 0), QColor(144, 144, 144));
}

void EFCompletion::Set(KnownDescriptions known)
{
    SetText(QString());
    known_ = std::move(known);
}

QString EFCompletion::Proposal(const QString& typed) const
{
    const DescriptionIndex* known = known_ ? known_() : nullptr;
    return known ? known->FirstBeginningWith(typed) : QString();
}
