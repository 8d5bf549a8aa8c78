#pragma once
// Operations over a form's control tree: year codes in the controls' texts, read-only and overwrite mode
// for whole pages, groups of controls switched together by list or by Tag, and the window-frame sizes.
#include <QWidget>
#include <bitset>
#include <functional>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "platform/rt/Checked.h"

class QAction;
class QLabel;
class TVitBasisForm;

using rt::AnsiString;
using rt::Int32;

// What these operations ask of the framework's own controls.
class IVitControlBoom {
public:
    virtual ~IVitControlBoom() = default;
    virtual bool IsKolomGrid() const { return false; }
    virtual void ZetActief(bool) {}                       // the column grid's Actief
    virtual bool HeeftOverwriteMode() const { return false; }  // column grids and card boxes
    virtual void ZetOverwriteMode(bool) {}
    virtual bool HeeftAlleenLezen() const { return false; }    // grids, card boxes, radio groups, check boxes, combo boxes
    virtual void ZetAlleenLezen(bool) {}                  // leaves the state alone when NegeerAlleenLezen is set
    // The texts that carry year codes (label lines, a caption, column headers, radio items).
    virtual void VervangTeksten(const std::function<AnsiString(const AnsiString&)>&) {}
};

// The containers the walks descend into. A widget may name its kind explicitly through the dynamic
// property "vitContainer" (an int of this enum).
enum class TContainerSoort { Geen, Pagina, Form, Notebook, Paneel, Frame, ScrollBox, TabControl };
TContainerSoort ContainerSoort(const QWidget* W);

AnsiString VervangJaarCodes(std::string_view Tekst, TVitBasisForm* Form);
void VervangJaarCodesInControls(QWidget* Control);
void ZetLabelTeksten(const AnsiString& Tekst, const std::vector<QLabel*>& Labels);

void ZetOverwriteMode(QWidget* Control, bool Aan);
void ZetControlsAlleenLezen(QWidget* Control, bool AlleenLezen);
// Every bound control under the control, however deep, drops what it shows of the return (VergeetWaarde):
// the return under it was cleared or replaced.
void VergeetGetoondeWaarden(QWidget* Control);

void ZetControlsActief(Int32 Modus, const std::vector<QWidget*>& Controls);
void ZetControlsVisible(bool Zichtbaar, const std::vector<QWidget*>& Controls);
// Controls, menu items and actions; any other object raises EVitFouten naming its class.
void ZetControlsEnabled(bool Aan, const std::vector<QObject*>& Items);

using TTags = std::bitset<256>;
void ZetVisibleVoorTags(bool Zichtbaar, const TTags& Tags, QObject* Eigenaar);
void ZetEnabledVoorTags(bool Aan, const TTags& Tags, QObject* Eigenaar);

// Prints what the form shows on the screen, stretched to the page, after the user confirms the printer.
// A printer failure, or no printer at all (then without the question), is shown as an error.
void PrintScherm(QWidget* Form);

// The window-frame sizes dialogs size themselves with, taken once.
struct TVensterRanden {
    Int32 RandBreedte = 0;
    Int32 TitelHoogte = 0;
    Int32 MenuHoogte = 0;
};
const TVensterRanden& VensterRanden();
