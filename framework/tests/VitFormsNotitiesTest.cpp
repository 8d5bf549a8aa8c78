// Page notes and page marks on the test main form: the mark records byte by byte, the note blocks as text
// records and in the notes file, the lookups between contents records and pages, the hooks through which
// the next-year file writes and reads them, and damaged input.
#include <cstring>
#include <filesystem>

#include "foundation/VitSHFolder.h"
#include "framework/HoofdFormHooks.h"
#include "framework/tests/SchermHulp.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/StringList.h"
#include "returndata/AangifteHooks.h"
#include "returndata/FiscDat.h"
#include "returndata/ZelVjStream.h"

namespace {

// The helpers work through the form that StartNotities brings up, so a test calls that first.
// Lookups by name and notes per page number are shorthand; the byte helpers look at the stream
// without going through the form.
struct Notities : SchermTest {
    // One stream serves writing as well as reading: after writing, BeginRead has to be called to
    // go back to the first record before anything is read.
    TSchermStroom Stroom;

    TTestHoofdForm& StartNotities(std::function<void(TTestHoofdForm&)> Extra = {},
                                  std::vector<std::pair<std::string, TSubFormKlasse>> Klassen = {}) {
        TTestHoofdForm& H = StartSchermen(std::move(Extra), std::move(Klassen));
        // Notes travel inside the return by default here; the tests of the separate notes file
        // switch this off after starting.
        H.NotitiesInAangifte = true;
        return H;
    }
    // The contents record of a page (the last one of that page, as the lookups search).
    Int32 Toc(const AnsiString& Scherm, const AnsiString& Pagina) { return Hoofdform->TocIndexVanPagina(Scherm, Pagina); }
    // Shows that page of "Mijn Scherm", so that the contents follow it.
    void Toon(Int32 Pagina) {
        // A fatal assertion in a helper leaves only the helper, so a test that calls it continues
        // after a failure.
        ASSERT_TRUE(Hoofdform->ActiveerSubForm("Mijn Scherm", "", Pagina));
        // Handling the waiting events lets the current contents record catch up with the page.
        // Without it HuidigeToc, on which ZetNotitie puts its mark, could still be that of the
        // page before.
        vq::processMessages();
    }
    // Ownership of the list moves to the screen. An empty Regels still sets a note, one without
    // lines, which differs from having no note at all.
    void Notitie(TVitSubForm& Scherm, Int32 Pagina, std::vector<AnsiString> Regels) {
        auto N = std::make_unique<rt::StringList>();
        for (auto& R : Regels) N->add(R);
        Scherm.ZetNotitieVanPagina(Pagina, std::move(N));
    }
    std::vector<AnsiString> Regels(TVitSubForm& Scherm, Int32 Pagina) {
        rt::StringList* N = nullptr;
        std::vector<AnsiString> R;
        // N only points at the list held by the screen, so its lines are copied out. A page
        // without a note and a page with an empty note both give an empty result.
        if (Scherm.GeefPaginaNotitie(Pagina, N))
            for (Int32 I = 0; I < N->count(); ++I) R.push_back((*N)[I]);
        return R;
    }
    static std::vector<AnsiString> Teksten(TVitIOStream& S) {
        std::vector<AnsiString> R;
        S.BeginRead();
        // Tag 1 is a text record. Reading stops at the first other tag, so mark records that
        // follow the texts are left unread.
        while (S.HuidigeTag() == 1) {
            AnsiString T;
            S.ReadString(T);
            R.push_back(T);
        }
        return R;
    }
    // Takes the whole buffer, whatever the read position is, so two streams can be compared byte
    // for byte.
    static std::string Bytes(const TVitIOStream& S) { return std::string(reinterpret_cast<const char*>(S.data()), S.size()); }
};

// The line that closes a note block: a string of exactly one form feed character.
const AnsiString Formfeed(1, '\f');

// A mark record by hand: 8 header bytes, then the three length-prefixed texts at 0, 256 and 512, the kind
// at 768 and the value at 772.
std::string Markering(const std::string& Scherm, const std::string& Pagina, const std::string& Tekst, int32_t Soort,
                      int32_t Waarde, int32_t Grootte = 776) {
    // Zero filling matters: the bytes behind a short text are part of the comparison with what the
    // form wrote. The full record is 8 + 776 = 784 bytes.
    std::string R(8 + 776, '\0');
    rt::bytes::putI32(reinterpret_cast<uint8_t*>(R.data()), 112);
    // The header states Grootte even when it differs from 776, which is how a record of a wrong
    // size is made.
    rt::bytes::putI32(reinterpret_cast<uint8_t*>(R.data()) + 4, Grootte);
    auto Zet = [&](std::size_t Plek, const std::string& T) {
        // The length is a single byte, so a text can have at most 255 characters. A page name of
        // that length fills 257 up to and including 511 and ends just before the next field at
        // 512.
        R[8 + Plek] = static_cast<char>(T.size());
        R.replace(8 + Plek + 1, T.size(), T);
    };
    Zet(0, Scherm);
    Zet(256, Pagina);
    Zet(512, Tekst);
    rt::bytes::putI32(reinterpret_cast<uint8_t*>(R.data()) + 8 + 768, Soort);
    rt::bytes::putI32(reinterpret_cast<uint8_t*>(R.data()) + 8 + 772, Waarde);
    // The body is cut to the stated size, so a size of 775 gives 783 bytes that agree with their
    // own header. Sizes below 0 or above 776 are held to that range.
    R.resize(8 + static_cast<std::size_t>(std::max(0, std::min(Grootte, 776))));
    return R;
}

// Replaces the contents and rewinds, so the next reader starts at the first record. An empty
// string just empties the stream.
void Laad(TVitIOStream& S, const std::string& Bytes) {
    S.Clear();
    S.write(Bytes.data(), static_cast<int64_t>(Bytes.size()));
    S.BeginRead();
}

}  // namespace

// ---- the page marks

TEST_F(Notities, AMarkIsWrittenFieldByFieldAtItsOffsets) {
    TTestHoofdForm& H = StartNotities();
    Toon(1);
    const Int32 Pagina2 = H.HuidigeToc;
    ASSERT_EQ(Pagina2, Toc("Mijn Scherm", "Pagina_2"));
    // The mark lands on the current contents record, so the page has to be shown first.
    H.ZetNotitie(7, "Let op de huur");
    H.SchrijfNotities(Stroom);
    // One record: the screen's registered name, the page name, the text, kind 7, value 0, zeros elsewhere.
    EXPECT_EQ(Bytes(Stroom), Markering("Mijn Scherm", "Pagina_2", "Let op de huur", 7, 0));
}

TEST_F(Notities, AMarkTextOfMoreThan255CharactersIsCutInTheRecord) {
    TTestHoofdForm& H = StartNotities();
    Toon(0);
    // Added straight to the list to choose the value too: kind 8 comes first, value 1 follows the
    // flag, and the contents index is last.
    H.Notities.Toevoegen(8, AnsiString(300, 'x'), "", true, 1, "", H.HuidigeToc);
    H.SchrijfNotities(Stroom);
    // Of the 300 characters 255 remain, the most the length byte can express; the kind and value
    // behind the text must stay intact.
    EXPECT_EQ(Bytes(Stroom), Markering("Mijn Scherm", "Algemeen", std::string(255, 'x'), 8, 1));
}

TEST_F(Notities, AMarkWhoseContentsRecordVanishedIsSkippedOnWriting) {
    TTestHoofdForm& H = StartNotities();
    Toon(0);
    // One index lies past the end of the list and one below zero. The good mark stands between
    // them, so skipping must not end the writing.
    H.Notities.Toevoegen(7, "weg", "", true, 0, "", 9999);
    H.Notities.Toevoegen(7, "blijft", "", true, 0, "", H.HuidigeToc);
    H.Notities.Toevoegen(7, "ook weg", "", true, 0, "", -1);
    H.SchrijfNotities(Stroom);
    EXPECT_EQ(Bytes(Stroom), Markering("Mijn Scherm", "Algemeen", "blijft", 7, 0));
}

TEST_F(Notities, MarksAreReadOntoTheirContentsRecordsAndUnknownPagesAreDropped) {
    TTestHoofdForm& H = StartNotities();
    EXPECT_FALSE(H.MarkeringModus);
    H.Notities.Toevoegen(6, "oud", "", true, 0, "", 0);  // the list is emptied first
    TVitIOStream* S = &Stroom;
    // Five records, of which two may stay. The others fail on an unknown screen, on an unknown
    // page of a known screen, and on kind 9 although its page exists. A dropped record must not
    // stop those behind it.
    Laad(*S, Markering("Mijn Scherm", "Pagina_2", "eerste", 6, 0) + Markering("Ander Scherm", "Algemeen", "weg", 7, 0) +
                 Markering("Mijn Scherm", "Geen pagina", "weg", 7, 0) + Markering("Los", "Los", "tweede", 8, 1) +
                 Markering("Mijn Scherm", "Algemeen", "soort 9", 9, 0));
    EXPECT_TRUE(H.LeesNotities(*S));
    ASSERT_EQ(H.Notities.Count(), 2);
    const TWaarschuwing& A = H.Notities.GetWaarschuwing(0);
    EXPECT_EQ(A.Soort, 6);
    EXPECT_EQ(A.Melding, "eerste");
    // The record holds names and no index, so the position is looked up again in the current
    // contents list.
    EXPECT_EQ(A.PaginaIndex, Toc("Mijn Scherm", "Pagina_2"));
    // The flag is not in the record either; reading sets it.
    EXPECT_TRUE(A.Vlag);
    const TWaarschuwing& B = H.Notities.GetWaarschuwing(1);
    EXPECT_EQ(B.Melding, "tweede");
    EXPECT_EQ(B.Waarde, 1);
    EXPECT_EQ(B.PaginaIndex, Toc("Los", "Los"));
    EXPECT_TRUE(S->Einde());
    EXPECT_TRUE(H.MarkeringModus);  // the note editor shows the marks from here on
}

TEST_F(Notities, ARecordOfAnotherTagEndsTheMarksAndAnotherSizeRaisesTheSizeError) {
    TTestHoofdForm& H = StartNotities();
    // The second record is tag 1, size 2 and two bytes of data, 10 bytes together. The explicit
    // length is needed because the literal contains zero bytes.
    Laad(Stroom, Markering("Los", "Los", "een", 7, 0) + std::string("\x01\0\0\0\x02\0\0\0a\0", 10));
    H.LeesNotities(Stroom);
    EXPECT_EQ(H.Notities.Count(), 1);
    EXPECT_EQ(Stroom.HuidigeTag(), 1);  // the text record is the next reader's
    // Header and body agree on 775 bytes, so the record is complete and only its size differs from
    // the expected 776.
    Laad(Stroom, Markering("Los", "Los", "een", 7, 0, 775));
    try {
        H.LeesNotities(Stroom);
        ADD_FAILURE() << "no size error";
    } catch (const std::exception& E) {
        EXPECT_STREQ(E.what(), "Grootte opgeslagen record wijkt af van grootte in te lezen record");
    }
    // A record cut short by the end of the file.
    const std::string Heel = Markering("Los", "Los", "een", 7, 0);
    // Of the 776 bytes the header promises only 392 are there: 400 minus the 8 of the header.
    Laad(Stroom, Heel.substr(0, 400));
    EXPECT_THROW(H.LeesNotities(Stroom), std::exception);
}

TEST_F(Notities, TheNoteLinesInAReturnAreHeldToTheLineLimitOfTheNotesFile) {
    TTestHoofdForm& H = StartNotities();
    // Both sides of the limit: exactly the limit is read in full, one line more is refused.
    for (const auto& [Aantal, Gelezen] : {std::pair<std::size_t, bool>{rt::kMaxTextFileLines, true},
                                          {rt::kMaxTextFileLines + 1, false}}) {
        SCOPED_TRACE(Aantal);
        Stroom.Clear();
        // Empty lines suffice, because the limit counts lines and not bytes.
        for (std::size_t I = 0; I < Aantal; ++I) ASSERT_TRUE(Stroom.WriteString(""));
        Stroom.BeginRead();
        if (Gelezen) {
            H.LeesNotitieSleutels(Stroom);
            EXPECT_EQ(static_cast<std::size_t>(H.NotitieSleutels.count()), Aantal);
            EXPECT_TRUE(Stroom.Einde());
            continue;
        }
        try {
            H.LeesNotitieSleutels(Stroom);
            ADD_FAILURE() << "no error beyond the limit";
        } catch (const rt::EStreamError& E) {
            EXPECT_STREQ(E.what(), "Stream bevat meer dan 100000 notitieregels");
        }
    }
}

// A screen whose one page has a name of the longest length.
class TLangScherm : public TProefScherm {
public:
    explicit TLangScherm(QWidget* Ouder) : TProefScherm(Ouder) {
        // 255 is the longest name that fits the length byte of the page field in a mark record.
        vq::create<TVitNb>(this, this)->VoegPaginaToe(AnsiString(255, 'P'));
    }
};

TEST_F(Notities, NamesOf255CharactersGoRoundTrip) {
    const std::string Lang(255, 'P');
    // The test screen takes the place of the usual one. It is registered with an underscore and
    // looked up with a space.
    TTestHoofdForm& H = StartNotities({}, {{"Mijn_Scherm", SchermKlasse<TLangScherm>()}});
    const Int32 Index = Toc("Mijn Scherm", Lang);
    // A missing page gives -1, and a mark on -1 is skipped on writing, so a failed lookup has to
    // stop the test here.
    ASSERT_GE(Index, 0);
    H.Notities.Toevoegen(7, "lang", "", true, 0, "", Index);
    H.SchrijfNotities(Stroom);
    EXPECT_EQ(Bytes(Stroom), Markering("Mijn Scherm", Lang, "lang", 7, 0));
    Stroom.BeginRead();
    // Reading empties the list first, so the one mark counted below comes from the stream and not
    // from the earlier Toevoegen.
    H.LeesNotities(Stroom);
    ASSERT_EQ(H.Notities.Count(), 1);
    EXPECT_EQ(H.Notities.GetWaarschuwing(0).PaginaIndex, Index);
}

TEST_F(Notities, ZetNotitieReplacesOnlyTheMarksOfTheCurrentRecord) {
    TTestHoofdForm& H = StartNotities();
    Toon(1);
    const Int32 Hier = H.HuidigeToc;
    H.Notities.Toevoegen(6, "elders", "", true, 0, "", Toc("Los", "Los"));
    H.Notities.Toevoegen(6, "hier 1", "", true, 0, "", Hier);
    H.Notities.Toevoegen(7, "hier 2", "", true, 0, "", Hier);
    // Both marks of this page go and one comes back: 3 - 2 + 1 = 2. The mark on the other page
    // keeps its place at the front.
    H.ZetNotitie(8, "nieuw");
    ASSERT_EQ(H.Notities.Count(), 2);
    EXPECT_EQ(H.Notities.GetWaarschuwing(0).Melding, "elders");
    Int32 Soort = 0;
    AnsiString Tekst;
    EXPECT_TRUE(H.ZoekNotitie("Mijn Scherm", "Pagina_2", Tekst, Soort));
    EXPECT_EQ(Soort, 8);
    EXPECT_EQ(Tekst, "nieuw");
    // Kind 0 only removes: the page ends up without a mark.
    H.ZetNotitie(0, "");
    EXPECT_EQ(H.Notities.Count(), 1);
    EXPECT_FALSE(H.ZoekNotitie("Mijn Scherm", "Pagina_2", Tekst, Soort));
    // Soort still held 8 from the previous search, so this shows that a failed search resets it.
    EXPECT_EQ(Soort, 0);
}

TEST_F(Notities, TheLookupsBetweenContentsRecordsAndPages) {
    TTestHoofdForm& H = StartNotities();
    AnsiString Scherm, Pagina;
    // From the last record backward: the card record of "Slot" comes after the page's own record.
    const Int32 Slot = Toc("Mijn Scherm", "Slot");
    ASSERT_GE(Slot, 0);
    EXPECT_EQ(H.TocList[Slot]->Naam, "Kaart A");
    // The way back from the card's record still gives the page, not the card.
    EXPECT_TRUE(H.PaginaVanTocIndex(Slot, Scherm, Pagina));
    EXPECT_EQ(Scherm, "Mijn Scherm");
    EXPECT_EQ(Pagina, "Slot");
    EXPECT_EQ(Toc("Mijn Scherm", "Onbekend"), -1);
    EXPECT_EQ(Toc("Onbekend", "Algemeen"), -1);
    // The screen's own record names no page; an index outside the list resolves to nothing.
    Int32 SchermRecord = -1;
    ASSERT_TRUE(H.ZoekTocRec(0, -1, 0, SchermRecord));
    // Count() is the first index past the end, so both edges of the list are tried.
    for (Int32 Index : {SchermRecord, -1, H.TocList.Count()}) {
        // Filled beforehand to show that a failed lookup empties both names instead of leaving
        // them alone.
        Scherm = Pagina = "x";
        EXPECT_FALSE(H.PaginaVanTocIndex(Index, Scherm, Pagina)) << Index;
        EXPECT_EQ(Scherm, "");
        EXPECT_EQ(Pagina, "");
    }
}

TEST_F(Notities, AScreenNamedWith2020FindsTheScreenWith2021InAConvertedReturn) {
    TTestHoofdForm& H = StartNotities({}, {{"Volgend_jaar_2021", SchermKlasse<TBoekScherm>()}});
    const Int32 Index = Toc("Volgend jaar 2021", "Slot");
    ASSERT_GE(Index, 0);
    // As long as the return is not a converted one, only the exact screen name matches.
    EXPECT_EQ(Toc("Volgend jaar 2020", "Slot"), -1);
    H.SetAndereExtensie(true);
    EXPECT_EQ(Toc("Volgend jaar 2020", "Slot"), Index);
    // Only the previous year is carried over to 2021; a name with 2019 stays unknown.
    EXPECT_EQ(Toc("Volgend jaar 2019", "Slot"), -1);
    // Reading marks uses the same lookup, so a mark saved under the 2020 name lands on the 2021
    // screen.
    Laad(Stroom, Markering("Volgend jaar 2020", "Slot", "meegenomen", 7, 0));
    H.LeesNotities(Stroom);
    ASSERT_EQ(H.Notities.Count(), 1);
    EXPECT_EQ(H.Notities.GetWaarschuwing(0).PaginaIndex, Index);
}

// ---- the note blocks

TEST_F(Notities, NoteBlocksAreWrittenAsTextRecordsWithTheKeptLinesAfterThem) {
    TTestHoofdForm& H = StartNotities();
    Notitie(Boek(), 1, {"regel 1", "regel 2"});
    Notitie(Los(), 0, {"los"});
    // NotitieSleutels holds raw lines of blocks that have no page here; they are written unchanged
    // behind the blocks of the pages.
    H.NotitieSleutels.add("Oud Scherm");
    H.NotitieSleutels.add("Pagina");
    H.NotitieSleutels.add("oud");
    H.NotitieSleutels.add(Formfeed);
    H.SchrijfNotitieSleutels(Stroom);
    // A block is the screen, the page, its lines and a form feed: 5 lines for the first page, 4
    // for the second, then the 4 kept lines.
    EXPECT_EQ(Teksten(Stroom), (std::vector<AnsiString>{"Mijn Scherm", "Pagina_2", "regel 1", "regel 2", Formfeed, "Los", "Los",
                                                        "los", Formfeed, "Oud Scherm", "Pagina", "oud", Formfeed}));
}

TEST_F(Notities, BlocksOfAnUnknownScreenSurviveAndReadSaveReadSaveWritesNoBlockTwice) {
    TTestHoofdForm& H = StartNotities();
    // The unknown block comes first, so placing the blocks has to step over it to reach the known
    // one.
    for (const char* T : {"Oud Scherm", "Pagina", "oud", "\f", "Mijn Scherm", "Slot", "slot", "\f"}) Stroom.WriteString(T);
    Stroom.BeginRead();
    H.LeesNotitieSleutels(Stroom);
    // Reading only collects the lines. This call moves blocks of known pages onto their screens
    // and leaves the others, which is why a later save does not write a placed block twice.
    H.VoorzieVanNotities("");
    EXPECT_EQ(Regels(Boek(), 3), std::vector<AnsiString>{"slot"});
    TSchermStroom Eerste, Tweede;
    H.SchrijfNotitieSleutels(Eerste);
    Eerste.BeginRead();
    H.WisPaginaNotities();
    // The unknown block is still among the kept lines at this point. Reading replaces those lines;
    // adding to them would put the block in the second save twice.
    H.LeesNotitieSleutels(Eerste);
    H.VoorzieVanNotities("");
    H.SchrijfNotitieSleutels(Tweede);
    EXPECT_EQ(Teksten(Tweede), (std::vector<AnsiString>{"Mijn Scherm", "Slot", "slot", Formfeed, "Oud Scherm", "Pagina", "oud", Formfeed}));
    // The first save may change the order of the blocks; from then on the bytes stay the same.
    EXPECT_EQ(Bytes(Eerste), Bytes(Tweede));
}

TEST_F(Notities, WithoutTheNoteIndicatorNothingIsWrittenAndTheRecordsArePassedOver) {
    TTestHoofdForm& H = StartNotities();
    Toon(0);
    Notitie(Boek(), 0, {"tekst"});
    H.ZetNotitie(7, "mark");
    // Taken away only after a note and a mark exist, so the empty stream below comes from the
    // writers and not from a lack of notes.
    H.NotitieControl = nullptr;
    H.SchrijfNotitieSleutels(Stroom);
    H.SchrijfNotities(Stroom);
    EXPECT_EQ(Stroom.size(), 0);
    H.NotitieSleutels.add("blijft");
    Laad(Stroom, "");
    // A complete block followed by a mark, in the order in which the two readers are called. Both
    // have to move past their records and leave the lines and marks in memory alone.
    for (const char* T : {"Los", "Los", "x", "\f"}) Stroom.WriteString(T);
    const std::string Mark = Markering("Los", "Los", "m", 7, 0);
    Stroom.write(Mark.data(), static_cast<int64_t>(Mark.size()));
    Stroom.BeginRead();
    H.LeesNotitieSleutels(Stroom);
    H.LeesNotities(Stroom);
    EXPECT_TRUE(Stroom.Einde());
    EXPECT_EQ(H.NotitieSleutels.count(), 1);
    EXPECT_EQ(H.Notities.Count(), 1);
    EXPECT_EQ(H.Notities.GetWaarschuwing(0).Melding, "mark");
}

TEST_F(Notities, TheNotesFileIsWrittenAndReadOnlyWhileTheNotesDoNotTravelInTheReturn) {
    TTestHoofdForm& H = StartNotities();
    const AnsiString Klant = MaakAangifte("data", "klant");
    const std::filesystem::path Bestand = root / "data" / "klant.A21Q";
    // The case without a file goes first; the other way round, the file left by the earlier pass
    // would still be there.
    for (bool InAangifte : {true, false}) {
        H.NotitiesInAangifte = InAangifte;
        ASSERT_TRUE(H.Leesgegevens(Klant));
        Notitie(Boek(), 0, {"eerste", "tweede"});
        H.NotitieSleutels.add("Oud");
        H.NotitieSleutels.add("P");
        H.NotitieSleutels.add(Formfeed);
        H.SchrijfGegevens();
        EXPECT_EQ(std::filesystem::exists(Bestand), !InAangifte);
        ASSERT_TRUE(H.Leesgegevens(Klant));
        const std::vector<AnsiString> Verwacht =
            InAangifte ? std::vector<AnsiString>{} : std::vector<AnsiString>{"eerste", "tweede"};
        EXPECT_EQ(Regels(Boek(), 0), Verwacht);
    }
    EXPECT_EQ(H.NotitieBestandsNaam, Klant + ".A21Q");
    // The blocks of the pages come before the kept lines, and the form feed is a line of its own
    // with a line end.
    EXPECT_EQ(lees(Bestand), "Mijn Scherm\r\nAlgemeen\r\neerste\r\ntweede\r\n\f\r\nOud\r\nP\r\n\f\r\n");
    // The block of the screen the program does not have is kept for the next save.
    EXPECT_EQ(H.NotitieSleutels.count(), 3);
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(Notities, ANotesFileThatIsAFolderGivesTheOpenMessageAndTheReturnStillOpens) {
    TTestHoofdForm& H = StartNotities();
    H.NotitiesInAangifte = false;
    const AnsiString Klant = MaakAangifte("data", "klant");
    // A folder with the name of the notes file makes opening fail, for reading as well as for
    // writing.
    std::filesystem::create_directories(root / "data" / "klant.A21Q");
    EXPECT_TRUE(H.Leesgegevens(Klant));
    EXPECT_EQ(HuidigBestand, Klant);
    ASSERT_EQ(Meldingen.size(), 1u);
    // Only the start of the message is compared, since the rest depends on the error that opening
    // gives.
    EXPECT_EQ(Meldingen[0].Tekst.rfind("OpenNotities: ", 0), 0u) << Meldingen[0].Tekst;
    // Saving into it fails with its own message; the return itself is saved.
    H.SchrijfGegevens();
    ASSERT_EQ(Meldingen.size(), 2u);
    EXPECT_EQ(Meldingen[1].Tekst.rfind("Fout bij opslaan notities:\n\r", 0), 0u) << Meldingen[1].Tekst;
    // Failing to write the notes does not keep the return marked as changed.
    EXPECT_FALSE(Gewijzigd);
}

// A notes file beyond the limits of the data files (16 MB, 100,000 lines) gives the open message without
// being read; the return opens, and its saves leave that file as it is.
TEST_F(Notities, ANotesFileBeyondTheLimitsGivesTheOpenMessageAndIsNeverWrittenOver) {
    const std::string Blok = "Mijn Scherm\r\nAlgemeen\r\neerste\r\n\f\r\n";  // 4 lines
    // 4 + 33,332 blocks of 3 lines of a screen the program does not have = 100,000 lines.
    std::string OpGrens = Blok;
    for (int I = 0; I < 33332; ++I) OpGrens += "Ander\r\nP\r\n\f\r\n";
    struct Geval {
        const char* Naam;
        std::string Inhoud;
        bool Gelezen;
    };
    // OpGrens ends with a line end, so one more makes 100,001 lines. The third case is exactly 16
    // MB but has far too many lines; the fourth has few lines and is padded to 16,777,217 bytes,
    // one over the limit.
    const Geval Gevallen[] = {
        {"regels-op-grens", OpGrens, true},
        {"regel-te-veel", OpGrens + "\r\n", false},
        {"enkel-regeleinden", std::string(16u << 20, '\n'), false},
        {"te-groot", Blok + std::string((16u << 20) + 1 - Blok.size(), ' '), false},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Naam);
        TTestHoofdForm& H = StartNotities();
        H.NotitiesInAangifte = false;
        const AnsiString Klant = MaakAangifte("data", G.Naam);
        const std::filesystem::path Bestand = root / "data" / (std::string(G.Naam) + ".A21Q");
        schrijf(Bestand, G.Inhoud);
        // The messages are counted per case, so those of an earlier round have to go.
        Meldingen.clear();
        EXPECT_TRUE(H.Leesgegevens(Klant));
        EXPECT_EQ(HuidigBestand, Klant);
        // The first block is valid in the padded and the overlong file too, yet its note does not
        // appear: a refused file is not read in part.
        EXPECT_EQ(Regels(Boek(), 0), G.Gelezen ? std::vector<AnsiString>{"eerste"} : std::vector<AnsiString>{});
        if (G.Gelezen) {
            EXPECT_TRUE(Meldingen.empty());
        } else {
            ASSERT_EQ(Meldingen.size(), 1u);
            EXPECT_EQ(Meldingen[0].Tekst, "OpenNotities: Het bestand is te groot. (" + Klant + ".A21Q)");
            // A save keeps the file: the notes are not written, the return is.
            Notitie(Boek(), 0, {"nieuw"});
            H.SchrijfGegevens();
            ASSERT_EQ(Meldingen.size(), 2u);
            EXPECT_EQ(Meldingen[1].Tekst, "Fout bij opslaan notities:\n\rHet bestand is te groot. (" + Klant + ".A21Q)");
            // The file still has its old contents although the page now has a new note.
            EXPECT_EQ(lees(Bestand), G.Inhoud);
            EXPECT_FALSE(Gewijzigd);
        }
        // Each case starts its own form, so this one is closed before the next round.
        Stop();
    }
}

TEST_F(Notities, AReturnWithoutANameWritesNoNotesFile) {
    TTestHoofdForm& H = StartNotities();
    H.NotitiesInAangifte = false;
    Notitie(Boek(), 0, {"alg"});
    // With an empty name the file would be called just .A21Q and end up in the current folder.
    // That is why the test moves to its own root before writing.
    HuidigBestand.clear();
    const std::filesystem::path Hier = std::filesystem::current_path();
    std::filesystem::current_path(root);
    H.SchrijfNotitiesBestand();
    // The current folder belongs to the whole process, so it is put back before the checks.
    std::filesystem::current_path(Hier);
    EXPECT_FALSE(std::filesystem::exists(root / ".A21Q"));
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(Notities, NoteKeysWithoutTheirFormFeedLineGiveTheMessageAndTheReturnStillOpens) {
    TTestHoofdForm& H = StartNotities();
    H.NotitiesInAangifte = false;
    const AnsiString Klant = MaakAangifte("data", "klant");
    // The block runs to the end of the file without a form feed line to close it.
    schrijf(root / "data" / "klant.A21Q", "Mijn Scherm\r\nAlgemeen\r\nzonder einde\r\n");
    EXPECT_TRUE(H.Leesgegevens(Klant));
    EXPECT_EQ(HuidigBestand, Klant);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst.rfind("Fout in VoorzieVanNotities: \r\n", 0), 0u) << Meldingen[0].Tekst;
}

// ---- the print's view and the hooks

TEST_F(Notities, EveryPageNoteWithItsHeadingInTheOrderOfTheScreensAndPages) {
    TTestHoofdForm& H = StartNotities();
    // Set in reverse, so the order seen below can only come from the screens and their pages.
    Notitie(Los(), 0, {"los"});
    Notitie(Boek(), 3, {"slot"});
    Notitie(Boek(), 1, {"twee", "regels"});
    Notitie(Boek(), 0, {"alg"});
    // A page without a contents record of its own: its name.
    H.TocList.Delete(Toc("Mijn Scherm", "Algemeen"));
    // Looked up after the deletion, because the indexes have to fit the shortened list. Kinds 7, 8
    // and 6 give the heading prefixes Opmerking, Waarschuwing and Nog niet gereed.
    H.Notities.Toevoegen(7, "m", "", true, 0, "", Toc("Mijn Scherm", "Pagina_2"));
    H.Notities.Toevoegen(8, "m", "", true, 0, "", Toc("Mijn Scherm", "Slot"));
    H.Notities.Toevoegen(6, "m", "", true, 0, "", Toc("Los", "Los"));
    std::vector<std::pair<AnsiString, std::vector<AnsiString>>> Gezien;
    NotitieHooks().VoorAllePaginaNotities([&](const AnsiString& Kop, rt::StringList& R) {
        std::vector<AnsiString> L;
        for (Int32 I = 0; I < R.count(); ++I) L.push_back(R[I]);
        Gezien.emplace_back(Kop, L);
        R.clear();  // the print's copy: the note stays
    });
    ASSERT_EQ(Gezien.size(), 4u);
    // Without a contents record the heading falls back on the page name, with no path and no
    // prefix.
    EXPECT_EQ(Gezien[0].first, "Mijn Scherm / Algemeen");
    EXPECT_EQ(Gezien[1].first, "Opmerking - Mijn Scherm / \\Mijn Scherm\\Pagina 2");
    EXPECT_EQ(Gezien[1].second, (std::vector<AnsiString>{"twee", "regels"}));
    // The last record of the page supplies the path, so the card is part of it.
    EXPECT_EQ(Gezien[2].first, "Waarschuwing - Mijn Scherm / \\Mijn Scherm\\Slot\\Kaart A");
    EXPECT_EQ(Gezien[3].first, "Nog niet gereed - Los / \\Los\\Los");
    EXPECT_EQ(Regels(Boek(), 1), (std::vector<AnsiString>{"twee", "regels"}));
}

TEST_F(Notities, TheMigrationSeesEveryPageNoteWithItsScreenPageAndWarning) {
    TTestHoofdForm& H = StartNotities();
    Notitie(Los(), 0, {"los"});
    Notitie(Boek(), 1, {"twee", "regels"});
    // A note without lines is still a note, and the migration gets to see it as well.
    Notitie(Boek(), 0, {});
    // The kind of the mark, 2, comes back as the level and its text as the warning. A page without
    // a mark reports level 0.
    H.Notities.Toevoegen(2, "Datum ontbreekt", "", true, 0, "", Toc("Mijn Scherm", "Algemeen"));
    struct Gezien {
        AnsiString scherm, pagina;
        std::vector<AnsiString> regels;
        bool gevonden;
        AnsiString waarschuwing;
        int niveau;
    };
    std::vector<Gezien> G;
    NotitieHooks().VoorAlleMigratieNotities([&](TNotitieHooks::TMigratieNotitie& N) {
        std::vector<AnsiString> L;
        for (Int32 I = 0; I < N.Regels.count(); ++I) L.push_back(N.Regels[I]);
        G.push_back({N.Scherm, N.Pagina, L, N.Gevonden, N.Waarschuwing, N.Niveau});
        N.Regels.clear();  // a copy: the note stays
    });
    ASSERT_EQ(G.size(), 3u);
    EXPECT_EQ(G[0].scherm, "Mijn Scherm");
    EXPECT_EQ(G[0].pagina, "Algemeen");
    EXPECT_TRUE(G[0].regels.empty());
    EXPECT_TRUE(G[0].gevonden);
    EXPECT_EQ(G[0].waarschuwing, "Datum ontbreekt");
    EXPECT_EQ(G[0].niveau, 2);
    EXPECT_EQ(G[1].pagina, "Pagina_2");
    EXPECT_EQ(G[1].regels, (std::vector<AnsiString>{"twee", "regels"}));
    EXPECT_FALSE(G[1].gevonden);
    EXPECT_EQ(G[1].niveau, 0);
    EXPECT_EQ(G[2].scherm, "Los");
    EXPECT_EQ(G[2].regels, (std::vector<AnsiString>{"los"}));
    EXPECT_EQ(Regels(Boek(), 1), (std::vector<AnsiString>{"twee", "regels"}));
}

TEST_F(Notities, EveryMemberOfTheNotesHooksIsTheMainForms) {
    TTestHoofdForm& H = StartNotities();
    TNotitieHooks& N = NotitieHooks();
    ASSERT_EQ(&N, static_cast<TNotitieHooks*>(&H.NotitieHooksObject()));
    std::vector<std::string> Fout;
    // Collects the names of the members that fail, so one run shows them all instead of stopping
    // at the first.
    auto Controle = [&](const char* Lid, bool Goed) {
        if (!Goed) Fout.push_back(Lid);
    };
    N.ZetNotitieLetter('B');
    // The letter replaces the A in the extension of the notes file.
    Controle("ZetNotitieLetter", H.NotitieLetter == 'B' && H.NotitieBestand() == HuidigBestand + ".B21Q");
    schrijf(root / "verslagen" / "x", "");
    H.SchrijfInstelling(H.Sectie(), "Dir_Verzendverslag", pad(root / "verslagen"));
    // The second condition is needed because two empty folders would also be equal.
    Controle("VerzendverslagMap", N.VerzendverslagMap() == H.LeesDirectory(H.Sectie(), "Dir_Verzendverslag", "") &&
                                      !N.VerzendverslagMap().empty());
    Notitie(Boek(), 0, {"n"});
    Controle("HeeftPaginaNotities", N.HeeftPaginaNotities());
    rt::StringList Gevonden;
    Controle("ZoekPaginaNotitie", N.ZoekPaginaNotitie("Mijn Scherm", "Algemeen", Gevonden) && Gevonden.count() == 1);
    int Bezocht = 0;
    N.VoorAllePaginaNotities([&](const AnsiString&, rt::StringList&) { ++Bezocht; });
    Controle("VoorAllePaginaNotities", Bezocht == 1);
    N.SchrijfNotitieteksten(Stroom);
    Controle("SchrijfNotitieteksten", Teksten(Stroom).size() == 4);
    Toon(0);
    H.ZetNotitie(7, "mark");
    const int64_t Voor = Stroom.size();
    // Counting the texts moved the read position, so the mark is explicitly appended behind them.
    // The stream then holds 4 text records and one mark of 784 bytes.
    Stroom.seek(0, rt::MemoryStream::Origin::End);
    N.SchrijfNotities(Stroom);
    Controle("SchrijfNotities", Stroom.size() == Voor + 8 + 776);
    N.WisPaginaNotities();
    Controle("WisPaginaNotities", !H.HeeftPaginaNotities());
    Stroom.BeginRead();
    // Stops at the mark record. LeesNotities further down continues from there, so there must be
    // no rewind in between.
    N.LeesNotitieteksten(Stroom);
    Controle("LeesNotitieteksten", H.NotitieSleutels.count() == 4);
    N.VoorzieVanNotities(false);
    // Placing the block empties the kept lines, as its screen exists.
    Controle("VoorzieVanNotities", Regels(Boek(), 0) == std::vector<AnsiString>{"n"} && H.NotitieSleutels.count() == 0);
    H.Notities.Leegmaken();
    N.LeesNotities(Stroom);
    Controle("LeesNotities", H.Notities.Count() == 1);
    // A separate list from the marks; the call below has to empty both.
    H.Waarschuwingen.Toevoegen(3, "w", "", false, 0, "", 0);
    N.LeegWaarschuwingen();
    Controle("LeegWaarschuwingen", H.Notities.Count() == 0 && H.Waarschuwingen.Count() == 0);
    N.ZetBezigMetConversie(true);
    Controle("BezigMetConversie", N.BezigMetConversie() && H.BezigMetConversie());
    N.ZetBezigMetConversie(false);
    H.NotitieSleutels.add("Oud");
    H.NotitieSleutels.add("P");
    H.NotitieSleutels.add(Formfeed);
    H.Vertaler = [](AnsiString& S, AnsiString&) { S = "Nieuw"; };
    N.ConverteerNotities();
    Controle("ConverteerNotities", H.NotitieSleutels[0] == "Nieuw");
    EXPECT_TRUE(Fout.empty()) << ::testing::PrintToString(Fout);
}

TEST_F(Notities, TheNextYearFileCarriesTheNotesAndMarksThroughTheWiredHooks) {
    TTestHoofdForm& H = StartNotities();
    Toon(1);
    Notitie(Boek(), 1, {"volgend jaar"});
    Notitie(Los(), 0, {"a", "b"});
    H.ZetNotitie(8, "markering");
    H.NotitieSleutels.add("Oud");
    H.NotitieSleutels.add("P");
    H.NotitieSleutels.add(Formfeed);
    const AnsiString Bestand = pad(root / "klant.a21m");
    ASSERT_TRUE(SchrijfMiddelingsbestand(Bestand));

    // Notes and marks in memory are wiped, so what is found afterwards comes from the file. The
    // kept lines are left in place on purpose of the count below.
    H.WisPaginaNotities();
    H.Notities.Leegmaken();
    ASSERT_TRUE(LeesMiddelingsbestand(Bestand));
    H.VoorzieVanNotities("");
    EXPECT_EQ(Regels(Boek(), 1), std::vector<AnsiString>{"volgend jaar"});
    EXPECT_EQ(Regels(Los(), 0), (std::vector<AnsiString>{"a", "b"}));
    // The file has 4 + 5 + 3 = 12 lines, of which 9 go to pages. If reading had added to the old
    // lines there would be 6 left.
    EXPECT_EQ(H.NotitieSleutels.count(), 3);
    Int32 Soort = 0;
    AnsiString Tekst;
    EXPECT_TRUE(H.ZoekNotitie("Mijn Scherm", "Pagina_2", Tekst, Soort));
    EXPECT_EQ(Soort, 8);
    EXPECT_EQ(Tekst, "markering");
}

TEST_F(Notities, ADamagedMarkRecordInTheNextYearFileIsReportedAndTheProgramGoesOn) {
    TTestHoofdForm& H = StartNotities();
    Toon(1);
    H.ZetNotitie(8, "markering");
    const std::filesystem::path Pad = root / "klant.a21m";
    const AnsiString Bestand = pad(Pad);
    ASSERT_TRUE(SchrijfMiddelingsbestand(Bestand));
    const std::string Heel = lees(Pad);
    // The mark record is the last: cut short by the file's end, and of another size.
    std::string AndereGrootte = Heel.substr(0, Heel.size() - 1);
    // The file is one byte shorter, so the last record has 775 bytes of data and its size field
    // sits 4 bytes before them. The field is changed to match, which leaves a complete record of
    // the wrong size.
    rt::bytes::putI32(reinterpret_cast<uint8_t*>(AndereGrootte.data()) + AndereGrootte.size() - 775 - 4, 775);
    struct Geval {
        const char* Naam;
        std::string Inhoud;
        const char* Fout;
    };
    // The first case lacks the last 100 bytes: the header promises 776 and 676 are left.
    for (const Geval& G : {Geval{"cut short", Heel.substr(0, Heel.size() - 100), "Stream eindigt binnen een record"},
                           Geval{"another size", AndereGrootte,
                                 "Grootte opgeslagen record wijkt af van grootte in te lezen record"}}) {
        schrijf(Pad, G.Inhoud);
        Meldingen.clear();
        EXPECT_FALSE(LeesMiddelingsbestand(Bestand)) << G.Naam;
        ASSERT_EQ(Meldingen.size(), 1u) << G.Naam;
        EXPECT_NE(Meldingen[0].Tekst.find(G.Fout), AnsiString::npos) << Meldingen[0].Tekst;
    }
    // The main form goes on: the next good file reads.
    schrijf(Pad, Heel);
    EXPECT_TRUE(LeesMiddelingsbestand(Bestand));
    // One mark, so the failed attempts left nothing behind that adds up.
    EXPECT_EQ(H.Notities.Count(), 1);
}
