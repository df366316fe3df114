#pragma once

#include <QString>

namespace framework {
class PopupMenu;
class TextField;
} // namespace framework

// The pop-up menus of an entry form that follow the settings lists: the
// natures, the categories and the libelles. The preferences can change the
// lists while the form lives: MetAJour refills the menus, so that row k of a
// menu always stands for entry k of its list.
class MenusSaisie
{
public:
    // An entry of the libelles list, split into its fields; the amounts in
    // display form, "" for a blank or zero amount.
    struct Libelle
    {
        QString description;
        QString categorie;
        QString nature;
        QString debit;
        QString credit;
    };

    MenusSaisie() = default;
    MenusSaisie(framework::PopupMenu* type, framework::PopupMenu* categorie, framework::PopupMenu* libelle);

    void MetAJour() const;
    // Select the first entry of the settings list equal to text (letter case
    // ignored), or no row.
    void SelCategorie(const QString& text) const;
    void SelType(const QString& text) const;
    // The row of the first nature equal to text, letter case ignored, or -1.
    static int ChercheNature(const QString& text);

    // The libelle chosen in the libelle menu; false when the menu shows none.
    bool LibelleChoisi(Libelle& libelle) const;
    // Selects the libelle's category and nature and gives its amounts to the
    // amount fields that are empty.
    void AppliqueLibelle(const Libelle& libelle, framework::TextField* debit, framework::TextField* credit) const;

    // Tabs and line ends cannot stand in a list cell or a document line: they
    // become spaces.
    static QString SurUneLigne(QString text);

private:
    framework::PopupMenu* type_ = nullptr;
    framework::PopupMenu* categorie_ = nullptr;
    framework::PopupMenu* libelle_ = nullptr;
};
