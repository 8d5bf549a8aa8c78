#pragma once
// The main form the benchmarks build on: the product's settings names, no-op answers to the product's hooks
// and the registration of one screen class under the names a benchmark needs.
#include <array>

#include "framework/VitDbForms.h"

class TBenchHoofdFormBasis : public TVitDbHoofdForm {
public:
    static constexpr std::array<const char*, 7> ZevenSchermen = {
        "Persoon", "Aangifte", "Jaarstukken", "Investeringen", "Aanslagen", "Volgend jaar 2021", "Middeling IB"};

    void InitIniConst() override {
        TVitDbHoofdForm::InitIniConst();
        Toepassing = "ZelWin2021";
        Inibestand().ProgrammaSectie = "ZelWin2021Classic";
        Inibestand().Extensie = "A21a";
    }
    Int32 SchrijfDocument(Int32) override { return 0; }
    void VertaalVerwijzing(AnsiString&, AnsiString&) override {}
    bool SchrijfMigratieXML(const AnsiString&, const AnsiString&, AnsiString&, const AnsiString&) override {
        return false;
    }
    bool LeesDocument(Int32) override { return false; }
    void KiesConversie() override {}
    void Bestandsbeheer() override {}
    bool ImporteerBestand() override { return false; }
    bool ControleerDocument(Int32) override { return false; }

protected:
    template <class Scherm, class Namen>
    void RegistreerSchermen(const Namen& Lijst) {
        for (const char* Naam : Lijst)
            RegistreerSubForm(Naam, [](TVitHoofdForm& E) -> TVitSubForm* {
                return CreeerForm<Scherm>(&E).release();  // the window holds it from here on
            });
    }
};
