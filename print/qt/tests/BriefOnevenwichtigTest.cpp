// Merged letters whose braces no longer balance: a conditional part switched off took a "{" or a "}"
// with it. The RTF layer reads them as far as they go and writes them balanced.
#include <gtest/gtest.h>

#include <QTextCursor>

#include "platform/rtf/RtfDocument.h"
#include "print/Briefsjabloon.h"

namespace {

AnsiString OnevenwichtigSamenvoegen(std::string_view Sjabloon) {
    return VerwerkSjabloon(Sjabloon, [](std::string_view Code) -> AnsiString {
        if (Code == "uit") return AnsiString(BriefUit);
        if (Code == "aan") return AnsiString(BriefAan);
        return "Jansen";
    });
}

bool OnevenwichtigGebalanceerd(const std::string& Rtf) {
    int diepte = 0;
    for (size_t i = 0; i < Rtf.size(); ++i) {
        if (Rtf[i] == '\\') ++i;
        else if (Rtf[i] == '{') ++diepte;
        else if (Rtf[i] == '}' && --diepte < 0) return false;
    }
    return diepte == 0;
}

struct OnevenwichtigGeval {
    const char* naam;
    const char* sjabloon;
    const char* brief;  // the merge
    const char* tekst;  // what the letter shows
    bool vetSlot;       // whether "slot" is bold
};

TEST(BriefOnevenwichtig, ASwitchedOffPartThatTookABraceReadsAndWritesBalanced) {
    const OnevenwichtigGeval gevallen[] = {
        // The part opens a bold group and the group closes after it: a "}" too many.
        {"een } te veel", R"({\rtf1\ansi Beste [naam], [uit]deel {\b vet[aan] en verder} slot\par})",
         R"({\rtf1\ansi Beste Jansen,  en verder} slot\par})", "Beste Jansen,  en verder slot", false},
        // The part closes a group opened before it: the "}" is missing at the end.
        {"een } te weinig", R"({\rtf1\ansi {\b Beste [naam] [uit]deel} gewoon[aan] slot\par})",
         R"({\rtf1\ansi {\b Beste Jansen  slot\par})", "Beste Jansen  slot", true},
    };
    for (const OnevenwichtigGeval& g : gevallen) {
        const AnsiString brief = OnevenwichtigSamenvoegen(g.sjabloon);
        EXPECT_EQ(brief, g.brief) << g.naam;
        rtf::RtfDocument d;
        d.load(brief);
        EXPECT_EQ(d.body().toPlainText().toStdString(), g.tekst) << g.naam;
        QTextCursor c = d.body().find("slot");
        ASSERT_FALSE(c.isNull()) << g.naam;
        EXPECT_EQ(c.charFormat().fontWeight() >= QFont::Bold, g.vetSlot) << g.naam;
        const std::string uit = d.save();
        EXPECT_TRUE(OnevenwichtigGebalanceerd(uit)) << g.naam << "\n" << uit;
        rtf::RtfDocument weer;
        weer.load(uit);
        EXPECT_EQ(weer.body().toPlainText().toStdString(), g.tekst) << g.naam;
    }
}

}  // namespace
