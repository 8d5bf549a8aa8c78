/*
 * Opens a PDF from bytes in memory through poppler and answers questions about its pages, outline,
 * links and words. Laad comes first; until it succeeds the queries give empty results, zero or
 * false. Before poppler may read the outline, a lexer runs over the raw bytes and counts the links
 * between objects, going into compressed object streams. If the count stays within its bound, the
 * outline is flattened with a stack walk. Areas leave here as fractions of the page, so they fit
 * an image drawn at whatever resolution.
 */
#include "platform/pdfview/PdfDocument.h"

#include <poppler-qt6.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// A lexer of PDF bytes that counts the names /Next (also written with #hh escapes) outside strings and
// comments. In a file it finds the streams: their data is skipped, except that of a compressed object
// stream, whose objects are counted as well (or, when it cannot be read, as many as it says it holds).
class TPdfSchakelTeller {
public:
    // Bestand is true for a whole file, where the word "stream" starts data to skip or inflate;
    // false for the contents of an object stream, where that word has no effect.
    explicit TPdfSchakelTeller(bool Bestand) : bestand_(Bestand) {}
    std::size_t Aantal = 0;
    // Fed piece by piece; true while the count is within the bound.
    bool Voer(const char* Data, std::size_t Lengte);

private:
    static bool Wit(char C) { return C == ' ' || C == '\n' || C == '\r' || C == '\t' || C == '\f' || C == '\0'; }
    // strchr also finds the terminator, so '\0' counts as a delimiter here; that changes nothing,
    // as it is white space for Wit too and the callers treat both alike.
    static bool Scheiding(char C) { return std::strchr("()<>[]{}/%", C) != nullptr; }
    static int Hex(char C) {
        if (C >= '0' && C <= '9') return C - '0';
        if (C >= 'a' && C <= 'f') return C - 'a' + 10;
        if (C >= 'A' && C <= 'F') return C - 'A' + 10;
        return -1;
    }
    void EindeNaam();
    void EindeWoord();
    bool Stroom(const char* Data, std::size_t Lengte, std::size_t& I);
    bool Binnen() const { return Aantal <= PdfMaxOverzichtSchakels; }

    const bool bestand_;
    // The state, the half-read name or word and the escape outlive a call of Voer, so a token cut
    // in two by the edge of an inflated piece is still read whole.
    enum class Staat { Gewoon, Naam, Tekst, Commentaar } staat_ = Staat::Gewoon;
    std::string naam_, woord_;
    int escape_ = 0, hex_ = 0;  // in a name: after "#" (1) and after its first digit (2)
    int diepte_ = 0;            // of the parentheses of a string
    bool backslash_ = false;
    // The names and the number after /N since the last "obj": what kind of stream follows.
    bool objStm_ = false, flate_ = false, parms_ = false, naN_ = false;
    std::size_t n_ = 0;
};

void TPdfSchakelTeller::EindeNaam() {
    if (naam_ == "Next") ++Aantal;
    else if (naam_ == "ObjStm") objStm_ = true;
    else if (naam_ == "FlateDecode") flate_ = true;
    else if (naam_ == "DecodeParms") parms_ = true;
    // Set by the name that has just ended, so in "/N /First 0" the 0 is not taken for the number
    // of objects.
    naN_ = naam_ == "N";
    naam_.clear();
    staat_ = Staat::Gewoon;
}

void TPdfSchakelTeller::EindeWoord() {
    // The blank between "/N" and its number ends an empty word, which must leave naN_ standing.
    if (naN_ && !woord_.empty() && woord_.find_first_not_of("0123456789") == std::string::npos) {
        // Ten digits or more count as over the bound without conversion; nine digits fit even a
        // 32-bit unsigned long.
        n_ = woord_.size() > 9 ? PdfMaxOverzichtSchakels + 1 : std::stoul(woord_);
        naN_ = false;
    }
    // A new object begins: what the previous dictionary said must not colour the stream of this
    // one.
    if (woord_ == "obj") objStm_ = flate_ = parms_ = naN_ = false, n_ = 0;
    woord_.clear();
}

bool TPdfSchakelTeller::Voer(const char* Data, std::size_t Lengte) {
    for (std::size_t I = 0; I < Lengte && Binnen(); ++I) {
        const char C = Data[I];
        switch (staat_) {
        case Staat::Naam:
            // For "N#65xt" the '6' sets hex_ to 6 and the '5' adds 6 * 16 + 5 = 101, the letter
            // 'e', which makes the name "Next".
            if (escape_ == 1) {
                hex_ = Hex(C);
                escape_ = hex_ < 0 ? 0 : 2;
                // No hex digit follows: the '#' stands for itself and C is read below as an
                // ordinary character.
                if (hex_ < 0) naam_ += '#';
                else continue;
            } else if (escape_ == 2) {
                escape_ = 0;
                if (Hex(C) >= 0) {
                    naam_ += static_cast<char>(hex_ * 16 + Hex(C));
                    continue;
                }
            }
            if (C == '#') {
                escape_ = 1;
                continue;
            }
            if (!Wit(C) && !Scheiding(C)) {
                // The cap keeps a huge name from using memory; a name cut at 32 bytes is still
                // longer than those EindeNaam compares with, so it cannot match by accident.
                if (naam_.size() < 32) naam_ += C;
                continue;
            }
            EindeNaam();
            break;  // the delimiter is read as such below
        case Staat::Tekst:
            // In "(a \) (b))" the escaped parenthesis is passed over, the inner pair takes the
            // depth to 2 and back to 1, and the last one ends the string at 0.
            if (backslash_) backslash_ = false;
            else if (C == '\\') backslash_ = true;
            else if (C == '(') ++diepte_;
            else if (C == ')' && --diepte_ == 0) staat_ = Staat::Gewoon;
            continue;
        case Staat::Commentaar:
            if (C == '\n' || C == '\r') staat_ = Staat::Gewoon;
            continue;
        case Staat::Gewoon: break;
        }
        if (Wit(C) || Scheiding(C)) {
            // Asked before EindeWoord, which clears the word.
            const bool stroom = bestand_ && woord_ == "stream";
            EindeWoord();
            if (stroom && !Stroom(Data, Lengte, I)) return false;
            if (C == '/') staat_ = Staat::Naam, escape_ = 0;
            else if (C == '(') staat_ = Staat::Tekst, diepte_ = 1, backslash_ = false;
            else if (C == '%') staat_ = Staat::Commentaar;
        } else if (woord_.size() < 16) {
            woord_ += C;
        }
    }
    return Binnen();
}

// The stream whose keyword ended just before position I: skipped, or counted when it is a compressed
// object stream. I ends on its "endstream".
bool TPdfSchakelTeller::Stroom(const char* Data, std::size_t Lengte, std::size_t& I) {
    std::size_t Begin = I;
    if (Begin < Lengte && Data[Begin] == '\r') ++Begin;
    if (Begin < Lengte && Data[Begin] == '\n') ++Begin;
    // The end is found by its keyword, as /Length is not consulted; without the keyword the stream
    // runs to the end of the data.
    const char* Einde = static_cast<const char*>(memmem(Data + Begin, Lengte - Begin, "endstream", 9));
    const std::size_t Eind = Einde ? static_cast<std::size_t>(Einde - Data) : Lengte;
    // One before the keyword, because the loop in Voer still adds one: it goes on at the 'e' and
    // reads "endstream" as a word of its own, which does not start a stream again.
    I = Eind > 0 ? Eind - 1 : 0;
    if (!objStm_) return true;
    objStm_ = false;
    bool Gelezen = false;
    // With /DecodeParms the inflated bytes may still need a predictor undone, so such a stream is
    // not read but counted by its /N, like one with another filter.
    if (flate_ && !parms_) {
        // Inflated piece by piece; at most 256 MB, so that a small stream cannot grow without end.
        TPdfSchakelTeller Binnenin(false);
        // Starting from the count so far makes the bound hold for the file as a whole; that is
        // also why the result is assigned below and not added.
        Binnenin.Aantal = Aantal;
        z_stream Z{};
        if (inflateInit(&Z) == Z_OK) {
            Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data + Begin));
            Z.avail_in = static_cast<uInt>(std::min<std::size_t>(Eind - Begin, 0x7FFFFFFF));
            char Uit[65536];
            std::size_t Totaal = 0;
            int R = Z_OK;
            while (R == Z_OK && Totaal < (256u << 20)) {
                Z.next_out = reinterpret_cast<Bytef*>(Uit);
                Z.avail_out = sizeof Uit;
                R = inflate(&Z, Z_NO_FLUSH);
                const std::size_t Stuk = sizeof Uit - Z.avail_out;
                Totaal += Stuk;
                if (!Binnenin.Voer(Uit, Stuk)) break;
                // The output buffer is empty at each round, so no output means the input has run
                // out; without this a truncated stream could not be told from one still going.
                if (Stuk == 0 && R == Z_OK) R = Z_BUF_ERROR;
            }
            // Passing the bound settles the answer as well as reaching the end does. After an
            // error or the 256 MB limit the partial count is dropped and /N is used.
            Gelezen = R == Z_STREAM_END || !Binnenin.Binnen();
            inflateEnd(&Z);
        }
        if (Gelezen) Aantal = Binnenin.Aantal;
    }
    // An unread stream adds one link per object, so /N 7 adds 7; with no number, or 0, the count
    // goes over the bound at once.
    if (!Gelezen) Aantal += n_ > 0 ? n_ : PdfMaxOverzichtSchakels + 1;
    return Binnen();
}

// The outline walked with a stack of its own: a crafted file nests items as deep as it likes, and each
// level walked costs one level of poppler's items, so only the levels and items the reader can show
// are walked.
void PdfVoegOverzichtToe(const QVector<Poppler::OutlineItem>& Top, std::vector<TPdfOverzichtItem>& Uit) {
    // The items of one level and the index of the next one to visit; a level stays on the stack
    // while the children of its items are walked.
    struct TNiveau {
        QVector<Poppler::OutlineItem> Items;
        qsizetype Volgende = 0;
    };
    std::vector<TNiveau> Stapel;
    Stapel.push_back({Top, 0});
    while (!Stapel.empty() && Uit.size() < PdfMaxOverzichtItems) {
        TNiveau& Niveau = Stapel.back();
        if (Niveau.Volgende >= Niveau.Items.size()) {
            Stapel.pop_back();
            continue;
        }
        // The index moves on before the children are pushed, so the walk resumes at the next
        // sibling: A with child B, then C, gives A, B, C at levels 1, 2, 1. The push may move the
        // stack's elements, so Niveau must not be used after it.
        const Poppler::OutlineItem Item = Niveau.Items[Niveau.Volgende++];
        TPdfOverzichtItem I;
        I.Niveau = static_cast<int>(Stapel.size());
        I.Titel = Item.name();
        if (const QSharedPointer<const Poppler::LinkDestination> Doel = Item.destination()) I.Pagina = Doel->pageNumber();
        Uit.push_back(I);
        // Children below the deepest level shown are not even asked for, which spares poppler from
        // building them.
        if (Item.hasChildren() && I.Niveau < PdfMaxOverzichtNiveau) Stapel.push_back({Item.children(), 0});
    }
}

}  // namespace

// Defined here because the header only declares Poppler::Document, and unique_ptr needs the
// complete type to delete it.
TPdfDocument::TPdfDocument() = default;
TPdfDocument::~TPdfDocument() = default;

bool TPdfDocument::Laad(const QByteArray& Data) {
    // The old document goes before data_ is replaced, since it reads from those bytes. A failed
    // load therefore leaves no document, not the previous one.
    doc_.reset();
    teGroot_ = -1;
    data_ = Data;
    std::unique_ptr<Poppler::Document> Doc = Poppler::Document::loadFromData(data_);
    // A document that still needs a password counts as not opened.
    if (!Doc || Doc->isLocked() || Doc->numPages() <= 0) return false;
    Doc->setRenderHint(Poppler::Document::Antialiasing);
    Doc->setRenderHint(Poppler::Document::TextAntialiasing);
    doc_ = std::move(Doc);
    return true;
}

int TPdfDocument::AantalPaginas() const { return doc_ ? doc_->numPages() : 0; }

int TPdfDocument::BestemmingPagina(const QString& Naam) const {
    if (!doc_ || Naam.isEmpty()) return 0;
    const std::unique_ptr<Poppler::LinkDestination> Doel = doc_->linkDestination(Naam);
    if (!Doel) return 0;
    const int Pagina = Doel->pageNumber();
    return Pagina >= 1 && Pagina <= AantalPaginas() ? Pagina : 0;
}

std::size_t PdfOverzichtSchakels(const QByteArray& Data) {
    TPdfSchakelTeller Teller(true);
    // The returned bool can be ignored: a count above the bound says the same.
    Teller.Voer(Data.constData(), static_cast<std::size_t>(Data.size()));
    return Teller.Aantal;
}

std::vector<TPdfOverzichtItem> TPdfDocument::Overzicht() const {
    std::vector<TPdfOverzichtItem> Uit;
    // The size is checked before outline() is called, because that call is the expensive one.
    if (doc_ && !OverzichtTeGroot()) PdfVoegOverzichtToe(doc_->outline(), Uit);
    return Uit;
}

bool TPdfDocument::OverzichtTeGroot() const {
    if (!doc_) return false;
    // Counted at the first question and kept until the next Laad, so opening a document does not
    // pay for the scan.
    if (teGroot_ < 0) teGroot_ = PdfOverzichtSchakels(data_) > PdfMaxOverzichtSchakels ? 1 : 0;
    return teGroot_ == 1;
}

std::vector<TPdfLink> TPdfDocument::Links(int Pagina) const {
    std::vector<TPdfLink> Uit;
    if (!doc_ || Pagina < 1 || Pagina > AantalPaginas()) return Uit;
    const std::unique_ptr<Poppler::Page> P = doc_->page(Pagina - 1);
    if (!P) return Uit;
    for (const std::unique_ptr<Poppler::Link>& L : P->links()) {
        if (L->linkType() != Poppler::Link::Goto) continue;
        const auto* Ga = static_cast<const Poppler::LinkGoto*>(L.get());
        if (Ga->isExternal()) continue;
        const Poppler::LinkDestination Doel = Ga->destination();
        // A named destination comes unresolved: its page is looked up by name.
        const int Naar = Doel.destinationName().isEmpty() ? Doel.pageNumber() : BestemmingPagina(Doel.destinationName());
        // A name that leads nowhere gives 0 and its link is dropped here.
        if (Naar < 1 || Naar > AantalPaginas()) continue;
        // Poppler already gives link areas as fractions of the page; normalized() turns a negative
        // width or height into a positive one.
        Uit.push_back({L->linkArea().normalized(), Naar});
    }
    return Uit;
}

std::vector<QRectF> TPdfDocument::Zoek(int Pagina, const QString& Tekst) const {
    std::vector<QRectF> Uit;
    if (!doc_ || Tekst.isEmpty() || Pagina < 1 || Pagina > AantalPaginas()) return Uit;
    const std::unique_ptr<Poppler::Page> P = doc_->page(Pagina - 1);
    if (!P) return Uit;
    // Search results come in points, as does the page size: on a page of 300 by 400 a hit at (30,
    // 60) becomes (0.1, 0.15). An empty page size would divide by zero.
    const QSizeF Maat = P->pageSizeF();
    if (Maat.width() <= 0 || Maat.height() <= 0) return Uit;
    for (const QRectF& R : P->search(Tekst, Poppler::Page::IgnoreCase))
        Uit.emplace_back(R.x() / Maat.width(), R.y() / Maat.height(), R.width() / Maat.width(), R.height() / Maat.height());
    return Uit;
}

std::vector<TPdfWoord> TPdfDocument::Woorden(int Pagina) const {
    std::vector<TPdfWoord> Uit;
    if (!doc_ || Pagina < 1 || Pagina > AantalPaginas()) return Uit;
    const std::unique_ptr<Poppler::Page> P = doc_->page(Pagina - 1);
    if (!P) return Uit;
    const QSizeF Maat = P->pageSizeF();
    if (Maat.width() <= 0 || Maat.height() <= 0) return Uit;
    // Word boxes are in points too and are scaled as in Zoek.
    for (const std::unique_ptr<Poppler::TextBox>& W : P->textList()) {
        const QRectF R = W->boundingBox();
        Uit.push_back({QRectF(R.x() / Maat.width(), R.y() / Maat.height(), R.width() / Maat.width(), R.height() / Maat.height()),
                       W->text()});
    }
    return Uit;
}

// A page has 72 points to the inch, so 300 by 400 points at 144 dpi gives 600 by 800 pixels.
QImage TPdfDocument::TekenPagina(int Pagina, double Dpi) const {
    if (!doc_ || Pagina < 1 || Pagina > AantalPaginas()) return {};
    const std::unique_ptr<Poppler::Page> P = doc_->page(Pagina - 1);
    return P ? P->renderToImage(Dpi, Dpi) : QImage();
}
