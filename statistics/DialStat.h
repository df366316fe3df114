#pragma once

#include "framework/gui/Window.h"

#include <QPointer>

class Fenetre1;

namespace framework {
class Label;
class PopupMenu;
class PushButton;
} // namespace framework

// The statistics period sheet: the start and end of the period as day,
// month and year pop-ups over a register window. OK stores the period in
// the settings and runs the statistics of that window; Annuler only hides
// the sheet. One sheet serves every register window, bound by Get to the
// one that opened it last.
class DialStat : public framework::Window
{
    Q_OBJECT

public:
    static constexpr int LargeurDessin = 322;
    static constexpr int HauteurDessin = 239;

    DialStat();

    // The shared sheet, created (hidden) when there is none.
    static DialStat* Shared();

    // Binds the sheet to compte, lists the years from the earliest of its
    // operations and the saved start to the latest of its operations and
    // the saved end, and selects the saved period. compte's register holds
    // at least one row.
    void Get(Fenetre1& compte);

    QPointer<Fenetre1> pcompte;

    framework::PopupMenu* PopJourDeb() const;
    framework::PopupMenu* PopMoisDeb() const;
    framework::PopupMenu* PopAnneeDeb() const;
    framework::PopupMenu* PopJourFin() const;
    framework::PopupMenu* PopMoisFin() const;
    framework::PopupMenu* PopAnneeFin() const;
    framework::PushButton* PushButton1() const;
    framework::PushButton* PushButton2() const;

    void PushButton1_Action();
    void PushButton2_Action();
    void AddMenuHandlers();
    void Event_EnableMenuItems() override;
    bool _FileSave_Action();

private:
    void createControls();
    void createLabels();
    // A menu of the numbers first to last, named for screen readers.
    framework::PopupMenu* popup(const QRect& frame, int first, int last, const QString& name);

    // The labels of the start and end rows.
    framework::Label* debut_ = nullptr;
    framework::Label* fin_ = nullptr;
    framework::PopupMenu* popJourDeb_ = nullptr;
    framework::PopupMenu* popMoisDeb_ = nullptr;
    framework::PopupMenu* popAnneeDeb_ = nullptr;
    framework::PopupMenu* popJourFin_ = nullptr;
    framework::PopupMenu* popMoisFin_ = nullptr;
    framework::PopupMenu* popAnneeFin_ = nullptr;
    framework::PushButton* pushButton1_ = nullptr;
    framework::PushButton* pushButton2_ = nullptr;
};
