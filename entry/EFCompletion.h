#pragma once

#include "framework/gui/CompletionField.h"

#include <functional>

class DescriptionIndex;

// The description field of the entry window: proposes, after what the user
// types, the rest of the first known description that begins with it
// (letter case ignored), in grey; Tab takes it.
class EFCompletion : public framework::CompletionField
{
    Q_OBJECT
public:
    EFCompletion(QWidget* parent, const QRect& frame);

    // Where the known descriptions are, read at each keystroke so that they
    // follow the register; nullptr when there are none (the account is
    // closed). The field is emptied.
    using KnownDescriptions = std::function<const DescriptionIndex*()>;
    void Set(KnownDescriptions known);

protected:
    QString Proposal(const QString& typed) const override;

private:
    KnownDescriptions known_;
};
