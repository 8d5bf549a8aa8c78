#pragma once
// A full return for the round trips: every table filled with values that tell their places apart.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Middeling.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/VolgendJaarData.h"
#include "returndata/ZelStream.h"

namespace testaangifte {

// Resets every global table as a program start followed by a new return does.
void BeginLeeg();
// Fills the return: texts with accents and the euro sign, codes, cards, full slot lists, year tables.
void VulAangifte(int aantalKaarten = KaartenbakCapaciteit - 1);
// Fills the averaging years and the next-year data.
void VulVolgendJaar();

// A copy of every table that the files hold.
struct Momentopname {
    TPersoonsgegevens persoonsgegevens;
    std::array<std::array<AnsiString, 125>, 2> persoonscodes;
    std::array<AnsiString, 50> algemeneCodes;
    std::vector<Int32> waardetabel, vorigeWaardetabel;
    TKorteWaardetabel korteWaardetabel;
    TTotaaltabel totaaltabel;
    TPersoonsblok persoonsblok;
    Int32 partnerAanwezig, rekenwaarde;
    std::array<Int32, 3> rekenwaarden;
    TInhaalruimtetabel inhaalruimte;
    TJaartabel nietGerZA, verliesRecAB, verlies, inkomensverlies, oudeJaar;
    std::array<uint8_t, 1800> vervallen;
    std::array<uint8_t, 1380> studiekosten;
    std::array<uint8_t, 520> studiekosten2;
    std::array<std::array<TPerceel, PercelenPerPersoon>, 2> percelen;
    std::array<std::array<TLening, LeningenPerPersoon>, 2> leningen;
    std::array<std::array<TABAandeel, ABPerPersoon>, 2> ab;
    std::array<std::array<long double, 16>, 2> percentageReeks;
    std::array<std::array<long double, 2>, 2> tarief, andereTarief;
    std::array<TVijfregel, 5> vijfregels;
    Int32 kaartVulteller;
    std::vector<TKaartPositie> kaarten;
    std::array<AnsiString, 2> verzendverslag;
    TMiddelingsjaren middelingsjaren;
    std::array<std::array<AnsiString, MiddelingJaren>, 2> jaarkeuze;
    TIndPersoon indPersoon;
    TIndGezamenlijk indGezamenlijk;
    std::array<AnsiString, 6> indDatums;
    std::array<std::array<AnsiString, 7>, 2> indCodes;
    std::array<std::array<AnsiString, 3>, 2> indNotities;

    bool operator==(const Momentopname&) const = default;
};
Momentopname Neem();

// Notes hooks that store what the main window would: note texts and page notes.
struct NotitieStub : TNotitieHooks {
    std::vector<AnsiString> teksten;
    std::vector<std::array<uint8_t, 776>> paginanotities;
    std::vector<AnsiString> gelezenTeksten;
    std::vector<std::array<uint8_t, 776>> gelezenNotities;
    int gewist = 0, waarschuwingenGeleegd = 0, geconverteerd = 0;
    bool bezig = false;
    void SchrijfNotitieteksten(TVitIOStream& s) override;
    void LeesNotitieteksten(TVitIOStream& s) override;
    void SchrijfNotities(TVitIOStream& s) override;
    void LeesNotities(TVitIOStream& s) override;
    bool BezigMetConversie() override { return bezig; }
    void ZetBezigMetConversie(bool b) override { bezig = b; }
    void ConverteerNotities() override { ++geconverteerd; }
    void WisPaginaNotities() override { ++gewist; }
    void LeegWaarschuwingen() override { ++waarschuwingenGeleegd; }
};

// Tag and size of every record, walked over the bytes without the stream's reader.
struct Record {
    int32_t tag, grootte;
    bool operator==(const Record&) const = default;
};
std::vector<Record> Loop(const std::vector<uint8_t>& data);

}  // namespace testaangifte
