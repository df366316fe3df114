#include "register/FieldCutter.h"

#include "framework/core/ByteSearch.h"

#include <bit>

FieldCutter::FieldCutter(QByteArrayView text) : text_(text)
{
}

FieldCutter::Fields FieldCutter::Cut(QByteArrayView line)
{
    Fields fields;
    const qsizetype start = line.constData() - text_.constData();
    const qsizetype end = start + line.size();
    Q_ASSERT(start >= 0 && end <= text_.size());
    moveTo(start);
    qsizetype fieldStart = start;
    for (;;) {
        // The bits of the window stay in order: the branch on their end is
        // the only one the processor fails to foresee.
        for (; tabs_ != 0; tabs_ &= tabs_ - 1) {
            const qsizetype tabAt = base_ + qsizetype(std::countr_zero(tabs_));
            if (tabAt >= end)
                break;
            fields.views[size_t(fields.count++)] = {text_.constData() + fieldStart, tabAt - fieldStart};
            fieldStart = tabAt + 1;
            // The TABs left in the line are forgotten with the next line's
            // move.
            if (fields.count == int(fields.views.size()))
                return fields;
        }
        if (tabs_ != 0 || base_ + kWindow >= end)
            break;
        load(base_ + kWindow);
    }
    fields.views[size_t(fields.count++)] = {text_.constData() + fieldStart, end - fieldStart};
    return fields;
}

void FieldCutter::moveTo(qsizetype offset)
{
    // Before the window the shift below would be negative: the lines must
    // come in the order of the text.
    Q_ASSERT_X(!loaded_ || offset >= base_, "FieldCutter::Cut", "a line before the one cut last");
    if (!loaded_ || offset >= base_ + kWindow) {
        load(offset);
        return;
    }
    tabs_ &= ~quint64(0) << (offset - base_);
}

void FieldCutter::load(qsizetype base)
{
    base_ = base;
    tabs_ = base + kWindow <= text_.size() ? framework::byte_search::WholeMask(text_.constData() + base, '\t')
                                           : framework::byte_search::Mask(text_.sliced(base), '\t');
    loaded_ = true;
}
