#pragma once
// One PDF document in the reader's conventions: pages counted from 1, the outline flattened in document
// order with each item's level (1 for the top items), named destinations as page numbers. The engine is
// poppler; nothing outside this class sees it, so page numbers and the repair of a damaged file come from
// one parser.
#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

namespace Poppler {
class Document;
}

// The outline the reader shows: no almanac nests its chapters anywhere near this deep or counts this many
// items; a file that does is shown up to these limits.
constexpr int PdfMaxOverzichtNiveau = 32;
constexpr std::size_t PdfMaxOverzichtItems = 20000;
// But poppler reads all items of a level at once, some 45 us and 0.7 KB each, before that count applies:
// a file whose items link to a next one more often than this shows no outline (300,000 items side by side
// cost 5 s and 270 MB).
constexpr std::size_t PdfMaxOverzichtSchakels = 40000;

// How often the file's objects link to a next one (the name /Next), in its plain objects and in its
// compressed object streams; more than PdfMaxOverzichtSchakels as soon as it passes that, and when an
// object stream cannot be read, the count of objects it holds.
std::size_t PdfOverzichtSchakels(const QByteArray& Data);

struct TPdfOverzichtItem {
    int Niveau = 0;
    QString Titel;
    int Pagina = 0;  // 0: the item points nowhere in this document
};

// A link on a page to a place in this document; its area as fractions of the page.
struct TPdfLink {
    QRectF Gebied;
    int Pagina = 0;
};

// A word of a page: its area as fractions of the page.
struct TPdfWoord {
    QRectF Gebied;
    QString Tekst;
};

class TPdfDocument {
public:
    TPdfDocument();
    ~TPdfDocument();
    TPdfDocument(const TPdfDocument&) = delete;
    TPdfDocument& operator=(const TPdfDocument&) = delete;

    // False when the bytes hold no document poppler can open, also after its repair of a damaged file.
    bool Laad(const QByteArray& Data);
    bool Geladen() const { return doc_ != nullptr; }
    int AantalPaginas() const;
    // The page of a named destination, 0 when the document has no such name.
    int BestemmingPagina(const QString& Naam) const;
    // At most PdfMaxOverzichtItems items of at most PdfMaxOverzichtNiveau levels; none when the outline
    // is too large to read (OverzichtTeGroot).
    std::vector<TPdfOverzichtItem> Overzicht() const;
    bool OverzichtTeGroot() const;
    // The links of a page that lead into this document.
    std::vector<TPdfLink> Links(int Pagina) const;
    // Where the text occurs on a page (any letter case), as fractions of the page, in reading order.
    std::vector<QRectF> Zoek(int Pagina, const QString& Tekst) const;
    // The words of a page in reading order.
    std::vector<TPdfWoord> Woorden(int Pagina) const;
    // A page drawn at the resolution given; a null image for a page that does not exist.
    QImage TekenPagina(int Pagina, double Dpi) const;

private:
    QByteArray data_;  // poppler reads from it while the document lives
    std::unique_ptr<Poppler::Document> doc_;
    mutable int teGroot_ = -1;  // -1 until the outline's links are counted
};
