#pragma once

#include "exchange/ExchangeText.h"
#include "register_window/FeuilleConfirmation.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace framework {
class Label;
class PushButton;
} // namespace framework

// The sheet asking which of two close readings of an imported file is right.
// It shows the first lines that read differently in each, the likelier
// reading first; its buttons read the file in one of them (Return the
// likelier) or cancel the import (Escape). Tests install an answer in its
// place.
class FeuilleLecture : public FeuilleConfirmation
{
    Q_OBJECT
public:
    static inline const QString Probable = QStringLiteral("Likelier");
    static inline const QString Autre = QStringLiteral("Rival");

    // What the sheet asks: the two readings and the lines read in each.
    struct Question
    {
        ExchangeText::Encoding likelier;
        ExchangeText::Encoding rival;
        QList<std::pair<QString, QString>> lines;
    };

    explicit FeuilleLecture(const Question& question);

    // The reading chosen over parent, reading's own or its rival, nothing
    // when the user cancels.
    static std::optional<ExchangeText::Encoding> Choisit(framework::Window* parent, const QByteArray& content,
                                                         const ExchangeText::Reading& reading);

    // Nothing installed: the sheet itself.
    using Answer = std::function<std::optional<ExchangeText::Encoding>(const Question& question)>;
    static void SetAnswer(Answer answer);

    framework::PushButton* Cancel() const;
    framework::PushButton* ReadLikelier() const;
    framework::PushButton* ReadRival() const;
    framework::Label* LikelierLines() const;
    framework::Label* RivalLines() const;

private:
    framework::Label* addReading(int top, const QString& name, const QStringList& lines);
    void addButtons(int top, const Question& question);

    framework::PushButton* cancel_ = nullptr;
    framework::PushButton* readLikelier_ = nullptr;
    framework::PushButton* readRival_ = nullptr;
    framework::Label* likelierLines_ = nullptr;
    framework::Label* rivalLines_ = nullptr;
};
