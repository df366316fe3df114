#pragma once

#include "framework/core/ListBoxModel.h"
#include "framework/gui/Window.h"

#include <QPointer>
#include <QString>
#include <optional>

class Fenetre1;

namespace framework {
class ListView;
class PushButton;
class TextField;
} // namespace framework

// The budget editor: every category with its monthly and annual budget
// amounts for one account. A selected category's amounts are edited in the
// fields below the list and validated into it; OK writes the list back as
// the account's budget lines, Annuler leaves them. One editor serves every
// register window, bound by Init to the one that opened it last.
class WBudget : public framework::Window
{
    Q_OBJECT

public:
    static constexpr int LargeurDessin = 650;
    static constexpr int HauteurDessin = 402;

    WBudget();
    ~WBudget() override;

    // The shared editor, created (hidden) when there is none.
    static WBudget* Shared();

    // Binds the editor to compte and lists the categories with compte's
    // budget amounts; no row selected.
    void Init(Fenetre1& compte);

    framework::ListBoxModel ListCategories;
    QPointer<Fenetre1> pCompte;

    framework::ListView* ListCategoriesView() const;
    framework::TextField* efCategorie() const;
    framework::TextField* efMensuel() const;
    framework::TextField* efAnnuel() const;
    framework::PushButton* ButBudgetModif() const;
    framework::PushButton* PushButton1() const;
    framework::PushButton* PushButton2() const;

    void ListCategories_Change();
    void ButBudgetModif_Action();
    void PushButton1_Action();
    void PushButton2_Action();
    void AddMenuHandlers();
    bool _FileFermer_Action();

private:
    void createControls();
    void createFields();
    void createButtons();
    // A field's amount as the list shows it, validated; nothing, after a
    // beep, for a text that is no amount.
    static std::optional<QString> valide(const QString& typed);
    void videChamps();

    framework::ListView* listCategories_ = nullptr;
    framework::TextField* efCategorie_ = nullptr;
    framework::TextField* efMensuel_ = nullptr;
    framework::TextField* efAnnuel_ = nullptr;
    framework::PushButton* butBudgetModif_ = nullptr;
    framework::PushButton* pushButton1_ = nullptr;
    framework::PushButton* pushButton2_ = nullptr;
};
