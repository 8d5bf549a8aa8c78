#pragma once
// The name of a new return: TfrmNieuw asks the name (and, unless the folder is fixed, the storage area)
// and refuses an empty name, characters a return's name may not hold and a name already taken.
// VraagNieuweNaam runs it for a caller that only wants the name or the full path.
#include <QString>
#include <string>

#include "platform/qt/Form.h"
#include "platform/rt/Cp1252.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TTekenSet;

using rt::AnsiString;

// The characters a return's name may hold: printable ASCII except " * . / : < > ? \ |, and the letters and signs
// of Windows-1252 (not its hard space and soft hyphen).
const TTekenSet& BestandsnaamTekens();
// A key typed into a return's name field: true when its text may stand in the name (or is no character). Otherwise
// the key is to be dropped: it beeps, and says which character the name cannot take, once for each character in
// AlGezegd.
bool NaamtekenGetypt(const QString& Getypt, std::u32string& AlGezegd);

class TfrmNieuw : public vq::Form {
public:
    explicit TfrmNieuw(QWidget* Parent = nullptr);

    void SetMap(const AnsiString& Map);
    void SetExtensie(const AnsiString& Ext);
    void SetHelpOnderwerp(const AnsiString& Onderwerp);
    void ZetMapVast(bool Vast);
    // The name field's text with every character outside the name set removed, trimmed.
    AnsiString GeefNaam() const;
    const AnsiString& Map() const { return map_; }
    const AnsiString& Extensie() const { return extensie_; }

    QLabel* LOpslaggebied = nullptr;
    QLabel* LNaam = nullptr;
    QLabel* LMap = nullptr;
    QLineEdit* eNaamAangifte = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbAnnuleren = nullptr;
    QPushButton* bbHelp = nullptr;
    QPushButton* bbWijzigMap = nullptr;

    void bbOkClick();
    void bbWijzigMapClick();

protected:
    void help(QWidget* Focused) override;
    bool eventFilter(QObject* O, QEvent* E) override;

private:
    void Plaats(int Hoogte, int KnopTop);
    AnsiString map_;
    AnsiString extensie_;
    AnsiString help_;
    bool vast_ = false;
    std::u32string gezegd_;
};

// Asks a name with TfrmNieuw; on OK Resultaat is, in mode 0, the folder with a trailing separator and the
// name, in mode 1 the name alone (the folder is fixed in mode 1). False (Resultaat empty) otherwise.
bool VraagNieuweNaam(const AnsiString& Titel, const AnsiString& Extensie, const AnsiString& Map,
                     const AnsiString& HelpOnderwerp, int Modus, AnsiString& Resultaat);
