#include "mainwindow/PersoonGegevens.h"

#include "mainwindow/PersoonKoppeling.h"

#include "calculation/Rekenstaat.h"
#include "foundation/ExtFunc.h"
#include "framework/VitForms.h"
#include "platform/qt/Application.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Investeringen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Middeling.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/ZelStream.h"
#include "sending/UitstelClient.h"

namespace {

// The hourglass while the file is read; the previous cursor on every way out.
class TWachtCursor {
public:
    TWachtCursor() : vorige_(vq::cursor()) { vq::setCursor(vq::Cursor::Wait); }
    ~TWachtCursor() { vq::setCursor(vorige_); }
    TWachtCursor(const TWachtCursor&) = delete;
    TWachtCursor& operator=(const TWachtCursor&) = delete;

private:
    vq::Cursor vorige_;
};

}  // namespace

void InitAangifteGegevens() {
    if (KaartAantal == 0) MaakKaartenbak();
    MaakPersoonsgegevens();
    MaakJaarstukKaarten();
    if (OndernemingsInvesteringen.empty()) MaakOndernemingsKaarten();
    MaakPriveKaarten();
    MaakAangifteWaarden();
}

void RuimAangifteGegevensOp() {
    VrijAangifteWaarden();
    VrijPersoonsgegevens();
    VrijKaartenbak();
    VrijJaarstukKaarten();
    GeefOndernemingsKaartenVrij();
    GeefPriveKaartenVrij();
}

void WisAangifteGegevens() {
    // 1
    NieuweAangifte();
    // 2
    LeegKaartenbak();
    // 3
    PartnerAanwezig = 0;
    PartnerStatus = 0;
    RekenHooks().WisPartnerToestand();
    RekenHooks().WisAangifteWaarden();
    // 4: the partner-split flag lives with the split optimiser, which clears its own state on a new return
    // 5
    Ondernemingen.WisAlles();
    Ondernemingen.Huidig = -1;
    Ondernemingen.WisselOnderneming(Ondernemingen.NieuweOnderneming());
    // 6
    WisMiddelingsjaren();
}

void LeesAangifteBestand(const rt::AnsiString& Bestand, bool Join, bool Vergrendeld, bool Serie) {
    // 1
    TWachtCursor Cursor;
    // 2
    {
        TZelStream Stream;
        if (!Stream.LeesBestand(Bestand))
            throw EOpenFout(Stream.Foutmelding().empty() ? rt::AnsiString("Document is niet leesbaar")
                                                         : Stream.Foutmelding());
    }
    // 3
    Ondernemingen.HerlaadAlle();
    // 4
    if (Join || Serie) return;
    TUitstelClient& Client = UitstelClient();
    if (Client.LinkAan()) {
        if (Vergrendeld) Client.LeesUitstelRecords();
        else Client.ClaimUitstelRecords();
    } else {
        for (int P = 0; P < 2; ++P) {
            if (P == 0) Uitstelvlag1 = 0;
            else Uitstelvlag2 = 0;
            PersoonsItem(P, UitstelKoppelItem) = 0;
            PersoonsCode(P, 12042).clear();
        }
    }
}

void LeesAangifteBestand(TVitHoofdForm& H) {
    // A migration run only exports: a claim would lock the client's records for the sibling program and the
    // colleagues, and the run's release of the return writes nothing back to give them up.
    LeesAangifteBestand(H.AangifteBestand(), H.JoinModus(), H.AlleenLezen || H.MigratieLeest, H.Onbewaakt);
}

void SchrijfAangifteBestand(const rt::AnsiString& Bestand) {
    TZelStream Stream;
    // Written whole to a temporary file first: a failed save leaves the return file as it was. The failure
    // travels to where the save was asked for, which shows it once.
    rt::AnsiString Melding;
    if (!SchrijfBestand(Stream, Bestand, &Melding)) throw EVitFouten(Melding);
}
