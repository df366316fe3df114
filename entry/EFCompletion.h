#pragma once

#include "framework/gui/CompletionField.h"

#include <QStringList>

// The description field of the entry window: proposes, after what the user
// types, the rest of the first known description that begins with it
// (letter case ignored), in grey; Tab takes it.
class EFCompletion : public framework::CompletionField
{
    Q_OBJECT
public:
    EFCompletion(QWidget* parent, const QRect& frame);

    // The known descriptions, in ascending order. The entry window appends
    // each validated description and sorts the list again.
    QStringList CompletionList;

    // Replaces the known descriptions by a sorted copy of list and empties
    // the field.
    void Set(const QStringList& list);
    // Sorts CompletionList.
    void TrieListe();

protected:
    QString Proposal(const QString& typed) const override;
};
