#pragma once
// Helpers of the card-box tests: a screen that behaves as the entry screens do towards a card box (it
// installs the box's definition in RegistreerControls, runs the per-card recalculation in Bereken, binds the
// totals it is asked to bind and refreshes after a committed change), the return's card table emptied per
// test, and cards entered into it as the program keeps them.
#include <functional>
#include <map>
#include <string>

#include "foundation/VarList.h"
#include "framework/DoosBase.h"
#include "framework/DoosDlg.h"
#include "framework/DoosFrame.h"
#include "framework/tests/GridHulp.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/RekenKaart.h"

class TDoosScherm : public TTestForm {
public:
    using TTestForm::TTestForm;

    TDoos* Doos = nullptr;
    TCode Definitie;
    AnsiString Persoon = "A";
    int Registraties = 0;

    void RegistreerControls() override {
        ++Registraties;
        TTestForm::RegistreerControls();
        if (Doos) Doos->ZetCode(Definitie, Persoon);
    }
    void Bereken() override {
        TTestForm::Bereken();
        if (Doos) Doos->CalcDoosLokaal([this] { RekenKaartDoor(HuidigeCode.Rekensoort); });
    }
    // As an entry screen: a committed change refreshes the whole screen, which installs the definition
    // again.
    void HerstelStatus() override {
        if (UpdateStatus == 2) {
            UpdateStatus = 5;
            Ververs();
            return;
        }
        TTestForm::HerstelStatus();
    }
    // As an entry screen: the label is bound to the variable of its item.
    bool wndProc(vq::Message& M) override {
        const bool R = TTestForm::wndProc(M);
        if (M.msg == vq::msg::BindCardLabel && M.lParam && M.result) {
            const auto* K = reinterpret_cast<const TLabelKoppeling*>(M.lParam);
            if (auto* B = dynamic_cast<IBoundControl*>(K->Label))
                KoppelCalcLabelGetal(*B, *reinterpret_cast<Int32*>(M.result));
        }
        return R;
    }
};

// A definition of a list box for the tests: code, box kind, widths of the amount columns (with their
// items), and the first text's width.
inline TCode Definitie(const char* Code, std::uint8_t DoosSoort, std::map<int, std::pair<int, std::uint16_t>> Bedragen,
                       std::uint8_t Kolom1 = 20) {
    TCode C;
    InitCode(C);
    C.Code = Code;
    C.ToonCode = Code;
    C.Titel = "Proef";
    C.DoosSoort = DoosSoort;
    C.OmschrijvingLengte = Kolom1;
    C.OmschrijvingKop = "Omschrijving";
    for (auto [K, BI] : Bedragen) {
        C.Kolomwijdtes[static_cast<std::size_t>(K)] = static_cast<std::uint8_t>(BI.first);
        C.Items[static_cast<std::size_t>(K)] = BI.second;
    }
    return C;
}

struct DoosTest : GridTest {
    FormPtr<TDoosScherm> form;
    TDoos* doos = nullptr;

    void SetUp() override {
        GridTest::SetUp();
        ZorgVoorCodeTabel();
        MaakKaartenbak();
        LeegKaartenbak();
        ZetDoosDialoogLoper({});
    }
    void TearDown() override {
        ZetDoosDialoogLoper({});
        form.reset();
        LeegKaartenbak();
        GridTest::TearDown();
    }

    // A filled card of the code and person at the fill counter.
    TKaartPositie& Kaart(const char* Code, const char* Persoon, const AnsiString& Omschrijving = {},
                         std::map<int, Int32> Bedragen = {}) {
        TKaartPositie& P = KaartOp(KaartVulteller++);
        P = TKaartPositie{};
        P.Status = KaartInGebruik;
        P.Kaart.KaartCode = Code;
        P.Kaart.Persoonsletter = Persoon;
        P.Kaart.Omschrijving = Omschrijving;
        for (auto [K, B] : Bedragen) P.Kaart.Bedrag[static_cast<std::size_t>(K)] = B;
        return P;
    }

    // A screen with a card box for the definition and person; its totals answer from Variabelen.
    void Bouw(const TCode& Def, const char* Persoon = "A", std::map<std::uint16_t, Int32> Variabelen = {},
              const std::function<void(TDoos&)>& Extra = {}, bool Tonen = true) {
        form = CreeerForm<TDoosScherm>([&](TTestForm& F) {
            doos = F.Nieuw<TDoos>();
            doos->setObjectName("Doos");
            doos->move(0, 0);
            doos->KoppelGegevens(Kaartenbak, KaartVulteller, [](const AnsiString& Code, TCode& D) { GeefCode(Code, D); });
            if (Extra) Extra(*doos);
        });
        form->LabelVariabelen = std::move(Variabelen);
        form->Definitie = Def;
        form->Persoon = Persoon;
        form->Doos = doos;
        form->Herbouw();
        if (Tonen) ToonActief(*form);
    }
    Int32& Variabele(std::uint16_t Item) { return form->LabelVariabelen[Item]; }
    int Meldingen(const std::string& Tekst) const {
        int N = 0;
        for (const auto& M : meldingen) N += M.tekst == Tekst;
        return N;
    }
};
