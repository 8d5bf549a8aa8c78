#pragma once
// The rubric overview beside the entry screens: the contents of the active screen as a tree (its pages and,
// for card-box screens, their rubrics) with a status icon per person. It follows the page shown and shows
// the page whose node the user selects. The main form reaches it only through its five events; the tree
// does nothing on its own beyond its keys and selection.
#include <QElapsedTimer>
#include <QPointer>
#include <QTreeWidget>

#include "framework/VitForms.h"

class TfrmVitTreeView;

// The tree list: its own incremental search, which also finds collapsed nodes and opens them.
class TVitBoomLijst : public QTreeWidget {
public:
    explicit TVitBoomLijst(TfrmVitTreeView& Form, QWidget* Parent);
    void keyboardSearch(const QString& Tekst) override;
    // The search text typed so far (cleared after the keyboard interval).
    const QString& Zoektekst() const { return zoektekst_; }

protected:
    bool viewportEvent(QEvent* E) override;

private:
    TfrmVitTreeView& form_;
    QString zoektekst_;
    QElapsedTimer laatsteToets_;
};

class TfrmVitTreeView : public TVitChildForm {
public:
    // The columns of a node.
    enum Kolom { KolomRubriek = 0, KolomAangever = 1, KolomPartner = 2, KolomIndex = 3 };
    static constexpr Int32 StatusKolomBreedte = 24;
    // The characters of a title that the tree opens wide enough for, beside both status columns.
    static constexpr Int32 StandaardTitelTekens = 40;
    // The width the contents panel opens with: a title of that many characters, its indentation, both
    // status columns, the scroll bar and the frame.
    static int StandaardBreedte();
    // A page that cannot be entered.
    static constexpr Int32 StatusOntoegankelijk = 10;
    // Where a status icon of that size (in points) stands in its cell: centred, made smaller where the row,
    // which follows the tree's font, is lower than the icon's picture.
    static QRect StatusVak(const QRect& Cel, QSizeF Beeld);

    explicit TfrmVitTreeView(QWidget* Parent = nullptr);
    ~TfrmVitTreeView() override;

    // ---- state, in declaration order
    TVitBoomLijst* cxTreeList1 = nullptr;
    bool Gebouwd = false;
    bool PartnerKolom = false;
    // Blocks re-entry while the nodes are rebuilt or a selection is handled.
    bool Bezig = false;
    // Set while the tree shows a page itself: that screen start does not rebuild the tree.
    bool StartVanuitBoom = false;

    // ---- the main form's events
    // Binds the five events of the main form to this tree; they let go when the tree goes.
    void Koppel(TVitHoofdForm& Hoofdform);
    void ZetKleuren();
    void SelecteerTocnr(Int32 Tocnr);
    void BouwBoom(TTocList& Lijst, Int32 SubFormNr);
    void FocusBoom();
    void VerversStatussen();

    void ToonPartnerKolom(bool Aan);
    // The rubric column fills what the status columns and the scroll bar leave.
    void PasRubriekKolomAan();

    // ---- the tree's events
    void cxTreeList1SelectionChanged();
    void cxTreeList1KeyDown(vq::KeyInfo& K);
    void cxTreeList1Resize() { PasRubriekKolomAan(); }
    void cxTreeList1Expanded();

    // The icon of a status cell: the node's own status from 5 up, and for a collapsed node the worst
    // status above 4 among its descendants (never 10).
    static Int32 ErgsteStatus(const QTreeWidgetItem* Node, Int32 Kolom);
    static Int32 NodeIndex(const QTreeWidgetItem* Node);
    static Int32 NodeStatus(const QTreeWidgetItem* Node, Int32 Kolom);
    // Every node, depth first.
    std::vector<QTreeWidgetItem*> AlleNodes() const;

    bool wndProc(vq::Message& M) override;
    void VerwerkWijziging() override {}

protected:
    void doShow() override;
    bool event(QEvent* E) override;
    bool eventFilter(QObject* O, QEvent* E) override;

private:
    void RubriekKolomBreedte(bool Minimaal);
    QPointer<TVitHoofdForm> hoofdform_;
    TTocList* lijst_ = nullptr;
    QPointer<QWidget> houder_;  // the container it fills
};

// Makes the tree the main form's contents view: the framework main form creates one at its build-up.
void RegistreerTreeView();
